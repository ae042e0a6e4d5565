#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/gpu/DisjointAreas.h"
#include "runtime/gpu/Program3D.h"
#include "runtime/gpu/Texture.h"
#include "runtime/gpu/Types3D.h"

// The quads of the GPU scene's last pass, as they were drawn: the texture
// each bound, its program, its constants and its slot of the shared
// buffers, with the texture coordinates and the clear colour of the pass.
//
// Three uses. A pass that would draw exactly what is on screen (the same quads
// and coordinates, the same colour, no texel upload since) need not be drawn:
// the software driver pays a whole composite for it. A pass that differs
// says where (changedArea), so only that part of the picture is drawn again.
// And the picture on screen can be drawn again on demand without walking the
// tree, whose nodes may have moved or gone by then.
//
// Slow movers: with the back buffer's size known (setPixels), a quad that
// only moved, by less than a pixel from where it is on screen, does not make
// the pass differ; it stays where it is drawn until it has moved a pixel, or
// until something else changes the picture, when every quad is drawn where it
// is now. So a cloud drifting half a pixel a frame costs a frame in two.
//
// A pass writes its quads in draw order (begin, add); each entry is compared
// with the one it replaces as it is written, so an unchanged pass copies
// nothing and allocates nothing. Entries hold their textures, so a texture
// freed and another made in its place is never mistaken for the same one.
//
// How a quad is drawn is decided when it changes and kept with it: whether
// it lays its texture texel for pixel (whole pixels, whole texels, neither
// turned, mirrored nor stretched), when sampling the nearest texel gives the
// picture linear filtering gives at far less cost to a software driver; and
// whether the texels it lays are then all opaque, when drawing it without
// blending gives the picture blending gives. A standing frame pays nothing
// for either.
class PassRecord {
public:
    struct Laid {
        rt::gpu::ScissorRect pixels;  // back-buffer pixels from the top left
        int texelX = 0, texelY = 0;   // the texel at the top left pixel
    };
    struct Quad {
        std::shared_ptr<rt::gpu::Texture> texture;
        rt::gpu::Program3D* program = nullptr;
        std::array<float, 16> matrix{};
        std::array<float, 4> factors{};
        bool tinted = false;
        int slot = 0;
        // Its corners' texture coordinates, in the corner buffer's order.
        std::array<float, 8> uv{};
        // Where its bottom left and top right corners land in back-buffer
        // pixels (x, y, x, y), kept from its matrix for the decision that
        // other coordinates ask for; onPixels: it is unturned and they land
        // on whole pixels, pixelAt.
        std::array<float, 4> pixel{};
        std::array<int, 4> pixelAt{};
        bool onPixels = false;
        // Where it lays its texture texel for pixel, if it does; whether
        // the texels it lays so are all opaque and it is untinted.
        std::optional<Laid> laid;
        bool opaque = false;
        // The texture's texel uploads when that was decided.
        uint64_t texels = 0;
    };

    // The back buffer the quads' clip-space matrices land on, in pixels;
    // 0 by 0 (the default): every move counts and the whole picture changes.
    void setPixels(int width, int height);
    // uploads: the context's texel upload count now, when known. While it
    // is the count the last pass began with, no texture's texels changed,
    // and a quad that keeps its texture keeps what was decided from them
    // without asking the texture.
    void begin(std::optional<uint64_t> uploads = std::nullopt);
    // uv: the quad's eight texture coordinates; any other count is taken
    // as eight zeros, which lay nothing texel for pixel.
    void add(const std::shared_ptr<rt::gpu::Texture>& texture, rt::gpu::Program3D* program,
             const std::array<float, 16>& matrix, const std::array<float, 4>& factors, bool tinted, int slot,
             std::span<const float> uv);
    // Closes the pass with its coordinates (the first `used` of uv), clear
    // colour and the context's upload count. True when the pass differs from
    // the picture on screen; it is on screen from now on, so the caller
    // draws it.
    bool finish(std::span<const float> uv, int used, const std::array<float, 3>& bg, uint64_t uploads);
    // Where the pass that finish() last found different differs from the
    // picture before it: a few rectangles that do not overlap, in
    // back-buffer pixels from the top left, with a pixel more on each side
    // for the filtering of edges; nullopt: all of it (a first picture,
    // another colour, a texel upload, no size known). Quads that moved
    // apart, even where they overlap, are not drawn in one box around
    // them all: their pixels are, each once.
    std::optional<std::span<const rt::gpu::ScissorRect>> changedAreas() const;
    // The rectangle around them all.
    std::optional<rt::gpu::ScissorRect> changedArea() const;
    // Whether the quad's picture reaches into the area.
    bool meets(const Quad& quad, const rt::gpu::ScissorRect& area) const;
    // Nothing on screen is this record's (hidden, blank, a new context).
    void forget();

