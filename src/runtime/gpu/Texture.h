#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/gpu/Handle3D.h"
#include "runtime/gpu/Status.h"
#include "runtime/gpu/Types3D.h"
#include "runtime/loop/Listener.h"

namespace rt::gpu {

// A 2D texture of a fixed format and power-of-two size, made by
// Context3D::createTexture. Only level 0 is ever uploaded; sampling uses no
// mipmaps.
//
// An asynchronous upload of a container reports readiness on a later turn of
// the run loop through the task it was given. The task is dropped, never
// run, when the texture is disposed, its context is lost, cancelReady() is
// called or another asynchronous upload replaces it.
class Texture : public Handle3D {
public:
    // Disposes here, not in ~Handle3D: releasing cancels the ready notice,
    // whose members are gone by the time the base destructor runs.
    ~Texture() override { dispose(); }

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }

    // Level 0 from BGRA texels in rows from the top (width x height x 4
    // bytes, the texture's own size). Only for "bgra" textures. The bytes are
    // uploaded as they are; blending treats alpha as straight, not
    // premultiplied.
    Status uploadFromBgra(std::span<const uint8_t> bgra, int width, int height);

    // Level 0 from a texture container (TextureContainer) of this texture's
    // format and size. A container that is malformed or does not match is
    // refused before anything is uploaded.
    Status uploadCompressed(std::span<const uint8_t> container);
    // The same, then onReady runs on a later turn. The bytes are not kept.
    Status uploadCompressedAsync(std::span<const uint8_t> container, Task onReady);
    void cancelReady();
    bool readyPending() const { return readySerial_ != 0; }

    // Whether every texel of the rectangle (texels from the top left) is
    // opaque in the texels uploaded last: a quad that samples only there
    // covers what is below it, and needs neither blending nor a clear under
    // it. Kept in squares of OPAQUE_BLOCK texels, so a rectangle that reaches
    // into a square with a texel that is not opaque is not; a compressed
    // upload counts as not opaque.
    bool opaqueIn(int x, int y, int width, int height) const;
    static constexpr int OPAQUE_BLOCK = 32;
    // Uploads of its texels so far: what was decided from them stands
    // while this does.
    uint64_t texelUploads() const { return texelUploads_; }

private:
    friend class Context3D;
    Texture(Context3D& context, uint32_t native, int width, int height, TextureFormat format)
        : Handle3D(context, Kind::Texture, native), width_(width), height_(height), format_(format) {}
    void deliverReady(uint64_t serial);
    // Marks the squares all of whose texels are opaque; none for no texels.
    void noteTexels(std::span<const uint8_t> bgra);

    int width_;
    int height_;
    TextureFormat format_;
    Task onReady_;
    uint64_t readySerial_ = 0;
    // One flag a square of OPAQUE_BLOCK texels, rows from the top; empty
    // when nothing opaque is known.
    std::vector<uint8_t> opaqueBlocks_;
    uint64_t texelUploads_ = 0;
};

}  // namespace rt::gpu
