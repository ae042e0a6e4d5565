/*
 * Builds a symbol definition from a <sprite> or <clip> element, stopping at the first fault.
 * read() sizes the frame list, then walks the children in document order, handing parts to
 * SkinPartReader and <frame> elements to readFrame(), which may lengthen the list. Frame ranges
 * and part counts are checked after that walk, because only then is the final number of frames
 * known.
 */
#include "runtime/skin/SkinSymbolReader.h"

#include "runtime/skin/SkinFilterReader.h"
#include "runtime/skin/SkinPartReader.h"
#include "runtime/skin/SkinReadError.h"

namespace rt {

std::shared_ptr<SkinSymbol> SkinSymbolReader::read(const SkinAttributes& a, std::string className,
                                                   std::string base, bool nested) {
    SkinSymbolDef def;
    def.className = std::move(className);
    def.base = std::move(base);
    def.clip = a.node().name() == "clip";
    def.line = a.line();
    if (!def.clip && a.has("totalFrames")) a.fail("is a sprite, which has one frame: no \"totalFrames\"");
    int total = a.integer("totalFrames", 1, 1, MAX_FRAMES);
    def.frames.resize(total);

    SkinPartReader parts(context_);
    int lastFrame = 0;
    for (const XmlNode& n : a.node().children()) {
        std::string e = n.name();
        // Skipped before attrs(), so this walk does not count them toward the element limit.
        if (nested && (SkinFilterReader::isFilter(e) || e == "mask")) continue;
        SkinAttributes c = context_.attrs(n);
        if (e == "frame") {
            if (!def.clip) c.fail("is in a sprite, which has one frame; make it a <clip>");
            readFrame(c, def, lastFrame);
        } else if (SkinPartReader::isPart(e)) {
            def.children.push_back(parts.read(c, def.clip, def.references));
        } else {
            c.fail("cannot be inside <" + a.node().name() + ">");
        }
    }
    for (const SkinChildDef& child : def.children) checkFrames(def, child);
    checkPlacements(a, def);
    return std::make_shared<SkinSymbol>(std::move(def));
}

void SkinSymbolReader::readFrame(const SkinAttributes& a, SkinSymbolDef& def, int& lastFrame) {
    a.allowOnly({"n", "label", "stop"});
    int n = a.integer("n", lastFrame + 1, 1, MAX_FRAMES);
    if (n <= lastFrame)
        a.fail("must come after frame " + std::to_string(lastFrame) + ": frames are written in order");
    lastFrame = n;
    // With "totalFrames" 3, a frame numbered 5 grows the list to 5, and an unwritten frame 4 keeps
    // no label, stop or parts of its own. Growing can move the frames in memory, so the reference
    // below is taken afterwards.
    if (static_cast<int>(def.frames.size()) < n) def.frames.resize(n);
    SkinFrameDef& frame = def.frames[n - 1];
    frame.label = a.text("label");
    frame.stop = a.flag("stop", false);

    SkinPartReader parts(context_);
    for (const XmlNode& c : a.node().children()) {
        SkinAttributes p = context_.attrs(c);
        if (!SkinPartReader::isPart(c.name())) p.fail("cannot be inside <frame>");
        if (p.has("frames")) p.fail("is inside a <frame>, so it is on that frame alone: no \"frames\"");
        // Classes named here join the symbol's one reference list, so the cycle check sees them
        // too.
        frame.children.push_back(parts.read(p, true, def.references));
    }
}

void SkinSymbolReader::checkFrames(const SkinSymbolDef& def, const SkinChildDef& child) {
    int total = static_cast<int>(def.frames.size());
    for (const auto& [from, to] : child.frames) {
        // A part on "2-6" in a clip of 5 frames fails here, since 6 is past the end.
        if (to > total) {
            throw SkinReadError(child.line, "part \"" + child.name + "\" is on frame " + std::to_string(to) +
                                                " of a clip of " + std::to_string(total));
        }
    }
}

void SkinSymbolReader::checkPlacements(const SkinAttributes& a, const SkinSymbolDef& def) {
    long total = 0;
    for (int f = 1; f <= static_cast<int>(def.frames.size()); ++f) {
        long onFrame = static_cast<long>(def.frames[f - 1].children.size());
        // A part on every frame counts once for each: 21 such parts over 1000 frames pass the
        // total limit at frame 953, where 21 * 953 = 20013.
        for (const SkinChildDef& c : def.children) onFrame += c.onFrame(f);
        if (onFrame > MAX_PARTS_PER_FRAME) a.fail("has more than 1000 parts on frame " + std::to_string(f));
        total += onFrame;
        if (total > MAX_PLACEMENTS) a.fail("has more than 20000 parts over its frames");
    }
}

}  // namespace rt
