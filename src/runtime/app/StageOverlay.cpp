/*
 * Blends a 2D surface over the current framebuffer through one texture. Areas handed to
 * setSurface() gather in pending_ until draw() uploads them and marks again the squares they
 * touch, so the texture and the square flags describe the same pixels. draw() then turns the flags
 * into scissor boxes and draws one full quad through them. GL objects are made inside draw() on
 * first need, program first and texture second, since the texture's size check and format rely on
 * values read with the program. A SavedState on draw()'s stack restores the GL state on return.
 */
#include "runtime/app/StageOverlay.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "runtime/io/Log.h"

namespace rt {

namespace {

// The quad covers clip space; its texture coordinates put the surface's
// first row at the top of the screen.
const char* const VERTEX_SOURCE = R"(#version 300 es
layout(location = 0) in vec2 corner;
out highp vec2 uv;
void main() {
    uv = vec2(corner.x * 0.5 + 0.5, 0.5 - corner.y * 0.5);
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// The texel goes out unchanged: its colour is already multiplied by its alpha, which the blend
// function set in draw() relies on.
const char* const FRAGMENT_SOURCE = R"(#version 300 es
precision highp float;
uniform sampler2D surface;
in highp vec2 uv;
out vec4 colour;
void main() { colour = texture(surface, uv); })";

// A triangle strip.
constexpr float CORNERS[8] = {-1, -1, 1, -1, -1, 1, 1, 1};

// Every piece of GL state the overlay changes, read before and written back
// after, so the GPU context's bindings survive the overlay's frame.
struct SavedState {
    GLint program = 0, activeTexture = 0, texture = 0, sampler = 0, vertexArray = 0, arrayBuffer = 0;
    GLint unpackBuffer = 0, rowLength = 0, skipPixels = 0, skipRows = 0, alignment = 4;
    GLint blendSrcRgb = 0, blendDstRgb = 0, blendSrcAlpha = 0, blendDstAlpha = 0;
    GLint blendEqRgb = 0, blendEqAlpha = 0;
    GLint viewport[4] = {};
    GLint scissorBox[4] = {};
    GLfloat clearColour[4] = {};
    GLboolean blend = GL_FALSE, scissor = GL_FALSE, cull = GL_FALSE, depth = GL_FALSE;

    // The active unit is read before unit 0 is selected, and the texture and sampler bindings
    // after, because those two queries answer for the active unit. Reversed, the caller's unit
    // would be lost.
    SavedState() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &unpackBuffer);
        glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
        glGetIntegerv(GL_UNPACK_SKIP_PIXELS, &skipPixels);
        glGetIntegerv(GL_UNPACK_SKIP_ROWS, &skipRows);
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &blendEqRgb);
        glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &blendEqAlpha);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
        blend = glIsEnabled(GL_BLEND);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        cull = glIsEnabled(GL_CULL_FACE);
        depth = glIsEnabled(GL_DEPTH_TEST);
    }

    // Runs on every return from draw() past the size check, failures included. Unit 0 gets its
    // texture and sampler back first, and only then is the caller's active unit selected again;
    // the other way round, the bindings would land on the caller's unit.
    ~SavedState() {
        glUseProgram(GLuint(program));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, GLuint(texture));
        glBindSampler(0, GLuint(sampler));
        glActiveTexture(GLenum(activeTexture));
        glBindVertexArray(GLuint(vertexArray));
        glBindBuffer(GL_ARRAY_BUFFER, GLuint(arrayBuffer));
        glBindBuffer(GL_PIXEL_UNPACK_BUFFER, GLuint(unpackBuffer));
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, skipPixels);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, skipRows);
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
        glBlendFuncSeparate(GLenum(blendSrcRgb), GLenum(blendDstRgb), GLenum(blendSrcAlpha),
                            GLenum(blendDstAlpha));
        glBlendEquationSeparate(GLenum(blendEqRgb), GLenum(blendEqAlpha));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
        glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
        enable(GL_BLEND, blend);
        enable(GL_SCISSOR_TEST, scissor);
        enable(GL_CULL_FACE, cull);
        enable(GL_DEPTH_TEST, depth);
    }

    static void enable(GLenum capability, GLboolean on) {
        if (on) {
            glEnable(capability);
        } else {
            glDisable(capability);
        }
    }
};

// Returns 0 on failure, with the driver's message logged. The message is read before the shader is
// deleted, as it goes with the shader.
GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // Zeroed and filled to at most 511 characters, so the text ends in a null even if the driver
    // writes nothing.
    char text[512] = {};
    glGetShaderInfoLog(shader, sizeof text - 1, nullptr, text);
    log("window", std::string("the stage layer's shader does not compile: ") + text);
    glDeleteShader(shader);
    return 0;
}

