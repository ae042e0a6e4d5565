#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/gpu/Context3D.h"

namespace rt::gpu {

// Which driver features GlContext3D may use; tests turn them off to run the
// paths taken on drivers that lack them.
struct GlContext3DOptions {
    // Upload DXT1 and DXT5 data as it is when the driver has S3TC; without,
    // blocks are decoded to BGRA on the CPU (DxtDecoder) and uploaded so.
    bool useS3tc = true;
    // Upload BGRA texels as they are when the driver has
    // GL_EXT_texture_format_BGRA8888; without, they are swizzled to RGBA on
    // the CPU, so programs always sample red as red.
    bool useBgraExtension = true;
};

// Context3D on OpenGL ES 3, drawing into whatever GL context is current.
//
// The owner of the GL context (the window, or OffscreenGl in tests and
// headless runs) makes it current, then calls requestContext() or
// contextCreated(); it calls contextLost() when the GL context goes and
// contextCreated() again once a new one is current; and it sets the present
// hook that shows the frame (a buffer swap). The context must be current
// whenever this object is called, and when it is destroyed.
//
// The back buffer is the framebuffer bound when it draws (the window's
// composite, or framebuffer 0), drawn at (0, 0) with the configured size, so
// the owner sizes it to match. Read-backs turn GL's bottom-up rows into rows
// from the top.
class GlContext3D : public Context3D {
public:
    static std::shared_ptr<GlContext3D> create(GlContext3DOptions options = {});
    ~GlContext3D() override;

    // "Created" on the next turn of the run loop, or "Error" when the
    // current context is missing or not GL ES 3.
    void requestContext() override;
    std::string driverInfo() const override;

    // A (new) GL context is current: take it, or report "Error".
    void contextCreated();
    // The GL context is going (stillCurrent: it is still current, and its
    // objects are freed first) or already gone.
    void contextLost(bool stillCurrent);
    void setPresentHook(std::function<void()> hook) { presentHook_ = std::move(hook); }
    // Called by keepPresent(): the owner shows the frame it showed last.
    void setKeepHook(std::function<void()> hook) { keepHook_ = std::move(hook); }

    // What the current context offers, as used (after the options).
    bool nativeDxt1() const { return dxt1_; }
    bool nativeDxt5() const { return dxt5_; }
    bool bgraExtension() const { return bgra_; }

protected:
    void doConfigureBackBuffer(int width, int height) override;
    Result<uint32_t> doCreateVertexBuffer(int numVertices, int data32PerVertex) override;
    void doUploadVertices(uint32_t buffer, size_t byteOffset, std::span<const uint8_t> data) override;
    Result<uint32_t> doCreateIndexBuffer(int numIndices) override;
    void doUploadIndices(uint32_t buffer, int firstIndex, std::span<const uint16_t> data) override;
    Result<uint32_t> doCreateProgram() override;
    Status doUploadProgram(uint32_t program, std::string_view vertexSource,
                           std::string_view fragmentSource) override;
    Result<uint32_t> doCreateTexture(int width, int height, TextureFormat format) override;
    Status doUploadBgra(uint32_t texture, int width, int height, std::span<const uint8_t> bgra) override;
    Status doUploadCompressed(uint32_t texture, const TextureContainer& container) override;
    void doDispose(Handle3D::Kind kind, uint32_t name) override;
    void doContextGone(bool deleteObjects) override;
    void doSetTextureAt(int sampler, uint32_t texture) override;
    void doSetSamplerFilter(int sampler, SamplerFilter filter) override;
    void doSetProgram(uint32_t program) override;
    void doSetConstants(ProgramType type, int firstRegister, std::span<const float> data) override;
    void doSetVertexBufferAt(int index, uint32_t buffer, int data32PerVertex, int bufferOffset,
                             VertexFormat format) override;
    void doSetBlendFactors(BlendFactor source, BlendFactor destination) override;
    void doSetCulling(TriangleFace face) override;
    void doSetScissor(std::optional<ScissorRect> rect) override;
    void doSetDrawArea(std::optional<ScissorRect> area) override;
    void doClear(float red, float green, float blue, float alpha) override;
    void doDrawTriangles(uint32_t indexBuffer, int firstIndex, int numTriangles) override;
    void doPresent() override;
    void doKeepPresent() override;
    Status doReadBackBuffer(std::vector<uint8_t>& bgra) override;

private:
    // Where a linked program keeps its constant arrays, and which version of
    // the context's constants it last received: GL keeps uniforms per
    // program, while the context's registers are shared by all programs.
    struct ProgramInfo {
        int vcLocation = -1;
        int vcCount = 0;
        int fcLocation = -1;
        int fcCount = 0;
        uint64_t vcVersion = 0;
        uint64_t fcVersion = 0;
    };

    explicit GlContext3D(GlContext3DOptions options) : options_(options) {}
    void resetState();
    Status uploadTexels(uint32_t texture, int width, int height, const uint8_t* bgra);
    void bindForUpload(uint32_t texture);
    void restoreUploadBinding();
    void trimScratch();
    void linkInfo(uint32_t program, ProgramInfo& info);
    // GL's scissor box: the scissor rectangle cut to the draw area.
    void applyScissor();
    void scissorTo(const ScissorRect& rect);

    GlContext3DOptions options_;
    std::function<void()> presentHook_;
    std::function<void()> keepHook_;
    bool dxt1_ = false;
    bool dxt5_ = false;
    bool bgra_ = false;
    std::string version_;
    std::string renderer_;
    uint32_t vertexArray_ = 0;
    // Bound over a texture's own linear filtering; made when first asked for.
    uint32_t nearestSampler_ = 0;
    bool scissorOn_ = false;
    std::optional<ScissorRect> scissor_;
    std::optional<ScissorRect> drawArea_;
    uint32_t currentProgram_ = 0;
    uint32_t samplers_[MAX_SAMPLERS] = {};
    std::unordered_map<uint32_t, ProgramInfo> programs_;
    ProgramInfo* current_ = nullptr;
    float vertexConstants_[MAX_VERTEX_CONSTANTS * 4] = {};
    float fragmentConstants_[MAX_FRAGMENT_CONSTANTS * 4] = {};
    uint64_t vertexVersion_ = 1;
    uint64_t fragmentVersion_ = 1;
    // Reused for swizzles, CPU decodes and read-backs.
    std::vector<uint8_t> scratch_;
};

}  // namespace rt::gpu
