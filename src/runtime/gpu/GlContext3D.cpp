/*
 * Carries out the work of Context3D as OpenGL ES calls on the current GL context. contextCreated()
 * checks that context, notes what it offers and has resetState() bring GL to a known state, on
 * which the other methods build. Constants gather in CPU arrays and reach a program only in
 * doDrawTriangles(), while bindings, blending and scissor go to GL as they are set. Uploads borrow
 * texture unit 0 and share scratch_ with read-backs. The bindings remembered here are right only
 * while other code leaves them alone or resetState() runs afterwards.
 */
#include "runtime/gpu/GlContext3D.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "runtime/gpu/DxtDecoder.h"
#include "runtime/loop/RunLoop.h"

namespace rt::gpu {

namespace {

// Scratch memory above this is given back after use, so one big read-back or
// decode does not pin its memory for the rest of the run.
constexpr size_t SCRATCH_KEEP = 4u << 20;

GLenum glBlend(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::SourceAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::SourceColor:
            return GL_SRC_COLOR;
        case BlendFactor::OneMinusSourceColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DestinationAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::OneMinusDestinationAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DestinationColor:
            return GL_DST_COLOR;
        case BlendFactor::OneMinusDestinationColor:
            return GL_ONE_MINUS_DST_COLOR;
    }
    // Reached only by a value that no case names, which then counts as One.
    return GL_ONE;
}

// Empties GL's error flags so that a later errorStatus() reports only what came in between. The
// count is bounded because glGetError may keep returning an error when no usable context is
// current, and the loop would then never end.
void drainErrors() {
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

// Reports the first pending GL error and discards the rest, so callers run drainErrors() before
// the calls they want judged. Running out of memory gives OverCap and other errors give Failed. An
// invalid value in doCreateVertexBuffer(), for example, reads "GL error 0x0501 creating a vertex
// buffer".
Status errorStatus(const char* what) {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) return {};
    drainErrors();
    char text[80];
    std::snprintf(text, sizeof text, "GL error 0x%04x %s", unsigned(error), what);
    return Status::failure(error == GL_OUT_OF_MEMORY ? ErrorKind::OverCap : ErrorKind::Failed, text);
}

// Swaps the red and blue bytes of every texel, BGRA <-> RGBA.
void swapRedBlue(uint8_t* texels, size_t count) {
    for (size_t i = 0; i < count; ++i, texels += 4) std::swap(texels[0], texels[2]);
}

// GL counts the closing zero byte in the log length, so the string is made that long and its
// trailing zeros and line ends are then trimmed. No log gives an empty string.
std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(size_t(length > 0 ? length : 0), '\0');
    if (length > 0) glGetShaderInfoLog(shader, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(size_t(length > 0 ? length : 0), '\0');
    if (length > 0) glGetProgramInfoLog(program, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// A compiled shader, or 0 with the driver's log in log.
GLuint compile(GLenum type, std::string_view source, std::string& log) {
    GLuint shader = glCreateShader(type);
    const char* text = source.data();
    // A string_view need not end in a zero byte, so GL gets the length as well.
    GLint length = GLint(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // The log belongs to the shader object and has to be read before that is deleted.
    log = shaderLog(shader);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

// The constructor is private, which rules out make_shared. The object must live in a shared_ptr,
// since requestContext() takes a weak reference to itself.
std::shared_ptr<GlContext3D> GlContext3D::create(GlContext3DOptions options) {
    return std::shared_ptr<GlContext3D>(new GlContext3D(options));
}

// The GPU objects are freed here because virtual calls made from the base destructor would no
// longer reach this class's overrides.
GlContext3D::~GlContext3D() {
    if (ready()) releaseAll(true);
}

// The posted task holds only a weak reference, so a pending request neither keeps the object alive
// nor touches it after its end. If the owner calls contextCreated() before the task runs, ready()
// is already true and the context is not set up a second time.
void GlContext3D::requestContext() {
    std::weak_ptr<Object> self = weak_from_this();
    RunLoop::instance().post(rt::listener([self] {
        auto context = std::static_pointer_cast<GlContext3D>(self.lock());
        if (context && !context->ready()) context->contextCreated();
    }));
}

std::string GlContext3D::driverInfo() const {
    if (!ready()) return "no context";
    return version_ + " (" + renderer_ + ")";
}

void GlContext3D::contextCreated() {
    // A new context announced without a loss still means the old one is gone.
    if (ready()) contextGone(false);
    // GL returns null here when no context is current, which makes this the test for one before
    // anything else is asked of it.
    const GLubyte* version = glGetString(GL_VERSION);
    if (!version) {
        contextFailed("no GL context is current");
        return;
    }
    // epoxy gives the version as ten times major plus minor, so 30 stands for 3.0. Desktop GL is
    // refused whatever its number.
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
        contextFailed(std::string("OpenGL ES 3.0 or later is needed, the context is ") +
                      reinterpret_cast<const char*>(version));
        return;
    }
    version_ = reinterpret_cast<const char*>(version);
    const GLubyte* renderer = glGetString(GL_RENDERER);
    renderer_ = renderer ? reinterpret_cast<const char*>(renderer) : "";

    // The general S3TC extension covers both formats, while the two narrower ones cover one each,
    // so a driver may take DXT1 as it is and still need DXT5 decoded on the CPU.
    const bool s3tc = epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
    dxt1_ = options_.useS3tc && (s3tc || epoxy_has_gl_extension("GL_EXT_texture_compression_dxt1"));
    dxt5_ = options_.useS3tc && (s3tc || epoxy_has_gl_extension("GL_ANGLE_texture_compression_dxt5"));
    bgra_ = options_.useBgraExtension && epoxy_has_gl_extension("GL_EXT_texture_format_BGRA8888");
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    setMaxTextureSize(maxSize > 0 ? maxSize : 0);

    // A vertex array of our own keeps our streams apart from whatever else
    // draws with this GL context.
    vertexArray_ = 0;
    glGenVertexArrays(1, &vertexArray_);
    // GL state is settled before contextReady(), so that whoever starts drawing on that signal
    // finds the defaults in place.
    resetState();
    contextReady();
}

void GlContext3D::contextLost(bool stillCurrent) {
    contextGone(stillCurrent);
}

// Puts GL and the copies of its state kept here back in step, with nothing bound and no blending,
// culling or scissor. It runs for each new context, after the vertex array is made, because that
// is bound first.
void GlContext3D::resetState() {
    glBindVertexArray(vertexArray_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    // Triangles that run clockwise on screen count as front faces, the reverse of GL's default.
    // doSetCulling() relies on this.
    glFrontFace(GL_CW);
    // Rows are packed without padding, whatever alignment other code had set. An offset left over
    // from GL's default of 4 would not matter for four-byte texels, but 1 holds for any row
    // length.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (int s = 0; s < MAX_SAMPLERS; ++s) {
        glActiveTexture(GL_TEXTURE0 + s);
        glBindTexture(GL_TEXTURE_2D, 0);
        // A sampler object left on the unit would override the filtering set on each texture.
        glBindSampler(GLuint(s), 0);
        samplers_[s] = 0;
    }
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(0);
    current_ = nullptr;
    currentProgram_ = 0;
    scissorOn_ = false;
    scissor_.reset();
    drawArea_.reset();
    // Raising both versions makes each program's last received version stale, so the next draw
    // sends the constants again.
    ++vertexVersion_;
    ++fragmentVersion_;
}

void GlContext3D::doConfigureBackBuffer(int width, int height) {
    glViewport(0, 0, width, height);
}

// Makes the store without contents; doUploadVertices() fills it. One data32 unit is four bytes, so
// 100 vertices of 5 units take 2000 bytes. The count is widened before multiplying so that the
// product is not formed in int. On failure the name is deleted and none is handed out.
Result<uint32_t> GlContext3D::doCreateVertexBuffer(int numVertices, int data32PerVertex) {
    drainErrors();
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(numVertices) * data32PerVertex * 4, nullptr, GL_DYNAMIC_DRAW);
    if (Status s = errorStatus("creating a vertex buffer"); !s) {
        glDeleteBuffers(1, &buffer);
        return Result<uint32_t>::failure(s.kind(), s.error());
    }
    return Result<uint32_t>::success(buffer);
}

void GlContext3D::doUploadVertices(uint32_t buffer, size_t byteOffset, std::span<const uint8_t> data) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(byteOffset), GLsizeiptr(data.size()), data.data());
}

// Indices are 16 bits wide, so 300 of them take 600 bytes. This matches GL_UNSIGNED_SHORT in
// doDrawTriangles().
Result<uint32_t> GlContext3D::doCreateIndexBuffer(int numIndices) {
    drainErrors();
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(numIndices) * 2, nullptr, GL_STATIC_DRAW);
    if (Status s = errorStatus("creating an index buffer"); !s) {
        glDeleteBuffers(1, &buffer);
        return Result<uint32_t>::failure(s.kind(), s.error());
    }
    return Result<uint32_t>::success(buffer);
}

