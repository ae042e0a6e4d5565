/*
 * Passes vertex uploads on to the owning context while the buffer is still valid; floats are
 * viewed as their raw bytes, so both kinds share one path.
 */
#include "runtime/gpu/VertexBuffer3D.h"

#include "runtime/gpu/Context3D.h"

namespace rt::gpu {

Status VertexBuffer3D::uploadFromVector(std::span<const float> data, int startVertex, int numVertices) {
    return uploadFromBytes({reinterpret_cast<const uint8_t*>(data.data()), data.size_bytes()}, startVertex,
                           numVertices);
}

Status VertexBuffer3D::uploadFromBytes(std::span<const uint8_t> data, int startVertex, int numVertices) {
    // Has to come before context() is dereferenced.
    if (!valid()) return Status::failure("vertex buffer disposed or its context lost");
    return context()->uploadVertices(*this, data, startVertex, numVertices);
}

}  // namespace rt::gpu
