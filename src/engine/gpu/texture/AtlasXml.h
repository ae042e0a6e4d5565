#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/gpu/texture/Frame.h"
#include "engine/manager/PoolManager.h"
#include "runtime/codec/XmlNode.h"
#include "runtime/value/Result.h"

// An atlas description as the texture cache reads it: the image it cuts, the
// optional click mask, and one SubTexture element per animation frame.
//
//     <TextureAtlas imagePath="role.png" centerX="64" centerY="120" click="role.msk" clickRate="2">
//       <SubTexture x="0" y="0" width="128" height="128" frameX="0" frameY="8" sound="step.mp3"/>
//       ...
//
// The root's name is free. Absent numbers read as 0; numbers are cut toward
// zero and held within +-MAX_COORD, so no file can make an integer overflow.
// A description without an imagePath or without any SubTexture is refused:
// it names nothing that can be drawn.
class AtlasXml {
public:
    static constexpr int MAX_COORD = 1 << 24;

    struct SubTexture {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int frameX = 0;
        int frameY = 0;
        std::string sound;
    };

    static rt::Result<AtlasXml> read(std::span<const uint8_t> bytes);

    // The document's root, kept whole: other parts read attributes of their
    // own from it (a blend flag, shadow values on frames).
    rt::XmlNode root;
    std::string imagePath;
    double centerX = 0;
    double centerY = 0;
    std::string click;  // empty: no click mask
    int clickRate = 1;  // absent, 0 or below reads as 1
    std::vector<SubTexture> subTextures;

    // The frames for a texture and a logical scene of those sizes, in element
    // order, taken from the object pool. An element with the same x, y and
    // sound as the element before it is the frame before it again (one object
    // at both places; its other attributes are not read), so held-still
    // animation steps cost nothing.
    // onNewSound is called once for each frame made with a sound.
    template <typename OnSound>
    std::vector<std::shared_ptr<Frame>> frames(int textureWidth, int textureHeight, int sceneWidth,
                                               int sceneHeight, OnSound&& onNewSound) const;

    // Recomputes frames made by frames() for new sizes, in place, so whoever
    // points at them keeps valid frames.
    static void resizeFrames(const std::vector<std::shared_ptr<Frame>>& frames, int textureWidth,
                             int textureHeight, int sceneWidth, int sceneHeight);

    // Whole numbers of the runtime's ToNumber text, cut toward zero and held
    // within +-MAX_COORD (NaN reads as 0).
    static int toInt(double value);
};

template <typename OnSound>
std::vector<std::shared_ptr<Frame>> AtlasXml::frames(int textureWidth, int textureHeight, int sceneWidth,
                                                     int sceneHeight, OnSound&& onNewSound) const {
    std::vector<std::shared_ptr<Frame>> out;
    out.reserve(subTextures.size());
    for (const SubTexture& e : subTextures) {
        if (!out.empty() && out.back()->x == e.x && out.back()->y == e.y && out.back()->sound == e.sound) {
            out.push_back(out.back());
            continue;
        }
        std::shared_ptr<Frame> frame = PoolManager::get<Frame>();
        frame->sound = e.sound;
        frame->x = e.x;
        frame->y = e.y;
        frame->width = e.width;
        frame->height = e.height;
        frame->startX = toInt(centerX - e.frameX);
        frame->startY = toInt(centerY - e.frameY);
        frame->nx = frame->startX + e.width / 2.0;
        frame->ny = frame->startY + e.height / 2.0;
        frame->setUv(textureWidth, textureHeight);
        frame->setScale(sceneWidth, sceneHeight);
        if (!e.sound.empty()) onNewSound(e.sound);
        out.push_back(std::move(frame));
    }
    return out;
}
