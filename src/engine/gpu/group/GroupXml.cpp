/*
 * Reads a group description in one go: parse the XML, check the element counts, then copy sprites,
 * tweens and play switches. Sprites keep document order, while tweens and plays are filed by frame
 * number and then by child name, the shape in which Sprite3DGroup::step looks them up. Odd numbers
 * are bent into range, but broken XML, too many elements or an image path outside the assets fails
 * the whole read, so callers get no half-filled description.
 */
#include "engine/gpu/group/GroupXml.h"

#include <algorithm>
#include <cmath>

#include "engine/load/LoadManager.h"
#include "runtime/codec/Xml.h"

namespace {

double number(const rt::XmlNode& node, std::string_view name, double limit) {
    // NaN must be caught before the cast in integer, where it would be undefined behaviour;
    // infinities also become 0 rather than the limit.
    const double v = node.attrNumber(name);
    return std::isfinite(v) ? std::clamp(v, -limit, limit) : 0;
}
int integer(const rt::XmlNode& node, std::string_view name, double limit = GroupXml::MAX_COORD) {
    return int(number(node, name, limit));
}
int frameOf(const rt::XmlNode& node, std::string_view name) {
    return integer(node, name, GroupXml::MAX_FRAMES);
}

// x, y, a, r, sx, sy under the given names.
void readPlace(const rt::XmlNode& node, GroupXml::Value& v) {
    v.x = integer(node, "x");
    v.y = integer(node, "y");
    v.a = number(node, "a", GroupXml::MAX_COORD);
    v.r = integer(node, "r");
    v.sx = number(node, "sx", GroupXml::MAX_COORD);
    v.sy = number(node, "sy", GroupXml::MAX_COORD);
}

// Relative, no backslash or drive, and no empty or ".." step: the path
// cannot leave the asset folders it is looked up under.
bool insideAssets(std::string_view url) {
    // Refusing a colon anywhere covers URL schemes as well as drive letters.
    if (url.empty() || url.find('\\') != std::string_view::npos || url.find(':') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    while (true) {
        const size_t slash = url.find('/', start);
        const std::string_view part =
            url.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // A leading, doubled or trailing slash gives an empty part, so "/a.png", "a//b.png" and
        // "a/" are all refused.
        if (part.empty() || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// Whether ".." steps climb above the first folder of the path.
bool climbsOut(std::string_view url) {
    // Depth counts the folders entered so far: "a/../b.png" goes 1, 0, 1 and passes,
    // "a/../../b.png" reaches -1 and climbs out.
    int depth = 0;
    size_t start = 0;
    while (start <= url.size()) {
        // For the last part find returns npos, which min turns into the size; start then lands one
        // past it and ends the loop.
        const size_t slash = std::min(url.find('/', start), url.size());
        const std::string_view part = url.substr(start, slash - start);
        if (part == "..") {
            if (--depth < 0) return true;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = slash + 1;
    }
    return false;
}

}  // namespace

rt::Result<GroupXml> GroupXml::read(std::span<const uint8_t> bytes, const std::string& url) {
    auto document = rt::Xml::parse(bytes);
    if (!document) return rt::Result<GroupXml>::failure(document.kind(), "not XML: " + document.error());
    const rt::XmlNode root = document.value().root();
    if (!root.valid()) return rt::Result<GroupXml>::failure("no root element");
    const std::vector<rt::XmlNode> sprites = root.children("Sprite");
    const std::vector<rt::XmlNode> tweens = root.children("Tween");
    const std::vector<rt::XmlNode> plays = root.children("Play");
    if (sprites.size() > MAX_ELEMENTS || tweens.size() > MAX_ELEMENTS || plays.size() > MAX_ELEMENTS) {
        return rt::Result<GroupXml>::failure("too many elements");
    }
    // Without a slash, npos + 1 wraps to 0 and the folder is empty; "login/clouds.xml" gives
    // "login/".
    const std::string folder = url.substr(0, url.rfind('/') + 1);

    GroupXml out;
    out.totalFrames = frameOf(root, "totalFrames");
    for (const rt::XmlNode& node : sprites) {
        Child child;
        child.name = node.attr("name");
        readPlace(node, child.init);
        child.init.isPlayer = integer(node, "isPlay") != 0;
        const std::string image = node.attr("imagePath");
        child.imageUrl = LoadManager::urlHandle(folder + image);
        // climbsOut judges the joined path as written, insideAssets what urlHandle made of it. An
        // empty imagePath needs its own test because the joined path would still name the folder.
        if (image.empty() || climbsOut(folder + image) || !insideAssets(child.imageUrl)) {
            return rt::Result<GroupXml>::failure("image outside the assets: " + image);
        }
        out.sprites.push_back(std::move(child));
    }
    for (const rt::XmlNode& node : tweens) {
        Value v;
        readPlace(node, v);
        v.end = frameOf(node, "end");
        // tx alone decides whether the tween has start values; once it is present, an absent tsx
        // or tsy reads as scale 0.
        if (!node.attr("tx").empty()) {
            v.needSetStart = true;
            v.tx = integer(node, "tx");
            v.ty = integer(node, "ty");
            v.ta = number(node, "ta", MAX_COORD);
            v.tr = integer(node, "tr");
            v.tsx = number(node, "tsx", MAX_COORD);
            v.tsy = number(node, "tsy", MAX_COORD);
        }
        // Of two tweens with the same name and start, the later in the document wins.
        out.tweens[frameOf(node, "start")][node.attr("name")] = v;
    }
    for (const rt::XmlNode& node : plays) {
        out.plays[frameOf(node, "frame")][node.attr("name")] = integer(node, "isPlay") != 0;
    }
    return rt::Result<GroupXml>::success(std::move(out));
}
