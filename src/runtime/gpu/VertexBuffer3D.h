#pragma once

#include <cstdint>
#include <span>

#include "runtime/gpu/Handle3D.h"
#include "runtime/gpu/Status.h"

namespace rt::gpu {

// A GPU buffer of numVertices() vertices of data32PerVertex() 32-bit values,
// made by Context3D::createVertexBuffer and bound as streams with
// setVertexBufferAt.
class VertexBuffer3D : public Handle3D {
public:
    int numVertices() const { return numVertices_; }
    int data32PerVertex() const { return data32PerVertex_; }

    // Writes numVertices vertices from startVertex on; data holds at least
    // numVertices x data32PerVertex floats (only those are read).
    Status uploadFromVector(std::span<const float> data, int startVertex, int numVertices);
    // The same from raw bytes, 4 per 32-bit value (for Bytes4 streams).
    Status uploadFromBytes(std::span<const uint8_t> data, int startVertex, int numVertices);

private:
    friend class Context3D;
    VertexBuffer3D(Context3D& context, uint32_t native, int numVertices, int data32PerVertex)
        : Handle3D(context, Kind::VertexBuffer, native),
          numVertices_(numVertices),
          data32PerVertex_(data32PerVertex) {}

    int numVertices_;
    int data32PerVertex_;
};

}  // namespace rt::gpu
