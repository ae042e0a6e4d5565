#pragma once

#include <string_view>

#include "runtime/gpu/Handle3D.h"
#include "runtime/gpu/Status.h"

namespace rt::gpu {

// A vertex and fragment program pair in GLSL ES, made by
// Context3D::createProgram and compiled by upload().
//
// The names a program uses bind it to the context's state:
// - attributes "va0".."va7" read vertex streams 0..7 (setVertexBufferAt);
// - the uniform array "vc" holds vertex constants and "fc" fragment
//   constants, register N being element N (setProgramConstants...); declare
//   only as many as the program reads;
// - samplers "fs0".."fs7" read texture samplers 0..7 (setTextureAt); they
//   sample with linear filtering, no mipmaps and clamped coordinates.
// The sources may use "#version 300 es" or the GLSL ES 1.00 default.
class Program3D : public Handle3D {
public:
    // Compiles and links; a failure returns the driver's log and leaves the
    // program unusable until an upload succeeds.
    Status upload(std::string_view vertexSource, std::string_view fragmentSource);
    bool uploaded() const { return uploaded_; }

private:
    friend class Context3D;
    Program3D(Context3D& context, uint32_t native) : Handle3D(context, Kind::Program, native) {}

    bool uploaded_ = false;
};

}  // namespace rt::gpu
