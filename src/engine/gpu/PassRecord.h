#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/gpu/Program3D.h"
#include "runtime/gpu/Texture.h"

// The quads of the GPU scene's last pass, as they were drawn: the texture
// each bound, its program, its constants and its slot of the shared
// buffers, with the texture coordinates and the clear colour of the pass.
//
// Two uses. A pass that would draw exactly what is on screen (the same quads
// and coordinates, the same colour, no texel upload since) need not be drawn:
// the software driver pays a whole composite for it. And the picture on
// screen can be drawn again on demand without walking the tree, whose nodes
// may have moved or gone by then.
//
// A pass writes its quads in draw order (begin, add); each entry is compared
// with the one it replaces as it is written, so an unchanged pass copies
// nothing and allocates nothing. Entries hold their textures, so a texture
// freed and another made in its place is never mistaken for the same one.
class PassRecord {
public:
    struct Quad {
        std::shared_ptr<rt::gpu::Texture> texture;
        rt::gpu::Program3D* program = nullptr;
        std::array<float, 16> matrix{};
        std::array<float, 4> factors{};
        bool tinted = false;
        int slot = 0;
    };

    void begin();
    void add(const std::shared_ptr<rt::gpu::Texture>& texture, rt::gpu::Program3D* program,
             const std::array<float, 16>& matrix, const std::array<float, 4>& factors, bool tinted, int slot);
    // Closes the pass with its coordinates (the first `used` of uv), clear
    // colour and the context's upload count. True when the pass differs from
    // the picture on screen; it is on screen from now on, so the caller
    // draws it.
    bool finish(std::span<const float> uv, int used, const std::array<float, 3>& bg, uint64_t uploads);
    // Nothing on screen is this record's (hidden, blank, a new context).
    void forget();

    bool onScreen() const { return onScreen_; }
    std::span<const Quad> quads() const { return {quads_.data(), count_}; }
    std::span<const float> uv() const { return uv_; }
    const std::array<float, 3>& bg() const { return bg_; }

private:
    std::vector<Quad> quads_;
    size_t count_ = 0;
    size_t lastCount_ = 0;
    bool changed_ = false;
    bool onScreen_ = false;
    std::vector<float> uv_;
    std::array<float, 3> bg_{};
    uint64_t uploads_ = 0;
};