// The fragment shader is compiled only when the vertex shader was, so one zero check on fragment
// covers both failures. The caller owns the program returned; 0 means nothing was left behind.
GLuint link() {
    GLuint vertex = compile(GL_VERTEX_SHADER, VERTEX_SOURCE);
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, FRAGMENT_SOURCE) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Flagged for deletion; they go with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        log("window", "the stage layer's program does not link");
        glDeleteProgram(program);
        return 0;
    }
    // glUniform1i writes to the program in use, hence the call before it. The value stays with the
    // program, so unit 0 is set once here and not per frame. The program is left in use; draw()'s
    // SavedState puts the former one back.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "surface"), 0);
    return program;
}

}  // namespace

// Keeps the view, not a copy of the pixels. Changes add up over several calls without a draw()
// between them, so a skipped frame loses none of them.
void StageOverlay::setSurface(const SurfaceView& surface, const std::optional<PixelAreas>& changed) {
    if (surface.empty()) {
        clearSurface();
        return;
    }
    // After clearSurface() the kept size is 0x0, so the next surface counts as resized and is
    // uploaded whole, whatever changed says.
    const bool resized = surface.width != surface_.width || surface.height != surface_.height;
    surface_ = surface;
    const PixelRect all{0, 0, surface.width, surface.height};
    if (resized || !changed) {
        pending_.clear();
        pending_.add(all);
        return;
    }
    // Clipped to the surface, because upload() computes its source address from the area without a
    // check and would read outside the pixels.
    for (const PixelRect& area : *changed) pending_.add(area.intersection(all));
}

void StageOverlay::clearSurface() {
    surface_ = {};
    pending_.clear();
}

// The order matters: state is saved before anything is touched, the clear happens under the
// scissor and before the early return for no surface, and uploads finish before the quad is drawn.
bool StageOverlay::draw(int width, int height, bool clearFirst, std::optional<PixelRect> area) {
    if (width < 1 || height < 1) return false;
    SavedState saved;
    if (area) {
        // Nothing to lay counts as success. The pending areas stay for a later draw().
        if (area->empty()) return true;
        glEnable(GL_SCISSOR_TEST);
        // GL counts rows from the bottom.
        glScissor(area->x, height - area->y - area->height, area->width, area->height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box, so with an area only that part turns black and the rest of
    // the kept picture survives.
    if (clearFirst) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (surface_.empty()) return true;
    // ensureObjects() comes first because it reads maxTextureSize_ and bgra_, which
    // ensureTexture() uses. Both precede the loop below, as a new texture replaces pending_ with
    // the whole surface.
    if (!ensureObjects() || !ensureTexture()) return false;
    // All pending areas are uploaded, also those outside area, so pending_ can be emptied even
    // when only part of the framebuffer is laid.
    for (const PixelRect& changed : pending_) {
        upload(changed);
        markTiles(changed);
    }
    pending_.clear();
    glUseProgram(names_.program);
    // A sampler object bound to the unit would override the texture's own filter and wrap
    // settings.
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, names_.texture);
    glBindVertexArray(names_.vertexArray);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // The source is added as it is, being premultiplied. A half-transparent white texel of 128,
    // 128, 128, 128 over a scene value of 100 gives 128 + 100 * 127 / 255, about 178.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A surface stretched over another size has no squares of the
    // framebuffer's; it is laid whole, filtered. One of the framebuffer's
    // size is laid texel for pixel, each pixel sampling its texel's centre,
    // where the nearest texel is what linear filtering gives, and cheaper.
    const bool stretched = surface_.width != width || surface_.height != height;
    const GLint filter = stretched ? GL_LINEAR : GL_NEAREST;
    // The filter belongs to the texture and lasts between frames, so it is set only when it
    // differs; filter_ mirrors it.
    if (filter != filter_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        filter_ = filter;
    }
    if (stretched) {
        // The scissor set at the top still holds, so one quad covers area or the whole
        // framebuffer. The count is clipped to the framebuffer to match.
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        pixelsLaid_ += uint64_t(
            (area ? *area : PixelRect{0, 0, width, height}).intersection({0, 0, width, height}).area());
        return true;
    }
    const PixelRect within = area ? *area : PixelRect{0, 0, width, height};
    Parts parts;
    // Too many pieces: the area whole is cheaper than the calls.
    const bool apart = layerParts(within, parts);
    // The squares may reach past the surface, as their number is rounded up: a width of 100 gives
    // 7 squares, or 112 pixels.
    const PixelRect whole = within.intersection({0, 0, tileColumns_ * TILE, tileRows_ * TILE});
    // Needed even without an area, where the scissor was turned off above. If no square is drawn,
    // apart is true with no parts, and the loop lays nothing.
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& part : apart ? std::span<const PixelRect>(parts.begin(), parts.end())
                                       : std::span<const PixelRect>(&whole, 1)) {
        // The scissor does the cutting while the quad stays full size, so texture coordinates are
        // the same for every part. The parts must not overlap: a translucent texel blended twice
        // would come out too strong.
        glScissor(part.x, height - part.y - part.height, part.width, part.height);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        pixelsLaid_ += uint64_t(part.area());
    }
    return true;
}

