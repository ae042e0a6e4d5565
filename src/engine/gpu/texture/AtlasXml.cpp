/*
 * Reads an atlas description into plain fields and refits existing frames to new texture or scene
 * sizes. Unusable numbers are replaced or held in range, while a missing imagePath or an empty
 * frame list fails the read.
 */
#include "engine/gpu/texture/AtlasXml.h"

#include <cmath>

#include "runtime/codec/Xml.h"

int AtlasXml::toInt(double value) {
    // NaN compares false with both limits and would reach the cast, which is undefined for it.
    // Infinities end at the limits, and -3.7 becomes -3.
    if (std::isnan(value)) return 0;
    if (value > MAX_COORD) return MAX_COORD;
    if (value < -MAX_COORD) return -MAX_COORD;
    return int(value);
}

rt::Result<AtlasXml> AtlasXml::read(std::span<const uint8_t> bytes) {
    using R = rt::Result<AtlasXml>;
    auto document = rt::Xml::parse(bytes);
    if (!document) return R::failure(document);
    AtlasXml atlas;
    atlas.root = document.value().root();
    atlas.imagePath = atlas.root.attr("imagePath");
    if (atlas.imagePath.empty()) return R::failure("atlas names no imagePath");
    atlas.centerX = atlas.root.attrNumber("centerX");
    atlas.centerY = atlas.root.attrNumber("centerY");
    // The centre keeps its fraction and is not clamped here; frames() subtracts the frame offset
    // first and passes the result through toInt.
    if (std::isnan(atlas.centerX) || std::isinf(atlas.centerX)) atlas.centerX = 0;
    if (std::isnan(atlas.centerY) || std::isinf(atlas.centerY)) atlas.centerY = 0;
    atlas.click = atlas.root.attr("click");
    atlas.clickRate = toInt(atlas.root.attrNumber("clickRate"));
    // The cut comes first, so 0.5 becomes 0 and is then raised to 1.
    if (atlas.clickRate < 1) atlas.clickRate = 1;

    for (const rt::XmlNode& element : atlas.root.children("SubTexture")) {
        SubTexture e;
        e.x = toInt(element.attrNumber("x"));
        e.y = toInt(element.attrNumber("y"));
        e.width = toInt(element.attrNumber("width"));
        e.height = toInt(element.attrNumber("height"));
        e.frameX = toInt(element.attrNumber("frameX"));
        e.frameY = toInt(element.attrNumber("frameY"));
        e.sound = element.attr("sound");
        atlas.subTextures.push_back(std::move(e));
    }
    if (atlas.subTextures.empty()) return R::failure("atlas lists no SubTexture");
    return R::success(std::move(atlas));
}

void AtlasXml::resizeFrames(const std::vector<std::shared_ptr<Frame>>& frames, int textureWidth,
                            int textureHeight, int sceneWidth, int sceneHeight) {
    // A held frame is in the list several times and is simply refitted again with the same sizes.
    for (const auto& frame : frames) {
        frame->setUv(textureWidth, textureHeight);
        frame->setScale(sceneWidth, sceneHeight);
    }
}