// The offset is counted in indices and doubled to bytes: firstIndex 6 writes from byte 12.
void GlContext3D::doUploadIndices(uint32_t buffer, int firstIndex, std::span<const uint16_t> data) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, GLintptr(firstIndex) * 2, GLsizeiptr(data.size_bytes()),
                    data.data());
}

Result<uint32_t> GlContext3D::doCreateProgram() {
    GLuint program = glCreateProgram();
    if (!program) return Result<uint32_t>::failure("GL could not create a program");
    // The entry exists from creation on, so a program that was never uploaded can be selected; its
    // counts of 0 make draws send it no constants.
    programs_[program] = ProgramInfo{};
    return Result<uint32_t>::success(program);
}

// Compiles both shaders before touching the program, so a compile error leaves the program and its
// ProgramInfo as they were. A link error comes later and leaves an empty ProgramInfo. The vertex
// shader has to be deleted by hand when the fragment shader fails.
Status GlContext3D::doUploadProgram(uint32_t program, std::string_view vertexSource,
                                    std::string_view fragmentSource) {
    std::string log;
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vertex) return Status::failure("vertex program: " + log);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fragment) {
        glDeleteShader(vertex);
        return Status::failure("fragment program: " + log);
    }
    GLuint attached[4];
    GLsizei count = 0;
    glGetAttachedShaders(program, 4, &count, attached);
    for (GLsizei i = 0; i < count; ++i) glDetachShader(program, attached[i]);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Ties input va0 to attribute 0, va1 to 1 and so on, which lets doSetVertexBufferAt() use its
    // index directly. GL applies these bindings only at the next link, so they must precede it.
    for (int i = 0; i < MAX_STREAMS; ++i) {
        const std::string name = "va" + std::to_string(i);
        glBindAttribLocation(program, GLuint(i), name.c_str());
    }
    glLinkProgram(program);
    // The linked program keeps what it needs; the shader objects can go.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    ProgramInfo& info = programs_[program];
    // A new link clears the program's uniforms and may move them. Resetting the entry in place
    // sets its versions to 0, below the context's counters that start at 1, so the next draw sends
    // all constants. If this program is selected, current_ still points at the same entry.
    info = ProgramInfo{};
    if (linked != GL_TRUE) return Status::failure("linking the program: " + programLog(program));
    linkInfo(program, info);
    return {};
}