// On false, parts may hold only some of the pieces and must not be used. An area outside the
// squares gives true with no parts.
bool StageOverlay::layerParts(const PixelRect& area, Parts& parts) const {
    parts.clear();
    const PixelRect inside = area.intersection({0, 0, tileColumns_ * TILE, tileRows_ * TILE});
    if (inside.empty()) return true;
    // The last column and row are inclusive, hence the minus one. With x 20 and width 30, right()
    // is 50 and the columns run from 20 / 16 = 1 to 49 / 16 = 3.
    const int c0 = inside.x / TILE, c1 = (inside.right() - 1) / TILE;
    const int r0 = inside.y / TILE, r1 = (inside.bottom() - 1) / TILE;
    // Each row of squares is a band: its runs of drawn squares, lengthening
    // the parts of the row above that have the same edges.
    std::array<Parts::Span, MAX_PARTS> runs{};
    for (int r = r0; r <= r1; ++r) {
        size_t count = 0;
        for (int c = c0; c <= c1; ++c) {
            if (!tileDrawn(c, r)) continue;
            int end = c;
            while (end < c1 && tileDrawn(end + 1, r)) ++end;
            if (count == runs.size()) return false;
            // Outer squares are cut to the area. In that example, if squares 1 and 2 are drawn and
            // 3 is not, the run goes from max(16, 20) = 20 to min(48, 50) = 48.
            runs[count++] = {std::max(c * TILE, inside.x), std::min((end + 1) * TILE, inside.right())};
            c = end;
        }
        const int top = std::max(r * TILE, inside.y), bottom = std::min((r + 1) * TILE, inside.bottom());
        if (!parts.addBand(top, bottom, std::span<const Parts::Span>(runs.data(), count))) return false;
    }
    return true;
}

// Squares outside the grid hold nothing, which lets tileDrawn() ask for neighbours at -1 or past
// the end. Before the first texture the grid is 0x0 and the answer is false throughout.
bool StageOverlay::tileHoldsTexels(int column, int row) const {
    if (column < 0 || row < 0 || column >= tileColumns_ || row >= tileRows_) return false;
    return tiles_[size_t(row) * size_t(tileColumns_) + size_t(column)] != 0;
}

// Looks at the 3x3 block around the square. One marked square in the middle of the grid therefore
// has 9 drawn, 48x48 pixels.
bool StageOverlay::tileDrawn(int column, int row) const {
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c)
            if (tileHoldsTexels(c, r)) return true;
    return false;
}

// Reads the surface and not the texture, so it must run while the pixels handed to setSurface()
// are still valid.
void StageOverlay::markTiles(const PixelRect& area) {
    const PixelRect inside = area.intersection({0, 0, surface_.width, surface_.height});
    if (inside.empty() || tiles_.empty()) return;
    for (int r = inside.y / TILE; r <= (inside.bottom() - 1) / TILE && r < tileRows_; ++r) {
        for (int c = inside.x / TILE; c <= (inside.right() - 1) / TILE && c < tileColumns_; ++c) {
            // The whole square, as the rest of it may hold texels too.
            const PixelRect square = PixelRect{c * TILE, r * TILE, TILE, TILE}.intersection(
                {0, 0, surface_.width, surface_.height});
            // The scan ends at the first row with a nonzero byte; only a clear square is read to
            // its end.
            bool texels = false;
            for (int y = square.y; y < square.bottom() && !texels; ++y) {
                const uint8_t* row =
                    surface_.data + size_t(y) * size_t(surface_.stride) + size_t(square.x) * 4;
                // Premultiplied: a clear texel is all zero bytes.
                texels = std::any_of(row, row + size_t(square.width) * 4, [](uint8_t b) { return b != 0; });
            }
            // Written in both cases, so a square whose last texel was erased loses its mark and is
            // no longer drawn.
            tiles_[size_t(r) * size_t(tileColumns_) + size_t(c)] = texels ? 1 : 0;
        }
    }
}

