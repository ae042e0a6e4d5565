#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Rectangle.h"
#include "runtime/display/Timeline.h"
#include "runtime/skin/SkinSymbolDef.h"

namespace rt {

class SkinBuilder;

// A sprite or clip symbol of a loaded library: its definition, and the
// timeline made from it on first use, which every instance of the symbol
// shares. The parts' factories in that timeline reach the symbol and its
// registry weakly (see SkinBuilder).
//
// The timeline and the symbol's measured size are made again once the
// registry has taken new classes, because a part sized against a class that
// was missing before would otherwise keep the wrong scale.
//
// Always held by shared_ptr (libraries and nesting parts hold it so).
class SkinSymbol : public std::enable_shared_from_this<SkinSymbol> {
public:
    explicit SkinSymbol(SkinSymbolDef def) : def_(std::move(def)) {}

    const SkinSymbolDef& def() const { return def_; }
    const std::string& className() const { return def_.className; }
    int totalFrames() const { return static_cast<int>(def_.frames.size()); }

    std::shared_ptr<const Timeline> timeline(SkinBuilder& builder);
    // The bounds of frame 1 as drawn, in the symbol's own space.
    Rectangle naturalBounds(SkinBuilder& builder);

private:
    TimelineFrame makeFrame(int number, SkinBuilder& builder);

    SkinSymbolDef def_;
    std::shared_ptr<const Timeline> timeline_;
    uint64_t timelineGeneration_ = 0;
    std::optional<Rectangle> bounds_;
    uint64_t boundsGeneration_ = 0;
    // Set while the timeline is made or the size measured, so a symbol that
    // reaches itself through another library's classes stops there.
    bool compiling_ = false;
    bool measuring_ = false;
};

}  // namespace rt