    bool onScreen() const { return onScreen_; }
    std::span<const Quad> quads() const { return {quads_.data(), count_}; }
    std::span<const float> uv() const { return uv_; }
    const std::array<float, 3>& bg() const { return bg_; }

private:
    // Whether the quad moved by less than a pixel and nothing else.
    bool nearlyAt(const std::array<float, 16>& shown, const std::array<float, 16>& now) const;
    // Adds where the quad is drawn to the changed area.
    void touch(const Quad& quad);
    void write(Quad& quad, const std::shared_ptr<rt::gpu::Texture>& texture, rt::gpu::Program3D* program,
               const std::array<float, 16>& matrix, const std::array<float, 4>& factors, bool tinted,
               int slot);
    // The quad's coordinates and texture's uploads, and how it is drawn
    // with them.
    void look(Quad& quad, const std::array<float, 8>& uv, uint64_t texels) const;
    // Where the quad's corners land, from its matrix: before decide() after
    // every change of the matrix or the buffer's size.
    void place(Quad& quad) const;
    // Decides how the quad is drawn from where it is, its texture and its
    // coordinates.
    void decide(Quad& quad) const;
    // Whether the quad lays its texture texel for pixel, and where.
    bool texelForPixel(const Quad& quad, Laid& laid) const;
    // The same for a quad whose corners are not an atlas frame's.
    bool texelForPixelCorners(const Quad& quad, Laid& laid) const;

    std::vector<Quad> quads_;
    size_t count_ = 0;
    size_t lastCount_ = 0;
    bool changed_ = false;
    bool onScreen_ = false;
    std::vector<float> uv_;
    std::array<float, 3> bg_{};
    uint64_t uploads_ = 0;
    // The upload count the last pass began with, and whether this one
    // began with the same.
    std::optional<uint64_t> begunAt_;
    bool sameTexels_ = false;
    int width_ = 0;
    int height_ = 0;
    // The quads held where they are drawn, and where they are now.
    std::vector<size_t> held_;
    std::vector<std::array<float, 16>> heldAt_;
    size_t heldCount_ = 0;
    // The changed areas in pixels, as floating edges while a pass is
    // written (boxes that may overlap, each around a few moved quads), and
    // as whole pixels apart from each other once it is finished.
    struct Box {
        float left, top, right, bottom;
    };
    static constexpr size_t MAX_AREAS = 8;
    bool whole_ = true;
    std::array<Box, MAX_AREAS> boxes_{};
    size_t boxCount_ = 0;
    rt::gpu::DisjointAreas<rt::gpu::ScissorRect, MAX_AREAS> areas_;
    // Two boxes are drawn as one when the box around them holds at most
    // this many pixels beyond the two: another pass over the scene's quads
    // costs about as much as a strip of that size.
    static constexpr float CHEAP_JOIN = 2048;
    static float waste(const Box& a, const Box& b);
    // Where the quad is drawn, in pixels; false when it cannot be placed.
    bool boxOf(const Quad& quad, Box& box) const;
    // Boxes i and j as one (j goes).
    void join(size_t i, size_t j);
    // The boxes in whole pixels, apart from each other.
    bool cutAreas();
    void closeAreas();
};
