/*
 * Checks calls on the GPU context, keeps the bindings and passes accepted work to the back end's
 * do functions. A back end opens and ends a context through contextReady() and contextGone();
 * handles created in between are listed in handles_ by plain pointer, while shared pointers own
 * them. Draws rely on the cached streamVertices_ and drawable_, so code that changes streams,
 * indices or the back buffer has to refresh or clear these. clear() and drawTriangles() note the
 * areas they touch, and present() hands that list over and starts a new one. Clearing, drawing and
 * reading back need a configured back buffer.
 */
#include "runtime/gpu/Context3D.h"

#include <algorithm>
#include <bit>

#include "runtime/value/Value.h"

namespace rt::gpu {

namespace {

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

bool powerOfTwo(int side) {
    // The lower bound has to come before the cast: the smallest int has a single bit set as
    // unsigned and would pass. 64 has one bit and passes, 96 has two and fails.
    return side >= 1 && std::has_single_bit(unsigned(side));
}

// A refusal is built out of line: the calls the draw pass makes for every
// quad then keep few registers and no text on their way.
[[gnu::cold, gnu::noinline]] Status refused(const char* why) {
    return Status::failure(why);
}

}  // namespace

// Handles may outlive the context, as their owners hold them by shared pointer. With context_
// null, owns() is false for them in every context, so they can no longer be bound or drawn with.
Context3D::~Context3D() {
    // The back end is already gone, so only the handles are told.
    for (Handle3D* handle : handles_) handle->context_ = nullptr;
}

void Context3D::addNoticeListener(Notice notice, Callback callback) {
    auto& list = listeners_[size_t(notice)];
    // Adding an equal callback again changes nothing, so it is called once per notice.
    if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(std::move(callback));
}

void Context3D::removeNoticeListener(Notice notice, const Callback& callback) {
    auto& list = listeners_[size_t(notice)];
    list.erase(std::remove(list.begin(), list.end(), callback), list.end());
}

void Context3D::notify(Notice notice, const Value& payload) {
    // A copy, so listeners may add or remove listeners while being called.
    std::vector<Callback> list = listeners_[size_t(notice)];
    // A listener added during these calls waits for the next notice, and one removed during them
    // is still called this time.
    for (const Callback& callback : list) callback(payload);
    auto& live = listeners_[size_t(notice)];
    // Dead callbacks are dropped from the current list and not from the copy, since the calls may
    // have changed the list meanwhile.
    live.erase(std::remove_if(live.begin(), live.end(), [](const Callback& c) { return !c.alive(); }),
               live.end());
}

void Context3D::contextReady() {
    if (disposed_) return;
    // Covers a new context announced without contextGone() for the old one: the old handles become
    // invalid without doDispose(), and no Lost notice is sent.
    if (ready_) releaseAll(false);
    ready_ = true;
    ++generation_;
    // Size 0 means not configured: clear(), draws and readBackBuffer() are refused until
    // configureBackBuffer() has run on the new context.
    backBufferWidth_ = backBufferHeight_ = 0;
    drawable_ = nullptr;
    scissor_.reset();
    drawArea_.reset();
    drawnAreas_.clear();
    drawnWhole_ = false;
    // presentedAreas_ may still hold rectangles of the old context; this flag makes
    // presentedAreas() answer nullopt until the next present().
    presentedWhole_ = true;
    // Sent last, so a listener finds the context ready and can create its objects within the call.
    notify(Notice::Created, Value(double(generation_)));
}

void Context3D::contextGone(bool deleteObjects) {
    if (!ready_) return;
    releaseAll(deleteObjects);
    // Cleared before the notice, so calls a listener makes are refused. After dispose() the flag
    // is already false, and no Lost notice is sent.
    ready_ = false;
    notify(Notice::Lost, Value(double(generation_)));
}

void Context3D::contextFailed(const std::string& message) {
    notify(Notice::Error, Value(message));
}

void Context3D::releaseAll(bool deleteObjects) {
    // The set is copied and emptied first, so the loop does not depend on handles_ while the back
    // end and the textures are called.
    std::vector<Handle3D*> handles(handles_.begin(), handles_.end());
    handles_.clear();
    for (Handle3D* handle : handles) {
        if (deleteObjects) doDispose(handle->kind_, handle->native_);
        handle->context_ = nullptr;
        if (handle->kind_ == Handle3D::Kind::Texture) static_cast<Texture*>(handle)->cancelReady();
    }
    // Unlike unbind(), this clears the tables without a doSet call for each binding; the back end
    // hears of it once, through doContextGone().
    samplers_.fill(nullptr);
    streams_.fill(Stream{});
    updateStreamVertices();
    program_ = nullptr;
    doContextGone(deleteObjects);
}

// Sends no notice. It is final, because contextReady() returns at once when disposed_ is set.
void Context3D::dispose() {
    if (disposed_) return;
    if (ready_) releaseAll(true);
    ready_ = false;
    disposed_ = true;
    drawable_ = nullptr;
}

Status Context3D::notReady() const {
    // Tested first, since dispose() clears ready_ as well and the second message would hide the
    // reason.
    if (disposed_) return Status::failure("GPU context disposed");
    if (!ready_) return Status::failure(ErrorKind::Io, "no GPU context");
    return {};
}

void Context3D::updateStreamVertices() {
    // With no stream bound the result stays 65536, above every 16-bit index. With buffers of 400
    // and 100 vertices bound it is 100, so 99 is the highest index a draw may use.
    int vertices = MAX_VERTICES;
    for (const Stream& stream : streams_) {
        if (stream.buffer) vertices = std::min(vertices, stream.buffer->numVertices());
    }
    streamVertices_ = vertices;
    drawable_ = nullptr;
}

size_t Context3D::textureCount() const {
    return size_t(std::count_if(handles_.begin(), handles_.end(),
                                [](const Handle3D* h) { return h->kind() == Handle3D::Kind::Texture; }));
}

// Level 0 only, as uploaded: four bytes a texel uncompressed, and DXT blocks
// of 4 x 4 texels, 8 bytes each without alpha and 16 with it.
size_t Context3D::textureBytes() const {
    size_t bytes = 0;
    for (const Handle3D* h : handles_) {
        if (h->kind() != Handle3D::Kind::Texture) continue;
        const auto& t = static_cast<const Texture&>(*h);
        // Rounded up, since a side under 4 texels still takes a whole block: 2 x 2 gives (2 + 3) /
        // 4 = 1 block each way. A 256 x 256 texture has 64 x 64 blocks, which is 32768 bytes
        // without alpha, 65536 with it and 262144 as BGRA.
        const size_t blocks = size_t((t.width() + 3) / 4) * size_t((t.height() + 3) / 4);
        switch (t.format()) {
            case TextureFormat::Bgra:
                bytes += size_t(t.width()) * size_t(t.height()) * 4;
                break;
            case TextureFormat::Compressed:
                bytes += blocks * 8;
                break;
            case TextureFormat::CompressedAlpha:
                bytes += blocks * 16;
                break;
        }
    }
    return bytes;
}

template <typename H>
std::shared_ptr<H> Context3D::adopt(H* handle) {
    // Owned before the insert, which may throw, so the handle is not leaked in that case. The
    // plain pointer in handles_ does not keep it alive.
    std::shared_ptr<H> owned(handle);
    handles_.insert(handle);
    return owned;
}

void Context3D::release(Handle3D& handle) {
    // A handle already released, or invalidated with its context, has a null context_, so a second
    // release does nothing.
    if (!owns(handle)) return;
    // Comes before doDispose(), so that neither the tables here nor the back end's bindings name
    // the object when it is freed.
    unbind(handle);
    doDispose(handle.kind_, handle.native_);
    handles_.erase(&handle);
    handle.context_ = nullptr;
    if (handle.kind_ == Handle3D::Kind::Texture) static_cast<Texture&>(handle).cancelReady();
}

void Context3D::unbind(Handle3D& handle) {
    // The loop goes on after a match, as one texture may be bound to several samplers.
    for (int s = 0; s < MAX_SAMPLERS; ++s) {
        if (samplers_[s] == &handle) {
            samplers_[s] = nullptr;
            doSetTextureAt(s, 0);
        }
    }
    for (int i = 0; i < MAX_STREAMS; ++i) {
        if (streams_[i].buffer == &handle) {
            streams_[i] = Stream{};
            doSetVertexBufferAt(i, 0, 0, 0, VertexFormat::Float4);
        }
    }
    // Once every stream of the handle is cleared: a buffer being destroyed
    // may be bound to several, and is no longer a buffer to ask.
    updateStreamVertices();
    if (program_ == &handle) {
        program_ = nullptr;
        doSetProgram(0);
    }
    // The buffer that was drawable may be this one, and another may be
    // made at its address.
    drawable_ = nullptr;
}

Status Context3D::configureBackBuffer(int width, int height, int antiAlias, bool enableDepthAndStencil) {
    if (Status s = checkReady(); !s) return s;
    if (width < 1 || height < 1 || width > MAX_BACK_BUFFER_SIZE || height > MAX_BACK_BUFFER_SIZE) {
        return Status::failure("back buffer size out of range: " + sizeText(width, height));
    }
    if (antiAlias != 0) return Status::failure("anti-aliasing is not offered");
    if (enableDepthAndStencil) return Status::failure("depth and stencil buffers are not offered");
    doConfigureBackBuffer(width, height);
    drawable_ = nullptr;
    backBufferWidth_ = width;
    backBufferHeight_ = height;
    // clipped() reads the new size, so it has to be stored by now. The draw area and the scissor
    // are kept as the caller gave them and cut afresh here: a scissor 1000 wide at x 0 covers 800
    // on a buffer 800 wide, and 1000 again once the buffer is 1200 wide.
    if (drawArea_) doSetDrawArea(clipped(*drawArea_));
    return setScissorRectangle(scissor_);
}

Result<std::shared_ptr<VertexBuffer3D>> Context3D::createVertexBuffer(int numVertices, int data32PerVertex) {
    using R = Result<std::shared_ptr<VertexBuffer3D>>;
    if (Status s = checkReady(); !s) return R::failure(s.kind(), s.error());
    if (numVertices < 1 || numVertices > MAX_VERTICES) return R::failure("vertex count out of range");
    if (data32PerVertex < 1 || data32PerVertex > MAX_DATA32_PER_VERTEX) {
        return R::failure("values per vertex out of range");
    }
    // The GPU object comes first, and a handle is made and registered only when that succeeds, so
    // a failure leaves liveObjectCount() unchanged. The other create functions keep the same
    // order.
    Result<uint32_t> name = doCreateVertexBuffer(numVertices, data32PerVertex);
    if (!name) return R::failure(name);
    return R::success(adopt(new VertexBuffer3D(*this, name.value(), numVertices, data32PerVertex)));
}

Result<std::shared_ptr<IndexBuffer3D>> Context3D::createIndexBuffer(int numIndices) {
    using R = Result<std::shared_ptr<IndexBuffer3D>>;
    if (Status s = checkReady(); !s) return R::failure(s.kind(), s.error());
    if (numIndices < 1 || numIndices > MAX_INDICES) return R::failure("index count out of range");
    Result<uint32_t> name = doCreateIndexBuffer(numIndices);
    if (!name) return R::failure(name);
    return R::success(adopt(new IndexBuffer3D(*this, name.value(), numIndices)));
}

Result<std::shared_ptr<Program3D>> Context3D::createProgram() {
    using R = Result<std::shared_ptr<Program3D>>;
    if (Status s = checkReady(); !s) return R::failure(s.kind(), s.error());
    Result<uint32_t> name = doCreateProgram();
    if (!name) return R::failure(name);
    return R::success(adopt(new Program3D(*this, name.value())));
}

Result<std::shared_ptr<Texture>> Context3D::createTexture(int width, int height, TextureFormat format) {
    using R = Result<std::shared_ptr<Texture>>;
    if (Status s = checkReady(); !s) return R::failure(s.kind(), s.error());
    // With a driver limit of 2048, 4096 x 256 is refused for its size and 300 x 256 for its width.
    // The sides are judged separately, so 256 x 64 passes.
    int limit = std::min(maxTextureSize_, MAX_TEXTURE_SIZE);
    if (!powerOfTwo(width) || !powerOfTwo(height) || width > limit || height > limit) {
        return R::failure("texture sides must be powers of two up to " + std::to_string(limit) + ", not " +
                          sizeText(width, height));
    }
    Result<uint32_t> name = doCreateTexture(width, height, format);
    if (!name) return R::failure(name);
    return R::success(adopt(new Texture(*this, name.value(), width, height, format)));
}

Status Context3D::setTextureAt(int sampler, Texture* texture) {
    if (Status s = checkReady(); !s) return s;
    if (sampler < 0 || sampler >= MAX_SAMPLERS) return Status::failure("sampler out of range");
    if (texture && !owns(*texture)) return Status::failure("texture disposed or from another context");
    // A plain pointer that does not keep the texture alive; release() takes it out again through
    // unbind().
    samplers_[sampler] = texture;
    doSetTextureAt(sampler, texture ? texture->native_ : 0);
    return {};
}

Status Context3D::setSamplerFilter(int sampler, SamplerFilter filter) {
    if (Status s = checkReady(); !s) return s;
    if (sampler < 0 || sampler >= MAX_SAMPLERS) return Status::failure("sampler out of range");
    doSetSamplerFilter(sampler, filter);
    return {};
}

Status Context3D::setProgram(Program3D* program) {
    if (Status s = checkReady(); !s) return s;
    if (program && !owns(*program)) return Status::failure("program disposed or from another context");
    // The program may still lack its source here; drawTriangles() asks for that with each draw.
    program_ = program;
    doSetProgram(program ? program->native_ : 0);
    return {};
}

Status Context3D::setProgramConstantsFromVector(ProgramType type, int firstRegister,
                                                std::span<const float> data) {
    if (Status s = checkReady(); !s) return s;
    if (data.size() % 4 != 0) return refused("constants come in whole registers of 4 values");
    const int limit = type == ProgramType::Vertex ? MAX_VERTEX_CONSTANTS : MAX_FRAGMENT_CONSTANTS;
    const size_t registers = data.size() / 4;
    // Three registers from fragment register 26 would end at 29, past the limit of 28, and are
    // refused; from 25 they just fit.
    if (firstRegister < 0 || size_t(firstRegister) + registers > size_t(limit)) {
        return refused("constant registers out of range");
    }
    // Empty data is accepted without a call to the back end.
    if (registers > 0) doSetConstants(type, firstRegister, data);
    return {};
}

Status Context3D::setProgramConstantsFromMatrix(ProgramType type, int firstRegister,
                                                std::span<const float, 16> matrix, bool transposed) {
    // Column-major values already lie four to a column, so they go out unchanged, one column in
    // each register.
    if (!transposed) return setProgramConstantsFromVector(type, firstRegister, matrix);
    // Through plain pointers: the draw pass sets one matrix per quad, and
    // checked element access would cost more than the copy itself.
    float registers[16];
    const float* m = matrix.data();
    // Register r gathers elements r, 4 + r, 8 + r and 12 + r, which is row r. The translation in
    // m[12], m[13] and m[14] becomes the last value of registers 0, 1 and 2.
    for (int r = 0; r < 4; ++r) {
        registers[r * 4 + 0] = m[0 + r];
        registers[r * 4 + 1] = m[4 + r];
        registers[r * 4 + 2] = m[8 + r];
        registers[r * 4 + 3] = m[12 + r];
    }
    return setProgramConstantsFromVector(type, firstRegister, registers);
}

Status Context3D::setVertexBufferAt(int index, VertexBuffer3D* buffer, int bufferOffset,
                                    VertexFormat format) {
    if (Status s = checkReady(); !s) return s;
    if (index < 0 || index >= MAX_STREAMS) return Status::failure("vertex stream out of range");
    if (!buffer) {
        streams_[index] = Stream{};
        updateStreamVertices();
        doSetVertexBufferAt(index, 0, 0, 0, format);
        return {};
    }
    if (!owns(*buffer)) return Status::failure("vertex buffer disposed or from another context");
    // The whole attribute has to lie within one vertex: a format of 4 values in a vertex of 6 fits
    // at offsets 0 to 2, and offset 3 is refused.
    if (bufferOffset < 0 || bufferOffset + vertexFormatSize32(format) > buffer->data32PerVertex()) {
        return Status::failure("vertex stream offset out of range");
    }
    streams_[index] = Stream{buffer, bufferOffset, format};
    // Has to follow every change of streams_, or draws would check their indices against the old
    // vertex count.
    updateStreamVertices();
    doSetVertexBufferAt(index, buffer->native_, buffer->data32PerVertex(), bufferOffset, format);
    return {};
}

Status Context3D::setBlendFactors(BlendFactor source, BlendFactor destination) {
    if (Status s = checkReady(); !s) return s;
    doSetBlendFactors(source, destination);
    return {};
}

Status Context3D::setCulling(TriangleFace face) {
    if (Status s = checkReady(); !s) return s;
    doSetCulling(face);
    return {};
}

Status Context3D::setScissorRectangle(std::optional<ScissorRect> rect) {
    if (Status s = checkReady(); !s) return s;
    if (rect && (rect->width < 0 || rect->height < 0))
        return Status::failure("scissor rectangle has negative size");
    scissor_ = rect;
    // Without a back buffer there is nothing to clip to, so the rectangle waits in scissor_ until
    // configureBackBuffer() applies it. A rectangle of size 0 is accepted and, unlike nullopt,
    // lets nothing through.
    if (!rect || backBufferWidth_ == 0) {
        doSetScissor(std::nullopt);
        return {};
    }
    doSetScissor(clipped(*rect));
    return {};
}

Status Context3D::setDrawArea(std::optional<ScissorRect> area) {
    if (Status s = checkReady(); !s) return s;
    if (area && (area->width < 0 || area->height < 0)) return Status::failure("draw area has negative size");
    drawArea_ = area;
    // As with the scissor, an area set before the back buffer exists is only remembered, and
    // configureBackBuffer() passes it on.
    doSetDrawArea(area && backBufferWidth_ != 0 ? std::optional(clipped(*area)) : std::nullopt);
    return {};
}

ScissorRect Context3D::clipped(const ScissorRect& rect) const {
    // Clipped in 64 bits: a rectangle far outside the buffer must not wrap.
    auto clip = [](int64_t v, int64_t hi) { return int(std::clamp<int64_t>(v, 0, hi)); };
    // Both edges are clipped and the size is taken from them. On a buffer 800 wide, x -50 with
    // width 100 gives edges 0 and 50, so width 50; x 900 with width 10 gives 800 twice, so width 0
    // and never a negative one.
    int x0 = clip(rect.x, backBufferWidth_), y0 = clip(rect.y, backBufferHeight_);
    int x1 = clip(int64_t(rect.x) + rect.width, backBufferWidth_);
    int y1 = clip(int64_t(rect.y) + rect.height, backBufferHeight_);
    return ScissorRect{x0, y0, x1 - x0, y1 - y0};
}

Status Context3D::clear(float red, float green, float blue, float alpha) {
    if (Status s = checkReady(); !s) return s;
    if (backBufferWidth_ == 0) return Status::failure("back buffer not configured");
    doClear(red, green, blue, alpha);
    noteDrawn();
    return {};
}

Status Context3D::checkDrawable(const IndexBuffer3D& indexBuffer) {
    if (Status s = checkReady(); !s) return s;
    if (backBufferWidth_ == 0) return refused("back buffer not configured");
    if (!owns(indexBuffer)) return refused("index buffer disposed or from another context");
    // When some index is too high for the bound streams, this is no refusal: the buffer is just
    // not remembered, and drawTriangles() checks the range it draws.
    if (indexBuffer.maxAll_ < streamVertices_) drawable_ = &indexBuffer;
    return {};
}

Status Context3D::drawTriangles(IndexBuffer3D& indexBuffer, int firstIndex, int numTriangles) {
    // The draw pass draws quad after quad with one buffer and one state:
    // what holds for all of them is checked when the state changes.
    const bool drawable = &indexBuffer == drawable_;
    if (!drawable) {
        if (Status s = checkDrawable(indexBuffer); !s) return s;
    }
    // The program changes from quad to quad (plain and tinted): it is
    // checked with every draw.
    if (!program_ || !program_->uploaded()) return refused("no program uploaded and set");
    const int total = indexBuffer.numIndices();
    if (firstIndex < 0 || firstIndex > total) return refused("first index out of range");
    // The division drops an incomplete last triangle: with 12 indices, starting at 6 draws 2
    // triangles and starting at 7 draws 1.
    if (numTriangles == -1) numTriangles = (total - firstIndex) / 3;
    // Other negative counts are refused here. The product is taken in 64 bits, as three times a
    // large count would overflow an int.
    if (numTriangles < 0 || int64_t(numTriangles) * 3 > total - firstIndex) {
        return refused("triangles beyond the index buffer");
    }
    // Returns before noteDrawn(), so an empty draw adds no area to the picture.
    if (numTriangles == 0) return {};
    const int vertices = streamVertices_;
    // Ordered from cheap to costly: a remembered buffer needs no check, then the highest index of
    // the whole buffer is compared, and only if that is too high is the drawn range examined. A
    // buffer with some indices out of reach can thus still be drawn in part.
    if (!drawable && indexBuffer.maxAll_ >= vertices &&
        indexBuffer.maxIndex(firstIndex, numTriangles * 3) >= vertices) {
        return refused("an index names a vertex beyond the bound vertex buffers");
    }
    doDrawTriangles(indexBuffer.native_, firstIndex, numTriangles);
    noteDrawn();
    return {};
}

Status Context3D::present() {
    if (Status s = checkReady(); !s) return s;
    // The swap and clear() let the two lists trade their storage from frame to frame. All of this
    // comes before doPresent(), so that a hook run from there reads the areas of the picture being
    // handed over.
    presentedAreas_.swap(drawnAreas_);
    drawnAreas_.clear();
    presentedWhole_ = drawnWhole_;
    drawnWhole_ = false;
    doPresent();
    return {};
}

std::optional<std::span<const ScissorRect>> Context3D::presentedAreas() const {
    // nullopt means the whole buffer, while an empty span means nothing was drawn since the
    // present before. The span looks into presentedAreas_ and should not be kept past the next
    // present().
    if (presentedWhole_) return std::nullopt;
    return std::span<const ScissorRect>(presentedAreas_);
}

void Context3D::noteDrawn() {
    if (drawnWhole_) return;
    if (!drawArea_) {
        drawnWhole_ = true;
        return;
    }
    // Clipped now and not when the area was set, so the entry fits the back buffer as it is at
    // this draw.
    const ScissorRect area = clipped(*drawArea_);
    // Only the last entry is compared, which catches runs of draws in one area; areas A, B, A make
    // three entries.
    if (!drawnAreas_.empty() && drawnAreas_.back() == area) return;
    // A picture drawn in many pieces is as good as whole.
    if (drawnAreas_.size() >= 16) {
        // Reached when a 17th entry would be added. From then on nothing more is recorded until
        // present() resets the flag.
        drawnWhole_ = true;
        return;
    }
    drawnAreas_.push_back(area);
}

Status Context3D::keepPresent() {
    if (Status s = checkReady(); !s) return s;
    // The area lists stay as they are, so presentedAreas() goes on describing the last present().
    doKeepPresent();
    return {};
}

void Context3D::requestRedraw() {
    // Does nothing without a working context, as the owner could not draw then.
    if (checkReady()) notify(Notice::Redraw, Value());
}

Status Context3D::readBackBuffer(std::vector<uint8_t>& bgra) {
    if (Status s = checkReady(); !s) return s;
    if (backBufferWidth_ == 0) return Status::failure("back buffer not configured");
    return doReadBackBuffer(bgra);
}

Status Context3D::uploadVertices(VertexBuffer3D& buffer, std::span<const uint8_t> data, int startVertex,
                                 int numVertices) {
    // The count is compared with what is left after startVertex, because adding the two could
    // overflow. Starting right at the end is allowed with a count of 0.
    if (startVertex < 0 || numVertices < 0 || startVertex > buffer.numVertices() ||
        numVertices > buffer.numVertices() - startVertex) {
        return Status::failure("vertex upload out of range");
    }
    const size_t vertexBytes = size_t(buffer.data32PerVertex()) * 4;
    const size_t bytes = size_t(numVertices) * vertexBytes;
    if (data.size() < bytes)
        return Status::failure(ErrorKind::Truncated, "vertex upload has less data than it writes");
    // Data beyond the stated vertices is ignored. With 5 values per vertex a vertex takes 20
    // bytes, so 2 vertices from vertex 4 write 40 bytes at offset 80.
    if (bytes > 0) doUploadVertices(buffer.native_, size_t(startVertex) * vertexBytes, data.first(bytes));
    return {};
}

Status Context3D::uploadIndices(IndexBuffer3D& buffer, std::span<const uint16_t> data, int startOffset) {
    // The new indices may name higher vertices than the old ones, so the next draw has to check
    // its buffer again.
    drawable_ = nullptr;
    if (!data.empty()) doUploadIndices(buffer.native_, startOffset, data);
    return {};
}

Status Context3D::uploadProgram(Program3D& program, std::string_view vertexSource,
                                std::string_view fragmentSource) {
    if (vertexSource.empty() || fragmentSource.empty()) return Status::failure("program source is empty");
    return doUploadProgram(program.native_, vertexSource, fragmentSource);
}

Status Context3D::uploadBgra(Texture& texture, std::span<const uint8_t> bgra, int width, int height) {
    if (texture.format() != TextureFormat::Bgra) {
        return Status::failure("a " + std::string(formatName(texture.format())) +
                               " texture takes a texture container, not texels");
    }
    if (width != texture.width() || height != texture.height()) {
        return Status::failure("texels are " + sizeText(width, height) + ", the texture is " +
                               sizeText(texture.width(), texture.height()));
    }
    // The length must match exactly, unlike a vertex upload, where extra data is ignored: 64 x 32
    // texels take 8192 bytes.
    if (bgra.size() != size_t(width) * size_t(height) * 4)
        return Status::failure(ErrorKind::Malformed, "texel data has the wrong length");
    Status uploaded = doUploadBgra(texture.native_, width, height, bgra);
    // Reached only by uploads the back end was given; those refused above are not counted. After a
    // failure the empty span says that the texels are not known.
    noteUpload(texture, uploaded ? bgra : std::span<const uint8_t>());
    return uploaded;
}

void Context3D::noteUpload(Texture& texture, std::span<const uint8_t> bgra) {
    // Counted failed or not, as the texture counts them: a failed upload
    // may have left texels changed.
    ++textureUploads_;
    texture.noteTexels(bgra);
}

Status Context3D::uploadCompressed(Texture& texture, std::span<const uint8_t> bytes) {
    Result<TextureContainer> container = TextureContainer::read(bytes);
    if (!container) return Status::failure(container);
    const TextureContainer& c = container.value();
    // The container's format and size have to equal those fixed when the texture was created, as
    // the upload neither converts nor scales.
    if (c.format() != texture.format()) {
        return Status::failure(ErrorKind::Malformed,
                               "container holds " + std::string(formatName(c.format())) +
                                   " data, the texture is " + std::string(formatName(texture.format())));
    }
    if (c.width() != texture.width() || c.height() != texture.height()) {
        return Status::failure(ErrorKind::Malformed, "container is " + sizeText(c.width(), c.height()) +
                                                         ", the texture is " +
                                                         sizeText(texture.width(), texture.height()));
    }
    // c refers into container, which has to live until noteUpload() below has read the level 0
    // texels.
    Status uploaded = doUploadCompressed(texture.native_, c);
    // Compressed texels are not read here: such a texture counts as clear.
    noteUpload(texture,
               uploaded && c.format() == TextureFormat::Bgra ? c.level0() : std::span<const uint8_t>());
    return uploaded;
}

}  // namespace rt::gpu
