#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/gpu/Context3D.h"

namespace rt::gpu {

// The back end for unit tests: it draws nothing and writes every call that
// reaches it as one line of text, so a test can compare what a renderer did
// with what it should have done:
//
//     "createTexture 3 256x128 compressed", "setTextureAt 0 3",
//     "setConstants fragment 0 [1 1 1 0.999]", "drawTriangles 2 6 2"
//
// Only calls that passed Context3D's checks are written; a refused call
// leaves no line. Names count up from 1 and are never reused, across
// contexts too.
//
// A test drives the context's life: requestContext() announces a context on
// the next turn of the run loop, createContext() does so at once,
// loseContext() loses it, failContext() reports an error.
class RecordingContext3D : public Context3D {
public:
    static std::shared_ptr<RecordingContext3D> create();
    ~RecordingContext3D() override;

    void requestContext() override;
    std::string driverInfo() const override { return "recording"; }

    void createContext();
    void loseContext();
    void failContext(const std::string& message);
    // The next program upload fails with this log.
    void failNextProgram(std::string log) { compileError_ = std::move(log); }

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // GPU objects this context holds now (made and not yet freed or lost).
    size_t liveNames() const { return names_.size(); }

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
    void doSetProgram(uint32_t program) override;
    void doSetConstants(ProgramType type, int firstRegister, std::span<const float> data) override;
    void doSetVertexBufferAt(int index, uint32_t buffer, int data32PerVertex, int bufferOffset,
                             VertexFormat format) override;
    void doSetBlendFactors(BlendFactor source, BlendFactor destination) override;
    void doSetCulling(TriangleFace face) override;
    void doSetScissor(std::optional<ScissorRect> rect) override;
    void doClear(float red, float green, float blue, float alpha) override;
    void doDrawTriangles(uint32_t indexBuffer, int firstIndex, int numTriangles) override;
    void doPresent() override;
    void doKeepPresent() override;
    Status doReadBackBuffer(std::vector<uint8_t>& bgra) override;

private:
    RecordingContext3D() = default;
    uint32_t newName();
    void record(std::string line) { calls_.push_back(std::move(line)); }

    std::vector<std::string> calls_;
    std::set<uint32_t> names_;
    uint32_t lastName_ = 0;
    std::string compileError_;
    // What readBackBuffer returns everywhere: the last clear colour.
    std::vector<uint8_t> clearTexel_{0, 0, 0, 255};
    int width_ = 0;
    int height_ = 0;
};

}  // namespace rt::gpu
