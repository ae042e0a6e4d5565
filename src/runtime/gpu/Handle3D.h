#pragma once

#include <cstdint>

#include "runtime/value/Object.h"

namespace rt::gpu {

class Context3D;

// Base of the objects a Context3D makes (buffers, programs, textures). The
// caller owns the handle through a shared_ptr; the context owns what the
// handle stands for on the GPU and keeps a plain pointer to every live handle.
//
// A handle is valid from its creation until it is disposed (by dispose(), by
// its destructor or by the context's dispose) or its context is lost. After
// that every call through it is refused: the GPU object is gone and the
// handle never reaches it again, so nothing dangles. The owner makes new
// handles when the context announces a new context.
class Handle3D : public Object {
public:
    enum class Kind : uint8_t { VertexBuffer, IndexBuffer, Program, Texture };

    Handle3D(const Handle3D&) = delete;
    Handle3D& operator=(const Handle3D&) = delete;
    ~Handle3D() override;

    bool valid() const { return context_ != nullptr; }
    // Frees the GPU object now; the handle stays, invalid.
    void dispose();
    Kind kind() const { return kind_; }
    // The back end's name for the object (a GL name on the GL back end); for
    // diagnostics and tests.
    uint32_t nativeName() const { return native_; }

protected:
    Handle3D(Context3D& context, Kind kind, uint32_t native)
        : context_(&context), kind_(kind), native_(native) {}
    Context3D* context() const { return context_; }

private:
    friend class Context3D;
    Context3D* context_;
    Kind kind_;
    uint32_t native_;
};

}  // namespace rt::gpu
