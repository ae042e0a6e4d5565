/*
 * Stands in for a GPU by turning the calls it receives into lines of text. Objects are only
 * numbers: newName issues one, the set names_ holds it while it lives, and doDispose or
 * doContextGone takes it out. There are no pixels either, apart from the last clear colour, which
 * doReadBackBuffer repeats over the configured size. Tests compare the lines as text, so their
 * wording, spacing and number format are part of the behaviour.
 */
#include "runtime/gpu/RecordingContext3D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/loop/RunLoop.h"

namespace rt::gpu {

namespace {

// %g keeps six significant digits and drops trailing zeros, so the float 0.1, a little more than
// 0.1 once widened to double, still prints as "0.1", and 1.0 prints as "1". Values that differ
// only beyond the sixth digit give the same text.
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Zero stands for no object. newName starts at 1, so a first object does not read as "none".
std::string name(uint32_t n) {
    return n ? std::to_string(n) : "none";
}

const char* kindName(Handle3D::Kind kind) {
    switch (kind) {
        case Handle3D::Kind::VertexBuffer:
            return "vertexBuffer";
        case Handle3D::Kind::IndexBuffer:
            return "indexBuffer";
        case Handle3D::Kind::Program:
            return "program";
        case Handle3D::Kind::Texture:
            return "texture";
    }
    return "?";
}

// The table is indexed by the enumerator's value with no check, so its order has to follow
// BlendFactor, and a new factor needs its entry at the same place here. The two tables below
// depend on their enums in the same way.
const char* blendName(BlendFactor f) {
    static const char* const names[] = {"zero",
                                        "one",
                                        "sourceAlpha",
                                        "oneMinusSourceAlpha",
                                        "sourceColor",
                                        "oneMinusSourceColor",
                                        "destinationAlpha",
                                        "oneMinusDestinationAlpha",
                                        "destinationColor",
                                        "oneMinusDestinationColor"};
    return names[size_t(f)];
}

const char* faceName(TriangleFace f) {
    static const char* const names[] = {"none", "front", "back", "frontAndBack"};
    return names[size_t(f)];
}

const char* vertexFormatName(VertexFormat f) {
    static const char* const names[] = {"float1", "float2", "float3", "float4", "bytes4"};
    return names[size_t(f)];
}

uint8_t unorm(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

std::shared_ptr<RecordingContext3D> RecordingContext3D::create() {
    return std::shared_ptr<RecordingContext3D>(new RecordingContext3D());
}

RecordingContext3D::~RecordingContext3D() {
    // Done here and not left to the base destructor: by then this class's overrides are gone, and
    // a virtual call would no longer reach them.
    if (ready()) releaseAll(true);
}

void RecordingContext3D::requestContext() {
    // The posted task holds only a weak pointer, so a request does not keep the context alive, and
    // one that is destroyed before the next turn is skipped.
    std::weak_ptr<Object> self = weak_from_this();
    RunLoop::instance().post(rt::listener([self] {
        auto context = std::static_pointer_cast<RecordingContext3D>(self.lock());
        // Asked again when the task runs, since createContext() or an earlier request may have
        // made the context ready in the meantime.
        if (context && !context->ready()) context->createContext();
    }));
}

void RecordingContext3D::createContext() {
    contextReady();
}
void RecordingContext3D::loseContext() {
    contextGone(false);
}
void RecordingContext3D::failContext(const std::string& message) {
    contextFailed(message);
}

uint32_t RecordingContext3D::newName() {
    // Counted up before use, so the first name is 1 and 0 stays free to mean no object.
    names_.insert(++lastName_);
    return lastName_;
}

void RecordingContext3D::doConfigureBackBuffer(int width, int height) {
    // The size is kept as well as written, because doReadBackBuffer sizes its result from it.
    width_ = width;
    height_ = height;
    record("configureBackBuffer " + std::to_string(width) + "x" + std::to_string(height));
}

Result<uint32_t> RecordingContext3D::doCreateVertexBuffer(int numVertices, int data32PerVertex) {
    uint32_t n = newName();
    record("createVertexBuffer " + name(n) + " " + std::to_string(numVertices) + "x" +
           std::to_string(data32PerVertex));
    return Result<uint32_t>::success(n);
}

void RecordingContext3D::doUploadVertices(uint32_t buffer, size_t byteOffset, std::span<const uint8_t> data) {
    record("uploadVertices " + name(buffer) + " at " + std::to_string(byteOffset) + " " +
           std::to_string(data.size()) + " bytes");
}

Result<uint32_t> RecordingContext3D::doCreateIndexBuffer(int numIndices) {
    uint32_t n = newName();
    record("createIndexBuffer " + name(n) + " " + std::to_string(numIndices));
    return Result<uint32_t>::success(n);
}

void RecordingContext3D::doUploadIndices(uint32_t buffer, int firstIndex, std::span<const uint16_t> data) {
    record("uploadIndices " + name(buffer) + " at " + std::to_string(firstIndex) + " " +
           std::to_string(data.size()));
}

Result<uint32_t> RecordingContext3D::doCreateProgram() {
    uint32_t n = newName();
    record("createProgram " + name(n));
    return Result<uint32_t>::success(n);
}

Status RecordingContext3D::doUploadProgram(uint32_t program, std::string_view, std::string_view) {
    // A log left by failNextProgram() is used up by one upload: that upload fails and writes no
    // line, and the next one succeeds. An empty log arms nothing, as empty is also the resting
    // state.
    if (!compileError_.empty()) {
        std::string log = std::move(compileError_);
        // A moved-from string may hold anything, so it is cleared to make sure the next upload
        // does not fail too.
        compileError_.clear();
        return Status::failure(log);
    }
    record("uploadProgram " + name(program));
    return {};
}

Result<uint32_t> RecordingContext3D::doCreateTexture(int width, int height, TextureFormat format) {
    uint32_t n = newName();
    record("createTexture " + name(n) + " " + std::to_string(width) + "x" + std::to_string(height) + " " +
           std::string(formatName(format)));
    return Result<uint32_t>::success(n);
}

Status RecordingContext3D::doUploadBgra(uint32_t texture, int width, int height, std::span<const uint8_t>) {
    record("uploadBgra " + name(texture) + " " + std::to_string(width) + "x" + std::to_string(height));
    return {};
}

Status RecordingContext3D::doUploadCompressed(uint32_t texture, const TextureContainer& c) {
    record("uploadCompressed " + name(texture) + " " + std::to_string(c.width()) + "x" +
           std::to_string(c.height()) + " " + std::string(formatName(c.format())));
    return {};
}

void RecordingContext3D::doDispose(Handle3D::Kind kind, uint32_t n) {
    names_.erase(n);
    record(std::string("dispose ") + kindName(kind) + " " + name(n));
}

// Writes no line and leaves lastName_ alone, so numbering goes on in the next context: if 1 to 3
// were made before the loss, the next object is 4.
void RecordingContext3D::doContextGone(bool) {
    // A lost context takes its objects with it.
    names_.clear();
}

void RecordingContext3D::doSetTextureAt(int sampler, uint32_t texture) {
    record("setTextureAt " + std::to_string(sampler) + " " + name(texture));
}

void RecordingContext3D::doSetProgram(uint32_t program) {
    record("setProgram " + name(program));
}

// The values follow the first register as one flat list, without marks between registers: 0.5, 0,
// 0, 1 for vertex register 4 gives "setConstants vertex 4 [0.5 0 0 1]".
void RecordingContext3D::doSetConstants(ProgramType type, int firstRegister, std::span<const float> data) {
    std::string line = std::string("setConstants ") +
                       (type == ProgramType::Vertex ? "vertex " : "fragment ") +
                       std::to_string(firstRegister) + " [";
    for (size_t i = 0; i < data.size(); ++i) line += (i ? " " : "") + number(data[i]);
    record(line + "]");
}

void RecordingContext3D::doSetVertexBufferAt(int index, uint32_t buffer, int, int bufferOffset,
                                             VertexFormat format) {
    // Buffer 0 unbinds the stream; its offset and format mean nothing then and stay out of the
    // line.
    if (!buffer) {
        record("setVertexBufferAt " + std::to_string(index) + " none");
        return;
    }
    record("setVertexBufferAt " + std::to_string(index) + " " + name(buffer) + " " +
           std::to_string(bufferOffset) + " " + vertexFormatName(format));
}

void RecordingContext3D::doSetBlendFactors(BlendFactor source, BlendFactor destination) {
    record(std::string("setBlendFactors ") + blendName(source) + " " + blendName(destination));
}

void RecordingContext3D::doSetCulling(TriangleFace face) {
    record(std::string("setCulling ") + faceName(face));
}

void RecordingContext3D::doSetScissor(std::optional<ScissorRect> rect) {
    if (!rect) {
        record("setScissorRectangle none");
        return;
    }
    record("setScissorRectangle " + std::to_string(rect->x) + " " + std::to_string(rect->y) + " " +
           std::to_string(rect->width) + " " + std::to_string(rect->height));
}

void RecordingContext3D::doClear(float red, float green, float blue, float alpha) {
    // Stored in BGRA order, the order doReadBackBuffer returns, so an opaque red clear is kept as
    // 0, 0, 255, 255. The line below has the channels as red, green, blue, alpha and shows the
    // values before clamping.
    clearTexel_ = {unorm(blue), unorm(green), unorm(red), unorm(alpha)};
    record("clear " + number(red) + " " + number(green) + " " + number(blue) + " " + number(alpha));
}

void RecordingContext3D::doDrawTriangles(uint32_t indexBuffer, int firstIndex, int numTriangles) {
    record("drawTriangles " + name(indexBuffer) + " " + std::to_string(firstIndex) + " " +
           std::to_string(numTriangles));
}

void RecordingContext3D::doPresent() {
    record("present");
}

void RecordingContext3D::doKeepPresent() {
    record("keepPresent");
}

Status RecordingContext3D::doReadBackBuffer(std::vector<uint8_t>& bgra) {
    // Draws leave no trace in the result: a 2x2 back buffer gives 16 bytes, the same four
    // repeated. Before any clear that texel is opaque black, and before a size is configured the
    // result is empty.
    bgra.resize(size_t(width_) * height_ * 4);
    for (size_t i = 0; i < bgra.size(); i += 4)
        std::copy(clearTexel_.begin(), clearTexel_.end(), bgra.begin() + i);
    record("readBackBuffer");
    return {};
}

}  // namespace rt::gpu
