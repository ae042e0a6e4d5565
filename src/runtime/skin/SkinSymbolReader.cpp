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
    return std::make_shared<SkinSymbol>(std::move(def));
}

void SkinSymbolReader::readFrame(const SkinAttributes& a, SkinSymbolDef& def, int& lastFrame) {
    a.allowOnly({"n", "label", "stop"});
    int n = a.integer("n", lastFrame + 1, 1, MAX_FRAMES);
    if (n <= lastFrame)
        a.fail("must come after frame " + std::to_string(lastFrame) + ": frames are written in order");
    lastFrame = n;
    if (static_cast<int>(def.frames.size()) < n) def.frames.resize(n);
    SkinFrameDef& frame = def.frames[n - 1];
    frame.label = a.text("label");
    frame.stop = a.flag("stop", false);

    SkinPartReader parts(context_);
    for (const XmlNode& c : a.node().children()) {
        SkinAttributes p = context_.attrs(c);
        if (!SkinPartReader::isPart(c.name())) p.fail("cannot be inside <frame>");
        if (p.has("frames")) p.fail("is inside a <frame>, so it is on that frame alone: no \"frames\"");
        frame.children.push_back(parts.read(p, true, def.references));
    }
}

void SkinSymbolReader::checkFrames(const SkinSymbolDef& def, const SkinChildDef& child) {
    int total = static_cast<int>(def.frames.size());
    for (const auto& [from, to] : child.frames) {
        if (to > total) {
            throw SkinReadError(child.line, "part \"" + child.name + "\" is on frame " + std::to_string(to) +
                                                " of a clip of " + std::to_string(total));
        }
    }
}

}  // namespace rt
