#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/app/SurfaceView.h"
#include "runtime/gpu/DisjointAreas.h"
#include "runtime/render/PixelRect.h"
#include "runtime/render/RenderStats.h"

namespace rt {

// Lays the 2D stage's surface over the GPU scene: one texture the size of
// the surface, drawn as a quad over the whole framebuffer with premultiplied
// blending (source one, destination one minus source alpha), so transparent
// parts of the interface show the scene below.
//
// Where the layer is clear, blending it leaves the scene as it is, yet the
// software driver still samples and blends every pixel of the quad. So the
// surface is kept as squares of TILE pixels, each marked when it holds a
// texel that is not clear, and the quad is drawn only over the marked
// squares and their neighbours (a linear sample at a square's edge may
// reach a pixel into the next one): the picture is the same.
//
// Only what changed is uploaded: setSurface() is told which areas differ
// from the pixels handed before, and draw() uploads those areas, kept apart
// from each other (everything when the size changed or the texture is new),
// nothing when nothing changed. The pixels must stay valid from setSurface() to draw().
//
// It draws with GL directly and shares the GL context with the GPU context
// (Context3D), whose bindings and draw state outlast a frame. So draw() puts
// back every piece of GL state it touches, and the scene's next frame finds
// the context as it left it.
//
// The GL objects belong to the context current at draw(); release() forgets
// them when that context goes, deleting them when it is still current. They
// are made again, with a full upload, at the next draw().
class StageOverlay {
public:
    // The GL names, for tests that check nothing is left behind; 0 when none.
    struct Names {
        uint32_t texture = 0;
        uint32_t program = 0;
        uint32_t buffer = 0;
        uint32_t vertexArray = 0;
    };

    StageOverlay() = default;
    StageOverlay(const StageOverlay&) = delete;
    StageOverlay& operator=(const StageOverlay&) = delete;

    // changed: the areas that differ from the pixels handed last time, in
    // surface pixels; nullopt means all of it.
    void setSurface(const SurfaceView& surface, const std::optional<PixelAreas>& changed = std::nullopt);
    // No 2D layer: draw() then only clears, when asked to.
    void clearSurface();

    // Over the current framebuffer, viewport width x height; with clearFirst
    // it is filled with opaque black first (for frames in which the GPU
    // scene drew nothing). Only inside area (framebuffer pixels from the top
    // left; nullopt: all of it), for a frame laid again only where it
    // changed, and there only where the layer has texels. False when a GL
    // object could not be made.
    bool draw(int width, int height, bool clearFirst, std::optional<PixelRect> area = std::nullopt);
    // What differs from the pixels uploaded last, in surface pixels; empty
    // when nothing does.
    const PixelAreas& pendingAreas() const { return pending_; }
    bool hasSurface() const { return !surface_.empty(); }
    int surfaceWidth() const { return surface_.width; }
    int surfaceHeight() const { return surface_.height; }
    void release(bool stillCurrent);

    const Names& names() const { return names_; }
    // Texture uploads so far (whole or partial), and the pixels they carried.
    uint64_t uploadCount() const { return uploads_; }
    uint64_t uploadedPixels() const { return uploadedPixels_; }
    // Pixels the layer's quad was drawn over so far.
    uint64_t pixelsLaid() const { return pixelsLaid_; }

    static constexpr int TILE = 16;
    // Most pieces the quad is drawn in inside one area; past that, the
    // area whole.
    static constexpr size_t MAX_PARTS = 16;
    using Parts = gpu::DisjointAreas<PixelRect, MAX_PARTS>;
    // The pieces of area (surface pixels) where the layer has texels, apart
    // from each other, from the texels uploaded so far; false when they are
    // more than MAX_PARTS.
    bool layerParts(const PixelRect& area, Parts& parts) const;

private:
    bool ensureObjects();
    bool ensureTexture();
    void upload(const PixelRect& area);
    // Marks again the squares that area reaches into, from the surface.
    void markTiles(const PixelRect& area);
    bool tileHoldsTexels(int column, int row) const;
    // Whether the quad is drawn over square (column, row).
    bool tileDrawn(int column, int row) const;

    SurfaceView surface_;
    PixelAreas pending_;
    Names names_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    int maxTextureSize_ = 0;
    // Whether the texture holds B, G, R, A as the surface does.
    bool bgra_ = false;
    // The texture's filtering now: nearest where it is laid texel for pixel.
    int filter_ = 0;
    bool programFailed_ = false;
    bool tooLarge_ = false;
    uint64_t uploads_ = 0;
    uint64_t uploadedPixels_ = 0;
    uint64_t pixelsLaid_ = 0;
    // One flag a square, rows from the top, for the texture's contents.
    std::vector<uint8_t> tiles_;
    int tileColumns_ = 0;
    int tileRows_ = 0;
};

}  // namespace rt
