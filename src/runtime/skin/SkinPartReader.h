#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/skin/SkinAttributes.h"
#include "runtime/skin/SkinChildDef.h"
#include "runtime/skin/SkinReadContext.h"

namespace rt {

// Reads one part of a symbol: <shape>, <text>, <bitmap class>, <instance
// class>, or a nested <sprite> or <clip> written in place. Every part takes
// the same placing and look attributes (name, x, y, scaleX, scaleY, rotation,
// width, height, alpha, visible, cacheAsBitmap, blendMode, and mouseEnabled /
// mouseChildren where the object has them) and may hold filter elements and
// one <mask> of drawing elements. Inside a clip, "frames" says which frames
// the part is on ("2", "1-3", "1,4-5").
class SkinPartReader {
public:
    explicit SkinPartReader(SkinReadContext& context) : context_(context) {}

    static bool isPart(std::string_view element);
    // Adds the classes the part's instances name to `references`.
    SkinChildDef read(const SkinAttributes& a, bool inClip,
                      std::vector<std::pair<std::string, int>>& references);

private:
    void readPlace(const SkinAttributes& a, SkinChildDef& child, bool inClip);
    void readLook(const SkinAttributes& a, SkinChildDef& child, bool nested);
    void readText(const SkinAttributes& a, SkinChildDef& child);
    void readMask(const SkinAttributes& a, SkinChildDef& child);
    static std::vector<std::pair<int, int>> readFrames(const SkinAttributes& a);

    SkinReadContext& context_;
};

}  // namespace rt
