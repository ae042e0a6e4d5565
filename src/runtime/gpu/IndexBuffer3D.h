#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/gpu/Handle3D.h"
#include "runtime/gpu/Status.h"

namespace rt::gpu {

// A GPU buffer of numIndices() 16-bit vertex indices, made by
// Context3D::createIndexBuffer and drawn by drawTriangles.
//
// The buffer keeps a copy of its indices so a draw can check that every
// index it uses names a vertex of the bound streams; GL leaves reads past a
// buffer's end undefined, and a checked draw never makes one.
class IndexBuffer3D : public Handle3D {
public:
    int numIndices() const { return int(indices_.size()); }

    // Writes count indices from startOffset on; data holds at least count.
    Status uploadFromVector(std::span<const uint16_t> data, int startOffset, int count);

    // The greatest index in [first, first + count).
    uint16_t maxIndex(int first, int count) const;

private:
    friend class Context3D;
    IndexBuffer3D(Context3D& context, uint32_t native, int numIndices)
        : Handle3D(context, Kind::IndexBuffer, native), indices_(size_t(numIndices), 0) {}

    std::vector<uint16_t> indices_;
    // The greatest index of the whole buffer, so most draws check in O(1).
    uint16_t maxAll_ = 0;
};

}  // namespace rt::gpu
