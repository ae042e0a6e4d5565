#pragma once

#include <memory>
#include <string>

#include "runtime/skin/SkinAttributes.h"
#include "runtime/skin/SkinReadContext.h"
#include "runtime/skin/SkinSymbol.h"

namespace rt {

// Reads the body of a <sprite> or <clip>: its parts and, for a clip, its
// <frame> elements. Frames are numbered in order, or by their "n"; a clip has
// as many frames as its last numbered frame or its "totalFrames", whichever
// is more, and at least one. A part written directly in the clip is on every
// frame unless its "frames" says otherwise; a part inside a <frame> is on
// that frame alone. On each frame the parts lie in the order they are
// written, wherever they are written.
class SkinSymbolReader {
public:
    static constexpr int MAX_FRAMES = 1000;
    // Parts on one frame, and over all frames of a clip: a clip's timeline
    // holds one placement per part and frame, and matches each frame's parts
    // against the frame before, so these keep a small library from making a
    // huge or slow one.
    static constexpr int MAX_PARTS_PER_FRAME = 1000;
    static constexpr int MAX_PLACEMENTS = 20000;

    explicit SkinSymbolReader(SkinReadContext& context) : context_(context) {}

    // The element's own attributes are the caller's; `nested` symbols leave
    // their filter and mask elements to the part that holds them.
    std::shared_ptr<SkinSymbol> read(const SkinAttributes& a, std::string className, std::string base,
                                     bool nested);

private:
    void readFrame(const SkinAttributes& a, SkinSymbolDef& def, int& lastFrame);
    static void checkFrames(const SkinSymbolDef& def, const SkinChildDef& child);
    static void checkPlacements(const SkinAttributes& a, const SkinSymbolDef& def);

    SkinReadContext& context_;
};

}  // namespace rt
