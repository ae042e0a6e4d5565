/*
 * Checks an index upload, hands it to the context, and repeats it in the buffer's own copy, which
 * maxIndex then searches.
 */
#include "runtime/gpu/IndexBuffer3D.h"

#include <algorithm>

#include "runtime/gpu/Context3D.h"

namespace rt::gpu {

Status IndexBuffer3D::uploadFromVector(std::span<const uint16_t> data, int startOffset, int count) {
    if (!valid()) return Status::failure("index buffer disposed or its context lost");
    // Subtracting keeps startOffset + count from overflowing; the test before it keeps the
    // difference from going negative.
    if (startOffset < 0 || count < 0 || startOffset > numIndices() || count > numIndices() - startOffset) {
        return Status::failure("index upload out of range");
    }
    if (data.size() < size_t(count))
        return Status::failure(ErrorKind::Truncated, "index upload has fewer indices than it writes");
    Status status = context()->uploadIndices(*this, data.first(size_t(count)), startOffset);
    if (!status) return status;
    std::copy_n(data.begin(), count, indices_.begin() + startOffset);
    // Rescans the whole copy, since the write may have replaced the old maximum with something
    // smaller.
    maxAll_ = indices_.empty() ? 0 : *std::max_element(indices_.begin(), indices_.end());
    return status;
}

uint16_t IndexBuffer3D::maxIndex(int first, int count) const {
    if (count <= 0) return 0;
    return *std::max_element(indices_.begin() + first, indices_.begin() + first + count);
}

}  // namespace rt::gpu