// Finds the constant arrays among the active uniforms and fixes the samplers to their units. A
// program that uses no vc or fc keeps a count of 0, and doDrawTriangles() skips that array.
void GlContext3D::linkInfo(uint32_t program, ProgramInfo& info) {
    GLint uniforms = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniforms);
    for (GLint i = 0; i < uniforms; ++i) {
        char name[64];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(i), sizeof name, nullptr, &size, &type, name);
        if (type != GL_FLOAT_VEC4) continue;
        // Drivers may report an array with or without its "[0]", so both spellings are accepted.
        if (std::strcmp(name, "vc") == 0 || std::strcmp(name, "vc[0]") == 0) {
            info.vcLocation = glGetUniformLocation(program, "vc");
            // The size GL reports can be smaller than the declared array when the high registers
            // are unused. The cap keeps glUniform4fv from reading beyond the register array held
            // here.
            info.vcCount = std::min(size, GLint(MAX_VERTEX_CONSTANTS));
        } else if (std::strcmp(name, "fc") == 0 || std::strcmp(name, "fc[0]") == 0) {
            info.fcLocation = glGetUniformLocation(program, "fc");
            info.fcCount = std::min(size, GLint(MAX_FRAGMENT_CONSTANTS));
        }
    }
    // Samplers are fixed to their units once, at link time.
    glUseProgram(program);
    // Sampler fs0 reads unit 0, fs1 unit 1 and so on. glUniform1i writes to the program in use,
    // which is why this one is selected for the loop and the former one put back after it.
    for (int s = 0; s < MAX_SAMPLERS; ++s) {
        const std::string name = "fs" + std::to_string(s);
        GLint location = glGetUniformLocation(program, name.c_str());
        if (location >= 0) glUniform1i(location, s);
    }
    glUseProgram(currentProgram_);
}

