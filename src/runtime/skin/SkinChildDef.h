#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/BitmapFilter.h"
#include "runtime/display/Shape.h"
#include "runtime/skin/SkinTextDef.h"

namespace rt {

class SkinSymbol;

enum class SkinChildKind : uint8_t { Shape, Text, Bitmap, Instance, Inline };

// One part of a skin symbol as its library wrote it: what it is, its
// instance name (the contract with the code that looks it up), where it sits
// and how it looks. The display objects made from it take these values.
//
// Drawn art is kept as a prototype Shape whose commands each new part copies.
struct SkinChildDef {
    SkinChildKind kind = SkinChildKind::Shape;
    std::string name;
    // Instance and Bitmap: the class shown.
    std::string className;
    // What a clip matches placements on neighbouring frames by: the class for
    // instances, a key unique to this definition for everything else.
    std::string placementKey;
    int line = 0;
    // Position among the symbol's parts in the library, back to front.
    int order = 0;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    // Scale the part so that its unrotated size is this.
    std::optional<double> width;
    std::optional<double> height;
    double alpha = 1;
    bool visible = true;
    std::optional<bool> mouseEnabled;
    std::optional<bool> mouseChildren;
    bool cacheAsBitmap = false;
    std::string blendMode = "normal";
    bool smoothing = false;
    std::vector<BitmapFilter> filters;

    std::shared_ptr<const Shape> art;
    // In the space of the symbol that holds the part.
    std::shared_ptr<const Shape> mask;
    std::optional<SkinTextDef> text;
    std::shared_ptr<SkinSymbol> symbol;  // Inline: the nested symbol

    // A part written directly in a clip: the frames it is on, as inclusive
    // ranges; empty means every frame.
    std::vector<std::pair<int, int>> frames;

    bool onFrame(int frame) const {
        if (frames.empty()) return true;
        for (const auto& [from, to] : frames) {
            if (frame >= from && frame <= to) return true;
        }
        return false;
    }
};

}  // namespace rt
