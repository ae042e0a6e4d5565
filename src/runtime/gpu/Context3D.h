#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "runtime/gpu/Handle3D.h"
#include "runtime/gpu/IndexBuffer3D.h"
#include "runtime/gpu/Program3D.h"
#include "runtime/gpu/Status.h"
#include "runtime/gpu/Texture.h"
#include "runtime/gpu/TextureContainer.h"
#include "runtime/gpu/Types3D.h"
#include "runtime/gpu/VertexBuffer3D.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Object.h"
#include "runtime/value/Result.h"

namespace rt::gpu {

// The GPU context the sprite renderer draws with: a back buffer, vertex and
// index buffers, GLSL ES programs with vec4 constant registers, textures in
// BGRA, DXT1 and DXT5, and the draw state (textures, program, constants,
// vertex streams, blending, culling, scissor).
//
// This class checks every call and keeps the bindings; a back end (GL ES 3 in
// GlContext3D, a recorder in RecordingContext3D) does the work and is only
// ever called with arguments that passed the checks, on a working context.
// A call that is refused returns why and changes nothing.
//
// Life: a context is asked for with requestContext(); "Created" follows on a
// later turn, or "Error" when no context can be had. A back end may later
// lose its context: "Lost" is sent, every handle becomes invalid and every
// call is refused until "Created" announces a new context, on which the owner
// makes its buffers, programs and textures again. generation() counts the
// contexts so far (1 for the first), so the owner can tell a first context
// from a re-created one; it is also the payload of "Created" and "Lost".
// "Error" carries the reason as text.
//
// A frame need not be drawn again when nothing in it changed: the owner then
// calls keepPresent() in place of clear, draws and present(), saying that the
// picture it presented last still stands. Whoever composes the window may
// still need that picture again (a change of its own over it, a snapshot);
// requestRedraw() sends "Redraw", on which the owner draws and presents the
// same picture once more. textureUploads() counts the texel uploads so far,
// failed ones too, as each texture's texelUploads() does, so an owner can
// tell that a texture it draws may have changed.
class Context3D : public Object {
public:
    enum class Notice : uint8_t { Created, Lost, Error, Redraw };

    static constexpr int MAX_VERTEX_CONSTANTS = 128;
    static constexpr int MAX_FRAGMENT_CONSTANTS = 28;
    static constexpr int MAX_STREAMS = 8;
    static constexpr int MAX_SAMPLERS = 8;
    static constexpr int MAX_VERTICES = 65536;  // what 16-bit indices can name
    static constexpr int MAX_DATA32_PER_VERTEX = 64;
    static constexpr int MAX_INDICES = 1 << 20;
    static constexpr int MAX_TEXTURE_SIZE = 1 << TextureContainer::MAX_LOG2_SIZE;
    static constexpr int MAX_BACK_BUFFER_SIZE = 8192;

    Context3D(const Context3D&) = delete;
    Context3D& operator=(const Context3D&) = delete;
    ~Context3D() override;

    void addNoticeListener(Notice notice, Callback callback);
    void removeNoticeListener(Notice notice, const Callback& callback);

    virtual void requestContext() = 0;
    bool ready() const { return ready_; }
    uint32_t generation() const { return generation_; }
    virtual std::string driverInfo() const = 0;
    // Frees every GPU object; the context refuses every call afterwards.
    void dispose();
    // Handles made by this context and not yet disposed or lost.
    size_t liveObjectCount() const { return handles_.size(); }
    // Of those, the textures, and the bytes their level 0 takes on the GPU.
    size_t textureCount() const;
    size_t textureBytes() const;

    // Anti-aliasing and depth or stencil buffers are not offered; asking for
    // them is refused.
    Status configureBackBuffer(int width, int height, int antiAlias = 0, bool enableDepthAndStencil = false);
    int backBufferWidth() const { return backBufferWidth_; }
    int backBufferHeight() const { return backBufferHeight_; }

    Result<std::shared_ptr<VertexBuffer3D>> createVertexBuffer(int numVertices, int data32PerVertex);
    Result<std::shared_ptr<IndexBuffer3D>> createIndexBuffer(int numIndices);
    Result<std::shared_ptr<Program3D>> createProgram();
    // Sides are powers of two from 1 to MAX_TEXTURE_SIZE (or the driver's
    // limit, when lower).
    Result<std::shared_ptr<Texture>> createTexture(int width, int height, TextureFormat format);