Result<uint32_t> GlContext3D::doCreateTexture(int, int, TextureFormat) {
    // Storage comes with the first upload, when the data says which kind.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    bindForUpload(texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Uploads fill level 0 alone, so the texture is told that it has no further levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    restoreUploadBinding();
    return Result<uint32_t>::success(texture);
}

// Uploads go through unit 0, which is then given back its bound texture.
void GlContext3D::bindForUpload(uint32_t texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Relies on bindForUpload() having left unit 0 active; a switch of unit in between would put the
// texture on the wrong one.
void GlContext3D::restoreUploadBinding() {
    glBindTexture(GL_TEXTURE_2D, samplers_[0]);
}

// Swapping with an empty vector really gives the memory back, which clear() would not. Callers
// must be done with pointers into scratch_.
void GlContext3D::trimScratch() {
    if (scratch_.capacity() > SCRATCH_KEEP) std::vector<uint8_t>().swap(scratch_);
}

Status GlContext3D::doUploadBgra(uint32_t texture, int width, int height, std::span<const uint8_t> bgra) {
    return uploadTexels(texture, width, height, bgra.data());
}

// With the BGRA extension the caller's texels go to GL unchanged. Otherwise red and blue are
// swapped in scratch_, never in the caller's data, and the texels go up as RGBA.
Status GlContext3D::uploadTexels(uint32_t texture, int width, int height, const uint8_t* bgra) {
    const size_t count = size_t(width) * size_t(height);
    const uint8_t* texels = bgra;
    GLint internalFormat = GL_BGRA_EXT;
    GLenum format = GL_BGRA_EXT;
    if (!bgra_) {
        // doUploadCompressed() passes scratch_ itself after decoding. Those texels are swapped
        // where they lie, since assigning a vector from its own range is not allowed.
        if (bgra != scratch_.data()) scratch_.assign(bgra, bgra + count * 4);
        swapRedBlue(scratch_.data(), count);
        texels = scratch_.data();
        internalFormat = GL_RGBA8;
        format = GL_RGBA;
    }
    drainErrors();
    bindForUpload(texture);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, texels);
    Status status = errorStatus("uploading a texture");
    restoreUploadBinding();
    // By now glTexImage2D has copied the texels, so the scratch memory can go.
    trimScratch();
    return status;
}

// Picks one of three ways: plain BGRA containers go straight to uploadTexels(), blocks the driver
// knows go up as they are, and other blocks are decoded first. A 256 x 256 texture decodes to
// 262144 bytes, against 32768 as DXT1.
Status GlContext3D::doUploadCompressed(uint32_t texture, const TextureContainer& c) {
    const int width = c.width(), height = c.height();
    if (c.format() == TextureFormat::Bgra) return uploadTexels(texture, width, height, c.level0().data());
    const bool native = c.format() == TextureFormat::Compressed ? dxt1_ : dxt5_;
    if (!native) {
        scratch_.resize(size_t(width) * size_t(height) * 4);
        DxtDecoder::decode(c.format(), c.level0(), width, height, scratch_);
        return uploadTexels(texture, width, height, scratch_.data());
    }
    const GLenum format = c.format() == TextureFormat::Compressed ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT
                                                                  : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    drainErrors();
    bindForUpload(texture);
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, GLsizei(c.level0().size()),
                           c.level0().data());
    Status status = errorStatus("uploading a compressed texture");
    restoreUploadBinding();
    return status;
}

void GlContext3D::doDispose(Handle3D::Kind kind, uint32_t name) {
    GLuint glName = name;
    switch (kind) {
        case Handle3D::Kind::VertexBuffer:
        case Handle3D::Kind::IndexBuffer:
            glDeleteBuffers(1, &glName);
            break;
        case Handle3D::Kind::Program:
            // GL keeps a deleted program alive while it is in use. Forgetting it here, before its
            // entry is erased, keeps current_ from pointing at freed memory.
            if (currentProgram_ == name) {
                current_ = nullptr;
                currentProgram_ = 0;
            }
            programs_.erase(name);
            glDeleteProgram(glName);
            break;
        case Handle3D::Kind::Texture:
            // Deleting a texture unbinds it from its units in GL, and the copies must follow.
            // Otherwise restoreUploadBinding() would bind a dead name, or a new texture that was
            // given the same one.
            for (uint32_t& bound : samplers_) {
                if (bound == name) bound = 0;
            }
            glDeleteTextures(1, &glName);
            break;
    }
}

