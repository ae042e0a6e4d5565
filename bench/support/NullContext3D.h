/*
 * Lets a bench time the code that drives a graphics context without any driver work. Create hooks
 * hand back fresh numbers, while uploads, state changes and draws drop their arguments. Nothing is
 * drawn or stored, so the counter behind those numbers is the only state this class adds.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/gpu/Context3D.h"

namespace benchsupport {

using namespace rt::gpu;

// A context that accepts every call and does nothing with it.
class NullContext3D : public Context3D {
public:
    // The constructor is private, which std::make_shared could not reach, hence the plain new;
    // every instance starts out owned by a shared_ptr.
    static std::shared_ptr<NullContext3D> create() {
        return std::shared_ptr<NullContext3D>(new NullContext3D());
    }
    ~NullContext3D() override {
        // Done here because once the base destructor runs, virtual calls no longer reach this
        // class's overrides. A context that is not ready skips it.
        if (ready()) releaseAll(true);
    }
    // Signals readiness before returning, so no driver or later event has to complete the request.
    void requestContext() override { contextReady(); }
    std::string driverInfo() const override { return "null"; }

protected:
    void doConfigureBackBuffer(int, int) override {}
    rt::Result<uint32_t> doCreateVertexBuffer(int, int) override { return name(); }
    void doUploadVertices(uint32_t, size_t, std::span<const uint8_t>) override {}
    rt::Result<uint32_t> doCreateIndexBuffer(int) override { return name(); }
    void doUploadIndices(uint32_t, int, std::span<const uint16_t>) override {}
    rt::Result<uint32_t> doCreateProgram() override { return name(); }
    Status doUploadProgram(uint32_t, std::string_view, std::string_view) override { return {}; }
    rt::Result<uint32_t> doCreateTexture(int, int, TextureFormat) override { return name(); }
    Status doUploadBgra(uint32_t, int, int, std::span<const uint8_t>) override { return {}; }
    Status doUploadCompressed(uint32_t, const TextureContainer&) override { return {}; }
    void doDispose(Handle3D::Kind, uint32_t) override {}
    void doContextGone(bool) override {}
    void doSetTextureAt(int, uint32_t) override {}
    void doSetProgram(uint32_t) override {}
    void doSetConstants(ProgramType, int, std::span<const float> data) override {
        // Keeps the compiler from discarding the constants as unused, which would take the
        // caller's work out of the timing.
        benchmark::DoNotOptimize(data);
    }
    void doSetVertexBufferAt(int, uint32_t, int, int, VertexFormat) override {}
    void doSetBlendFactors(BlendFactor, BlendFactor) override {}
    void doSetCulling(TriangleFace) override {}
    void doSetScissor(std::optional<ScissorRect>) override {}
    void doClear(float, float, float, float) override {}
    void doDrawTriangles(uint32_t, int, int) override {}
    void doPresent() override {}
    // Leaves the caller's vector as it was; no pixels are written.
    Status doReadBackBuffer(std::vector<uint8_t>&) override { return {}; }

private:
    NullContext3D() = default;
    // Increments first, so names run 1, 2, 3 and 0 is not given out before the counter wraps.
    // Buffers, programs and textures share the sequence, so no two kinds get the same name.
    rt::Result<uint32_t> name() { return rt::Result<uint32_t>::success(++last_); }
    uint32_t last_ = 0;
};

}  // namespace benchsupport