    // nullptr unbinds.
    Status setTextureAt(int sampler, Texture* texture);
    // The texture bound to the sampler, nullptr for none. A texture is
    // unbound when it is released, so this is always a live texture.
    Texture* textureAt(int sampler) const {
        return sampler >= 0 && sampler < MAX_SAMPLERS ? samplers_[size_t(sampler)] : nullptr;
    }
    // Linear, the default (and on every new context), or the nearest texel:
    // for a quad laid texel for pixel both give the same picture, and the
    // nearest costs a software driver far less.
    Status setSamplerFilter(int sampler, SamplerFilter filter);
    Status setProgram(Program3D* program);
    // data holds whole registers (4 floats each), from firstRegister on.
    Status setProgramConstantsFromVector(ProgramType type, int firstRegister, std::span<const float> data);
    // A 4 x 4 matrix, column-major (translation in elements 12 to 14), into
    // four registers. transposed puts its rows in the registers, so a program
    // computing dot(vc[r], position) for r = 0..3 applies the matrix.
    Status setProgramConstantsFromMatrix(ProgramType type, int firstRegister,
                                         std::span<const float, 16> matrix, bool transposed);
    // bufferOffset is in 32-bit values from the start of each vertex.
    Status setVertexBufferAt(int index, VertexBuffer3D* buffer, int bufferOffset = 0,
                             VertexFormat format = VertexFormat::Float4);
    // One and zero turn blending off.
    Status setBlendFactors(BlendFactor source, BlendFactor destination);
    Status setCulling(TriangleFace face);
    // nullopt: the whole back buffer. The rectangle is clipped to it.
    Status setScissorRectangle(std::optional<ScissorRect> rect);
    // Fills the whole back buffer (the draw area of it), whatever the
    // scissor rectangle.
    Status clear(float red = 0, float green = 0, float blue = 0, float alpha = 1);
    // The part of the back buffer that clear() and draws may change, for a
    // picture redrawn only where it changed over what the buffer holds:
    // clear() fills only this area and every draw is cut to it, on top of
    // the scissor rectangle. nullopt, the default (and on every new
    // context): the whole back buffer. Clipped to the back buffer.
    Status setDrawArea(std::optional<ScissorRect> area);
    const std::optional<ScissorRect>& drawArea() const { return drawArea_; }
    // Where the picture that present() hands over was drawn: the draw areas
    // of the clears and draws since the present before it, or nullopt when
    // one of them was the whole buffer. For the owner's present hook, which
    // then composes only what changed.
    std::optional<std::span<const ScissorRect>> presentedAreas() const;
    // numTriangles -1 draws from firstIndex to the end of the buffer.
    Status drawTriangles(IndexBuffer3D& indexBuffer, int firstIndex = 0, int numTriangles = -1);
    Status present();
    // The picture presented last stands for this frame too.
    Status keepPresent();
    // Asks the owner, through "Redraw", to present the picture it kept again.
    void requestRedraw();
    uint64_t textureUploads() const { return textureUploads_; }
    // The back buffer as drawn so far (call it before present), in rows from
    // the top, B, G, R, A per pixel; bgra is resized to width x height x 4.
    Status readBackBuffer(std::vector<uint8_t>& bgra);

protected:
    Context3D() = default;

    // For the back ends: a new context is working (generation + 1, then
    // "Created"); the context is gone ("Lost", after every handle is
    // invalid; deleteObjects when the old context is still current and its
    // objects can be freed); no context can be had ("Error").
    void contextReady();
    void contextGone(bool deleteObjects);
    void contextFailed(const std::string& message);
    // Invalidates every handle, freeing the GPU objects when deleteObjects;
    // back ends call it from their destructors, while their calls still work.
    void releaseAll(bool deleteObjects);
    int maxTextureSize() const { return maxTextureSize_; }
    void setMaxTextureSize(int size) { maxTextureSize_ = size; }

    virtual void doConfigureBackBuffer(int width, int height) = 0;
    virtual Result<uint32_t> doCreateVertexBuffer(int numVertices, int data32PerVertex) = 0;
    virtual void doUploadVertices(uint32_t buffer, size_t byteOffset, std::span<const uint8_t> data) = 0;
    virtual Result<uint32_t> doCreateIndexBuffer(int numIndices) = 0;
    virtual void doUploadIndices(uint32_t buffer, int firstIndex, std::span<const uint16_t> data) = 0;
    virtual Result<uint32_t> doCreateProgram() = 0;
    virtual Status doUploadProgram(uint32_t program, std::string_view vertexSource,
                                   std::string_view fragmentSource) = 0;
    virtual Result<uint32_t> doCreateTexture(int width, int height, TextureFormat format) = 0;
    virtual Status doUploadBgra(uint32_t texture, int width, int height, std::span<const uint8_t> bgra) = 0;
    virtual Status doUploadCompressed(uint32_t texture, const TextureContainer& container) = 0;
    virtual void doDispose(Handle3D::Kind kind, uint32_t name) = 0;
    // Called after every handle is invalid, when the context is lost or
    // disposed: drop whatever else belongs to the old context.
    virtual void doContextGone(bool deleteObjects) = 0;