// Without deleteObjects the names belong to a context that is gone, and deleting them could hit
// unrelated objects in the current one. They are then only forgotten, and so is the rest of the
// state tied to the old context.
void GlContext3D::doContextGone(bool deleteObjects) {
    if (deleteObjects && vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    vertexArray_ = 0;
    if (deleteObjects && nearestSampler_) glDeleteSamplers(1, &nearestSampler_);
    nearestSampler_ = 0;
    programs_.clear();
    current_ = nullptr;
    currentProgram_ = 0;
    for (uint32_t& bound : samplers_) bound = 0;
    std::vector<uint8_t>().swap(scratch_);
}

void GlContext3D::doSetSamplerFilter(int sampler, SamplerFilter filter) {
    // A sampler object overrides the texture's own filtering while bound.
    if (filter == SamplerFilter::Nearest && !nearestSampler_) {
        glGenSamplers(1, &nearestSampler_);
        glSamplerParameteri(nearestSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(nearestSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(nearestSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(nearestSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Binding 0 removes the sampler object and lets the texture's own linear filtering apply
    // again. One nearest sampler serves all units.
    glBindSampler(GLuint(sampler), filter == SamplerFilter::Nearest ? nearestSampler_ : 0);
}

void GlContext3D::doSetTextureAt(int sampler, uint32_t texture) {
    glActiveTexture(GL_TEXTURE0 + GLenum(sampler));
    glBindTexture(GL_TEXTURE_2D, texture);
    samplers_[sampler] = texture;
}

void GlContext3D::doSetProgram(uint32_t program) {
    glUseProgram(program);
    currentProgram_ = program;
    // References into an unordered_map survive the insertion of other programs, so current_ stays
    // valid until its own entry is erased.
    auto it = programs_.find(program);
    current_ = it == programs_.end() ? nullptr : &it->second;
}

// Only stores the values and raises the version; GL sees them at the next draw, so several calls
// between draws cost one upload. A register is four floats, so register 2 starts at float 8. The
// range must fit the array, as the copy does not check it.
void GlContext3D::doSetConstants(ProgramType type, int firstRegister, std::span<const float> data) {
    if (type == ProgramType::Vertex) {
        std::memcpy(vertexConstants_ + firstRegister * 4, data.data(), data.size_bytes());
        ++vertexVersion_;
    } else {
        std::memcpy(fragmentConstants_ + firstRegister * 4, data.data(), data.size_bytes());
        ++fragmentVersion_;
    }
}

// The attribute remembers the buffer bound at this moment, so later binds for uploads do not
// disturb it. Stride and offset come in units of four bytes: offset 3 starts at byte 12. Bytes4 is
// normalised, so a byte of 255 reaches the program as 1.0, while the other formats pass floats
// unchanged.
void GlContext3D::doSetVertexBufferAt(int index, uint32_t buffer, int data32PerVertex, int bufferOffset,
                                      VertexFormat format) {
    if (!buffer) {
        glDisableVertexAttribArray(GLuint(index));
        return;
    }
    const bool bytes = format == VertexFormat::Bytes4;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glVertexAttribPointer(GLuint(index), bytes ? 4 : vertexFormatSize32(format),
                          bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes ? GL_TRUE : GL_FALSE,
                          data32PerVertex * 4, reinterpret_cast<const void*>(uintptr_t(bufferOffset) * 4));
    glEnableVertexAttribArray(GLuint(index));
}

void GlContext3D::doSetBlendFactors(BlendFactor source, BlendFactor destination) {
    // One and Zero together simply replace the destination, which is what GL does with blending
    // off.
    if (source == BlendFactor::One && destination == BlendFactor::Zero) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(glBlend(source), glBlend(destination));
}

// Front and back follow the clockwise rule set in resetState().
void GlContext3D::doSetCulling(TriangleFace face) {
    if (face == TriangleFace::None) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(face == TriangleFace::Front  ? GL_FRONT
               : face == TriangleFace::Back ? GL_BACK
                                            : GL_FRONT_AND_BACK);
}

void GlContext3D::doSetScissor(std::optional<ScissorRect> rect) {
    scissor_ = rect;
    applyScissor();
}

void GlContext3D::doSetDrawArea(std::optional<ScissorRect> area) {
    drawArea_ = area;
    applyScissor();
}

// Works out GL's box afresh from both rectangles, so either can change or vanish without losing
// the other. With neither set, the test is off.
void GlContext3D::applyScissor() {
    std::optional<ScissorRect> box = scissor_;
    if (drawArea_) {
        if (!box) {
            box = drawArea_;
        } else {
            // A scissor of 100 x 100 at (10, 10) and a draw area of 100 x 60 at (50, 0) leave 60 x
            // 50 at (50, 10). Rectangles that do not meet give a size of 0 rather than a negative
            // one, which GL would refuse, and nothing is drawn.
            const int x0 = std::max(box->x, drawArea_->x), y0 = std::max(box->y, drawArea_->y);
            const int x1 = std::min(box->x + box->width, drawArea_->x + drawArea_->width);
            const int y1 = std::min(box->y + box->height, drawArea_->y + drawArea_->height);
            box = ScissorRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
    }
    scissorOn_ = box.has_value();
    if (!box) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    scissorTo(*box);
}

// With a back buffer 600 high, a rectangle at y 10 and 50 high starts at GL row 540.
void GlContext3D::scissorTo(const ScissorRect& rect) {
    // GL counts rows from the bottom.
    glScissor(rect.x, backBufferHeight() - rect.y - rect.height, rect.width, rect.height);
}

// glClear obeys the scissor test, so the test is changed for the clear and applyScissor() then
// restores the box used for drawing.
void GlContext3D::doClear(float red, float green, float blue, float alpha) {
    // The clear fills the draw area whatever the scissor rectangle.
    if (drawArea_) {
        glEnable(GL_SCISSOR_TEST);
        scissorTo(*drawArea_);
    } else if (scissorOn_) {
        glDisable(GL_SCISSOR_TEST);
    }
    glClearColor(red, green, blue, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    if (drawArea_ || scissorOn_) applyScissor();
}

void GlContext3D::doDrawTriangles(uint32_t indexBuffer, int firstIndex, int numTriangles) {
    if (current_) {
        ProgramInfo& p = *current_;
        // Sends the registers only if they changed since this program last received them.
        // Switching between two programs with unchanged constants therefore sends nothing more
        // once both are up to date.
        if (p.vcCount > 0 && p.vcVersion != vertexVersion_) {
            glUniform4fv(p.vcLocation, p.vcCount, vertexConstants_);
            p.vcVersion = vertexVersion_;
        }
        if (p.fcCount > 0 && p.fcVersion != fragmentVersion_) {
            glUniform4fv(p.fcLocation, p.fcCount, fragmentConstants_);
            p.fcVersion = fragmentVersion_;
        }
    }
    // Index uploads and creation change this binding too, so each draw sets it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    // The last argument is a byte offset into the bound index buffer, not an address: firstIndex 6
    // gives 12.
    glDrawElements(GL_TRIANGLES, numTriangles * 3, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(uintptr_t(firstIndex) * 2));
}

// Without a hook nothing swaps buffers, and the flush only sees to it that the queued commands get
// started.
void GlContext3D::doPresent() {
    if (presentHook_) {
        presentHook_();
    } else {
        glFlush();
    }
}

void GlContext3D::doKeepPresent() {
    if (keepHook_) keepHook_();
}

// Reads RGBA from GL into scratch_, then copies the rows in reverse order and swaps red and blue.
// With 3 rows, output row 0 comes from GL row 2. On failure bgra keeps its former contents.
Status GlContext3D::doReadBackBuffer(std::vector<uint8_t>& bgra) {
    const int width = backBufferWidth(), height = backBufferHeight();
    const size_t rowBytes = size_t(width) * 4;
    scratch_.resize(rowBytes * height);
    drainErrors();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
    Status status = errorStatus("reading the back buffer");
    if (status) {
        bgra.resize(scratch_.size());
        for (int y = 0; y < height; ++y) {
            std::memcpy(bgra.data() + size_t(y) * rowBytes,
                        scratch_.data() + size_t(height - 1 - y) * rowBytes, rowBytes);
        }
        swapRedBlue(bgra.data(), size_t(width) * height);
    }
    trimScratch();
    return status;
}

}  // namespace rt::gpu