// Runs once per context, as release() zeroes the program name. The bindings it changes are put
// back by draw()'s SavedState.
bool StageOverlay::ensureObjects() {
    if (names_.program) return true;
    // A driver that refused the program once refuses it every frame.
    if (programFailed_) return false;
    names_.program = link();
    if (!names_.program) {
        programFailed_ = true;
        return false;
    }
    glGenVertexArrays(1, &names_.vertexArray);
    // Bound before the attribute is set up, because the vertex array records the attribute's
    // layout and the buffer bound at that moment. draw() then needs to bind only the vertex array.
    glBindVertexArray(names_.vertexArray);
    glGenBuffers(1, &names_.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, names_.buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof CORNERS, CORNERS, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    bgra_ = epoxy_has_gl_extension("GL_EXT_texture_format_BGRA8888");
    return true;
}

// A change of size gives the same texture name new storage and rebuilds the square flags with it,
// as both must fit the surface.
bool StageOverlay::ensureTexture() {
    if (names_.texture && textureWidth_ == surface_.width && textureHeight_ == surface_.height) return true;
    if (surface_.width > maxTextureSize_ || surface_.height > maxTextureSize_) {
        // Logged once, not every frame; the flag is cleared when a surface fits again. The old
        // texture and its flags are left untouched.
        if (!tooLarge_) {
            log("window", "the stage is " + std::to_string(surface_.width) + "x" +
                              std::to_string(surface_.height) +
                              ", larger than the driver's textures; the 2D layer is not shown");
        }
        tooLarge_ = true;
        return false;
    }
    tooLarge_ = false;
    if (!names_.texture) glGenTextures(1, &names_.texture);
    glBindTexture(GL_TEXTURE_2D, names_.texture);
    // The bytes are B, G, R, A: uploaded as they are, into a texture of
    // that order where the driver has one (the software driver's own, which
    // it samples cheapest), else read back in order by the sampler; either
    // way no pass over the pixels swaps them.
    const GLenum format = bgra_ ? GL_BGRA_EXT : GL_RGBA;
    // Only allocates: the contents are undefined until the full upload queued at the end of this
    // method.
    glTexImage2D(GL_TEXTURE_2D, 0, bgra_ ? GL_BGRA_EXT : GL_RGBA8, surface_.width, surface_.height, 0, format,
                 GL_UNSIGNED_BYTE, nullptr);
    filter_ = GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (!bgra_) {
        // Without a B, G, R, A format the blue byte lands in the red channel. An opaque red texel,
        // bytes 0, 0, 255, 255, is stored as blue 255, and the swizzle makes the sampler return it
        // as red.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    }
    textureWidth_ = surface_.width;
    textureHeight_ = surface_.height;
    // Rounded up so that a partial square at the edge has a flag too: (100 + 15) / 16 = 7, the
    // last one 4 pixels wide.
    tileColumns_ = (surface_.width + TILE - 1) / TILE;
    tileRows_ = (surface_.height + TILE - 1) / TILE;
    // No square is marked until markTiles() has read the surface, which the whole-surface area
    // queued below brings about in the same draw().
    tiles_.assign(size_t(tileColumns_) * size_t(tileRows_), 0);
    pending_.clear();
    pending_.add({0, 0, surface_.width, surface_.height});
    return true;
}

// area must lie inside the surface; setSurface() and ensureTexture() see to that.
void StageOverlay::upload(const PixelRect& area) {
    glBindTexture(GL_TEXTURE_2D, names_.texture);
    // With a buffer bound here, GL would take the pointer below as an offset into it.
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL wants the row length in pixels. SurfaceView::empty() rejects strides that are not a
    // multiple of 4, so the division is exact.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface_.stride / 4);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    // Points straight at the area's first pixel, which is why both skips are zero. With a stride
    // of 416, the area at (10, 2) starts at 2 * 416 + 10 * 4 = 872.
    const uint8_t* first = surface_.data + size_t(area.y) * size_t(surface_.stride) + size_t(area.x) * 4;
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, bgra_ ? GL_BGRA_EXT : GL_RGBA,
                    GL_UNSIGNED_BYTE, first);
    ++uploads_;
    uploadedPixels_ += uint64_t(area.width) * uint64_t(area.height);
}

// With stillCurrent false the names are only forgotten: the context is not there to delete from,
// and in another one the same numbers could name other objects.
void StageOverlay::release(bool stillCurrent) {
    if (stillCurrent) {
        if (names_.texture) glDeleteTextures(1, &names_.texture);
        if (names_.buffer) glDeleteBuffers(1, &names_.buffer);
        if (names_.vertexArray) glDeleteVertexArrays(1, &names_.vertexArray);
        if (names_.program) glDeleteProgram(names_.program);
    }
    // Zero names make the next draw() build the objects again, and a new context gets its own try
    // at the program even if the last one refused it.
    names_ = {};
    textureWidth_ = textureHeight_ = 0;
    programFailed_ = false;
    // The next context starts with an empty texture.
    pending_.clear();
    if (!surface_.empty()) pending_.add({0, 0, surface_.width, surface_.height});
}

}  // namespace rt
