/*
 * Hands disposal to the owning context; a handle without one does nothing.
 */
#include "runtime/gpu/Handle3D.h"

#include "runtime/gpu/Context3D.h"

namespace rt::gpu {

Handle3D::~Handle3D() {
    dispose();
}

void Handle3D::dispose() {
    if (context_) context_->release(*this);
}

}  // namespace rt::gpu
