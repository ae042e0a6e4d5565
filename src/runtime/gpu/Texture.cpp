/*
 * Passes uploads on to the context while the handle is valid, and keeps two things beside them: a
 * notice for asynchronous uploads and a map of opaque squares. The upload itself happens at once;
 * only the notice waits for the run loop. noteTexels builds the map that opaqueIn answers from.
 */
#include "runtime/gpu/Texture.h"

#include <memory>
#include <utility>

#include "runtime/gpu/Context3D.h"
#include "runtime/loop/RunLoop.h"

namespace rt::gpu {

namespace {
// Shared by all textures and counted up before use, so 0 is not handed out and can mean that no
// notice is pending.
uint64_t nextReadySerial = 0;
}

Status Texture::uploadFromBgra(std::span<const uint8_t> bgra, int width, int height) {
    if (!valid()) return Status::failure("texture disposed or its context lost");
    return context()->uploadBgra(*this, bgra, width, height);
}

Status Texture::uploadCompressed(std::span<const uint8_t> container) {
    if (!valid()) return Status::failure("texture disposed or its context lost");
    return context()->uploadCompressed(*this, container);
}

Status Texture::uploadCompressedAsync(std::span<const uint8_t> container, Task onReady) {
    Status status = uploadCompressed(container);
    if (!status) return status;
    // The serial ties the posted notice to this upload, so a notice of an
    // upload that was cancelled or replaced finds a different serial and is
    // dropped.
    uint64_t serial = ++nextReadySerial;
    readySerial_ = serial;
    onReady_ = std::move(onReady);
    std::weak_ptr<Object> self = weak_from_this();
    RunLoop::instance().post(rt::listener([self, serial] {
        if (auto texture = std::static_pointer_cast<Texture>(self.lock())) texture->deliverReady(serial);
    }));
    return status;
}

void Texture::noteTexels(std::span<const uint8_t> bgra) {
    ++texelUploads_;
    opaqueBlocks_.clear();
    // Without a full set of texels the map stays empty, and opaqueIn then answers false.
    if (bgra.size() != size_t(width_) * size_t(height_) * 4) return;
    // Rounded up, so a partial square at the edge has a flag too: a width of 40 gives (40 + 31) /
    // 32 = 2 columns.
    const int columns = (width_ + OPAQUE_BLOCK - 1) / OPAQUE_BLOCK;
    const int rows = (height_ + OPAQUE_BLOCK - 1) / OPAQUE_BLOCK;
    opaqueBlocks_.assign(size_t(columns) * size_t(rows), 1);
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = bgra.data() + size_t(y) * size_t(width_) * 4;
        uint8_t* flags = opaqueBlocks_.data() + size_t(y / OPAQUE_BLOCK) * size_t(columns);
        for (int x = 0; x < width_; ++x)
            if (row[size_t(x) * 4 + 3] != 255) flags[x / OPAQUE_BLOCK] = 0;
    }
}

bool Texture::opaqueIn(int x, int y, int width, int height) const {
    if (opaqueBlocks_.empty() || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > width_ ||
        y + height > height_)
        return false;
    const int columns = (width_ + OPAQUE_BLOCK - 1) / OPAQUE_BLOCK;
    // The last texel is inclusive: x 30 with width 4 covers texels 30 to 33, so columns 0 and 1
    // are tested.
    for (int r = y / OPAQUE_BLOCK; r <= (y + height - 1) / OPAQUE_BLOCK; ++r)
        for (int c = x / OPAQUE_BLOCK; c <= (x + width - 1) / OPAQUE_BLOCK; ++c)
            if (!opaqueBlocks_[size_t(r) * size_t(columns) + size_t(c)]) return false;
    return true;
}

void Texture::cancelReady() {
    readySerial_ = 0;
    onReady_ = {};
}

void Texture::deliverReady(uint64_t serial) {
    if (serial != readySerial_ || !valid()) return;
    // Moved out and cleared before it runs, so the task can start another asynchronous upload
    // without losing that upload's notice.
    Task task = std::move(onReady_);
    cancelReady();
    task();
}

}  // namespace rt::gpu
