/*
 * Sends a program's two sources through its context and remembers whether the latest attempt that
 * got that far succeeded.
 */
#include "runtime/gpu/Program3D.h"

#include "runtime/gpu/Context3D.h"

namespace rt::gpu {

Status Program3D::upload(std::string_view vertexSource, std::string_view fragmentSource) {
    if (!valid()) return Status::failure("program disposed or its context lost");
    Status status = context()->uploadProgram(*this, vertexSource, fragmentSource);
    uploaded_ = status.ok();
    return status;
}

}  // namespace rt::gpu