    // name 0 unbinds.
    virtual void doSetTextureAt(int sampler, uint32_t texture) = 0;
    // A back end that draws nothing may ignore it.
    virtual void doSetSamplerFilter(int, SamplerFilter) {}
    virtual void doSetProgram(uint32_t program) = 0;
    virtual void doSetConstants(ProgramType type, int firstRegister, std::span<const float> data) = 0;
    virtual void doSetVertexBufferAt(int index, uint32_t buffer, int data32PerVertex, int bufferOffset,
                                     VertexFormat format) = 0;
    virtual void doSetBlendFactors(BlendFactor source, BlendFactor destination) = 0;
    virtual void doSetCulling(TriangleFace face) = 0;
    // In back-buffer pixels from the top-left, already clipped; nullopt: off.
    virtual void doSetScissor(std::optional<ScissorRect> rect) = 0;
    // Already clipped; nullopt: the whole buffer. A back end that draws
    // nothing may ignore it.
    virtual void doSetDrawArea(std::optional<ScissorRect>) {}
    virtual void doClear(float red, float green, float blue, float alpha) = 0;
    virtual void doDrawTriangles(uint32_t indexBuffer, int firstIndex, int numTriangles) = 0;
    virtual void doPresent() = 0;
    virtual void doKeepPresent() {}
    virtual Status doReadBackBuffer(std::vector<uint8_t>& bgra) = 0;

private:
    friend class Handle3D;
    friend class VertexBuffer3D;
    friend class IndexBuffer3D;
    friend class Program3D;
    friend class Texture;

    struct Stream {
        VertexBuffer3D* buffer = nullptr;
        int offset = 0;
        VertexFormat format = VertexFormat::Float4;
    };

    Status checkReady() const {
        if (ready_ && !disposed_) [[likely]]
            return {};
        return notReady();
    }
    Status notReady() const;
    // The fewest vertices of the bound streams, kept as streams change so a
    // draw checks its indices against one number.
    void updateStreamVertices();
    // What a draw with the index buffer needs of the state but a program,
    // checked once: a working context, a back buffer, the buffer its own;
    // the buffer is drawable_ from then on when every index it holds names
    // a vertex of the bound streams.
    Status checkDrawable(const IndexBuffer3D& indexBuffer);
    bool owns(const Handle3D& handle) const { return handle.context_ == this; }
    template <typename H>
    std::shared_ptr<H> adopt(H* handle);
    void release(Handle3D& handle);
    void unbind(Handle3D& handle);
    void notify(Notice notice, const Value& payload);
    // The rectangle cut to the back buffer.
    ScissorRect clipped(const ScissorRect& rect) const;

    Status uploadVertices(VertexBuffer3D& buffer, std::span<const uint8_t> data, int startVertex,
                          int numVertices);
    Status uploadIndices(IndexBuffer3D& buffer, std::span<const uint16_t> data, int startOffset);
    Status uploadProgram(Program3D& program, std::string_view vertexSource, std::string_view fragmentSource);
    Status uploadBgra(Texture& texture, std::span<const uint8_t> bgra, int width, int height);
    Status uploadCompressed(Texture& texture, std::span<const uint8_t> container);
    // An upload that reached the back end: the texels it left (none known
    // when it failed or was compressed), in the counts of both.
    void noteUpload(Texture& texture, std::span<const uint8_t> bgra);

    bool ready_ = false;
    bool disposed_ = false;
    uint32_t generation_ = 0;
    int backBufferWidth_ = 0;
    int backBufferHeight_ = 0;
    int maxTextureSize_ = MAX_TEXTURE_SIZE;
    std::optional<ScissorRect> scissor_;
    std::optional<ScissorRect> drawArea_;
    // The draw areas drawn in since the last present, and those it handed over.
    void noteDrawn();
    std::vector<ScissorRect> drawnAreas_;
    bool drawnWhole_ = false;
    std::vector<ScissorRect> presentedAreas_;
    bool presentedWhole_ = true;
    std::unordered_set<Handle3D*> handles_;
    std::array<Texture*, MAX_SAMPLERS> samplers_{};
    std::array<Stream, MAX_STREAMS> streams_{};
    int streamVertices_ = MAX_VERTICES;
    Program3D* program_ = nullptr;
    // The index buffer that passed checkDrawable with the state as it is,
    // so the draw pass's draws check only their program and ranges; cleared
    // by whatever could change the answer: a stream set, indices uploaded,
    // a handle released, the back buffer configured, the context made, lost
    // or disposed.
    const IndexBuffer3D* drawable_ = nullptr;
    uint64_t textureUploads_ = 0;
    std::array<std::vector<Callback>, 4> listeners_;
};

}  // namespace rt::gpu
