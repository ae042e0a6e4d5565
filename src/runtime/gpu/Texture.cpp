#include "runtime/gpu/Texture.h"

#include <memory>
#include <utility>

#include "runtime/gpu/Context3D.h"
#include "runtime/loop/RunLoop.h"

namespace rt::gpu {

namespace {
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

void Texture::cancelReady() {
    readySerial_ = 0;
    onReady_ = {};
}

void Texture::deliverReady(uint64_t serial) {
    if (serial != readySerial_ || !valid()) return;
    Task task = std::move(onReady_);
    cancelReady();
    task();
}

}  // namespace rt::gpu
