/*
 * Draws textured quads through GlContext3D on an offscreen GL context and compares the pixels read
 * back with ones computed on the CPU. The fixture provides the GL context and start() announces it
 * to a new GlContext3D. A Scene then creates the buffers, programs and textures, and its draw()
 * clears, draws eight slots, reads the pixels and presents. The expected picture comes from the
 * same texel functions that fill the textures, so the two must be changed together. Further tests
 * lose and replace the context, switch the driver's texture formats off, and check scissor,
 * culling and error reports.
 */
#include "runtime/gpu/GlContext3D.h"

#include <epoxy/gl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "DxtBlocks.h"
#include "runtime/gpu/OffscreenGl.h"
#include "runtime/gpu/TextureContainer.h"
#include "runtime/loop/RunLoop.h"
#include "support/GlDriverLeaks.h"

// Real drawing on GL ES 3 (Mesa's llvmpipe on SDL's offscreen driver in CI):
// textured quads in every format, plain, tinted and blended, read back and
// compared with pixels the test computes from what it uploaded.
namespace rt::gpu {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr int W = 64, H = 32;  // back buffer
// The back buffer holds exactly 4 x 2 slots of this side, so each texel of a slot falls on one
// pixel and filtering cannot blur the comparison.
constexpr int T = 16;          // texture side; one slot of the scene
constexpr float CLEAR[4] = {0.2f, 0.4f, 0.6f, 1.0f};

// Each vc entry is one row of the matrix, applied by a dot product. The position arrives as three
// floats and GL fills in w = 1, which lets the fourth column move the quad. The numbers in the
// input names match the indices the scene passes when it sets buffers, constants and textures.
const char* const VERTEX = R"(#version 300 es
in vec4 va0;
in vec2 va1;
uniform vec4 vc[4];
out vec2 uv;
void main() {
    gl_Position = vec4(dot(vc[0], va0), dot(vc[1], va0), dot(vc[2], va0), dot(vc[3], va0));
    uv = va1;
})";

const char* const PLAIN = R"(#version 300 es
precision mediump float;
uniform sampler2D fs0;
in vec2 uv;
out vec4 colour;
void main() { colour = texture(fs0, uv); })";

const char* const TINTED = R"(#version 300 es
precision mediump float;
uniform sampler2D fs0;
uniform vec4 fc[1];
in vec2 uv;
out vec4 colour;
void main() { colour = texture(fs0, uv) * fc[0]; })";

struct Rgba {
    int r, g, b, a;
};

// --- Texture contents, each with the texel the test expects of it. ---

Rgba bgraTexel(bool alpha, int x, int y) {
    // The values differ along x and y, so swapped or mirrored axes show up. For sides up to 16 all
    // of them fit a byte: red is 75 at least, and blue and green are 240 at most. At x = 16 blue
    // would be 256 and wrap to 0.
    return {255 - x * 8 - y * 4, y * 16, x * 16, alpha ? (x + y) * 8 : 255};
}

std::vector<uint8_t> bgraTexels(bool alpha, int side = T) {
    std::vector<uint8_t> out;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Rgba t = bgraTexel(alpha, x, y);
            // Uploads take blue first, while Rgba names its members in the usual order, so the
            // channels are reordered here.
            out.insert(out.end(), {uint8_t(t.b), uint8_t(t.g), uint8_t(t.r), uint8_t(t.a)});
        }
    }
    return out;
}

// Endpoints with every channel 0 or full, so the interpolated colours are
// exact thirds (85, 170) with no rounding to argue about; c0 > c1 always.
constexpr uint16_t HIGH[4] = {0xFFFF, 0xFFE0, 0xF81F, 0xF800};
// The smallest high endpoint, 0xF800, is above the largest low one, 0x07FF, which keeps every DXT1
// block in its four-colour mode.
constexpr uint16_t LOW[4] = {0x0000, 0x001F, 0x07E0, 0x07FF};

Rgba from565(uint16_t c) {
    // Takes any non-zero channel as 255, which is right only for endpoints whose channels are
    // empty or full, like the ones above.
    return {(c >> 11) ? 255 : 0, ((c >> 5) & 63) ? 255 : 0, (c & 31) ? 255 : 0, 255};
}

int blockOf(int x, int y) {
    // Blocks are numbered along the rows, four to a row. Pixel (5, 9) is in block 2 * 4 + 1 = 9
    // and is texel 1 * 4 + 1 = 5 of it.
    return (y / 4) * (T / 4) + x / 4;
}
int texelOf(int x, int y) {
    return (y % 4) * 4 + x % 4;
}

test::Indices colourIndices(int block) {
    test::Indices indices;
    // The shift by the block number gives neighbouring blocks different patterns, so blocks in the
    // wrong place are noticed.
    for (int i = 0; i < 16; ++i) indices[i] = (i + block) % 4;
    return indices;
}

test::Indices alphaIndices(int block) {
    test::Indices indices;
    // A step of 3 has no common factor with 8, so the indices 0, 3, 6, 1, 4, 7, 2, 5 reach all
    // eight alpha values within each block.
    for (int i = 0; i < 16; ++i) indices[i] = (i * 3 + block) % 8;
    return indices;
}

std::vector<uint8_t> dxtBlocks(TextureFormat format) {
    std::vector<uint8_t> out;
    for (int block = 0; block < (T / 4) * (T / 4); ++block) {
        // The low part of the block number picks the high endpoint and the upper part the low one,
        // so the sixteen blocks use all sixteen pairs.
        uint16_t c0 = HIGH[block % 4], c1 = LOW[(block / 4) % 4];
        std::vector<uint8_t> b =
            format == TextureFormat::Compressed
                ? test::dxt1Block(c0, c1, colourIndices(block))
                : test::dxt5Block(224, 0, alphaIndices(block), c0, c1, colourIndices(block));
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

Rgba dxtTexel(TextureFormat format, int x, int y) {
    // Computes the colour from the endpoints and indices without any decoder. For pixel (5, 9),
    // block 9 has the endpoints 0xFFE0 and 0x07E0, and texel 5 has index (5 + 9) % 4 = 2. Two
    // parts of the first and one of the second give red 170, green 255, blue 0. Its alpha index is
    // (15 + 9) % 8 = 0, which is 224.
    const int block = blockOf(x, y), i = texelOf(x, y);
    Rgba a = from565(HIGH[block % 4]), b = from565(LOW[(block / 4) % 4]);
    auto mix = [](Rgba p, Rgba q, int wp, int wq) {
        return Rgba{(p.r * wp + q.r * wq) / 3, (p.g * wp + q.g * wq) / 3, (p.b * wp + q.b * wq) / 3, 255};
    };
    const Rgba palette[4] = {a, b, mix(a, b, 2, 1), mix(a, b, 1, 2)};
    Rgba t = palette[colourIndices(block)[i]];
    if (format == TextureFormat::CompressedAlpha) {
        // The eight-value palette for the endpoints 224 and 0 that dxtBlocks() writes. It has to
        // change along with them.
        const int alphas[8] = {224, 0, 192, 160, 128, 96, 64, 32};
        t.a = alphas[alphaIndices(block)[i]];
    }
    return t;
}

// --- The scene: eight 16 x 16 slots, four to a row. ---

struct Slot {
    // The values also index Scene::textures, so that array needs one entry per enumerator.
    enum Texture { Bgra, BgraAlpha, Dxt1, Dxt5 } texture;
    std::array<float, 4> tint;  // all 1: the plain program
    bool mirrored = false;
};

const Slot SLOTS[8] = {
    {Slot::Bgra, {1, 1, 1, 1}},       {Slot::Bgra, {0.5f, 1, 0.25f, 1}}, {Slot::Dxt1, {1, 1, 1, 1}},
    {Slot::Dxt1, {1, 0.5f, 0.5f, 1}}, {Slot::Dxt5, {1, 1, 1, 1}},        {Slot::Dxt5, {0.5f, 0.5f, 1, 0.5f}},
    {Slot::BgraAlpha, {1, 1, 1, 1}},  {Slot::Bgra, {1, 1, 1, 1}, true},
};

Rgba slotTexel(const Slot& slot, int x, int y) {
    // Mirroring swaps left and right within the slot: column 0 shows texel 15.
    if (slot.mirrored) x = T - 1 - x;
    switch (slot.texture) {
        case Slot::Bgra:
            return bgraTexel(false, x, y);
        case Slot::BgraAlpha:
            return bgraTexel(true, x, y);
        case Slot::Dxt1:
            return dxtTexel(TextureFormat::Compressed, x, y);
        case Slot::Dxt5:
            return dxtTexel(TextureFormat::CompressedAlpha, x, y);
    }
    return {};
}

// The pixels the scene must produce: tint, then source-alpha blending over
// the clear colour, in BGRA rows from the top.
std::vector<uint8_t> expectedScene() {
    std::vector<uint8_t> out(size_t(W) * H * 4);
    for (int py = 0; py < H; ++py) {
        for (int px = 0; px < W; ++px) {
            const Slot& slot = SLOTS[(py / T) * 4 + px / T];
            Rgba t = slotTexel(slot, px % T, py % T);
            double src[4] = {t.r / 255.0 * slot.tint[0], t.g / 255.0 * slot.tint[1],
                             t.b / 255.0 * slot.tint[2], t.a / 255.0 * slot.tint[3]};
            double a = src[3];
            // The same factors apply to alpha, so the stored alpha is a * a + 1 * (1 - a). A texel
            // alpha of 224 under a tint of 0.5 gives a = 0.439 and a result of 192.
            auto blend = [&](double s, double d) { return int(std::lround((s * a + d * (1 - a)) * 255)); };
            uint8_t* p = out.data() + (size_t(py) * W + px) * 4;
            // Written blue first and from the top row down, the layout that readBackBuffer() is
            // compared in.
            p[0] = uint8_t(blend(src[2], CLEAR[2]));
            p[1] = uint8_t(blend(src[1], CLEAR[1]));
            p[2] = uint8_t(blend(src[0], CLEAR[0]));
            p[3] = uint8_t(blend(a, CLEAR[3]));
        }
    }
    return out;
}

// Channels may differ by 1 unless told: the GPU rounds tints and blends in
// its own way.
::testing::AssertionResult closeTo(const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected,
                                   int tolerance = 1) {
    if (actual.size() != expected.size()) return ::testing::AssertionFailure() << "size " << actual.size();
    for (size_t i = 0; i < actual.size(); ++i) {
        // Bytes are promoted to int before the subtraction, so the difference can be negative and
        // does not wrap. The position in the message assumes rows of W pixels.
        if (std::abs(actual[i] - expected[i]) > tolerance) {
            size_t pixel = i / 4;
            return ::testing::AssertionFailure()
                   << "pixel (" << pixel % W << ", " << pixel / W << ") channel "
                   << "BGRA"[i % 4] << ": " << int(actual[i]) << ", expected " << int(expected[i]);
        }
    }
    return ::testing::AssertionSuccess();
}

// Unwraps a creation result and records a failure with its error text. It returns a value, so it
// has to use EXPECT: the ASSERT macros work only in functions returning void. The template
// parameter hides the constant T here.
template <typename T>
std::shared_ptr<T> made(Result<std::shared_ptr<T>> result) {
    EXPECT_TRUE(result) << result.error();
    return result ? result.value() : nullptr;
}

// What an owner of the context keeps and makes again after a loss.
struct Scene {
    std::shared_ptr<VertexBuffer3D> quad;
    std::shared_ptr<IndexBuffer3D> indices;
    std::shared_ptr<Program3D> plain, tinted;
    std::shared_ptr<Texture> textures[4];
    // Counts finished asynchronous uploads, of which build() starts one.
    int ready = 0;

    // Creates all objects on the given context and sets the state that the draws rely on. A failed
    // ASSERT leaves only this function, and the calling test goes on.
    void build(Context3D& c) {
        ASSERT_TRUE(c.configureBackBuffer(W, H));
        // The corners of every quad and their texture coordinates.
        const float vertices[] = {-1, -1, 0, 0, 1, -1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, -1, 0, 1, 1};
        // Four vertices of five floats: a position x, y, z and a texture coordinate u, v. The
        // bottom corners have v = 1, so the first texture row appears at the top. The order bottom
        // left, top left, top right winds clockwise, which the culling test depends on.
        quad = made(c.createVertexBuffer(4, 5));
        ASSERT_TRUE(quad->uploadFromVector(vertices, 0, 4));
        indices = made(c.createIndexBuffer(6));
        ASSERT_TRUE(indices->uploadFromVector(std::vector<uint16_t>{0, 1, 2, 2, 3, 0}, 0, 6));
        plain = made(c.createProgram());
        ASSERT_TRUE(plain->upload(VERTEX, PLAIN)) << plain->upload(VERTEX, PLAIN).error();
        tinted = made(c.createProgram());
        ASSERT_TRUE(tinted->upload(VERTEX, TINTED));

        textures[Slot::Bgra] = made(c.createTexture(T, T, TextureFormat::Bgra));
        ASSERT_TRUE(textures[Slot::Bgra]->uploadFromBgra(bgraTexels(false), T, T));
        // The alpha texture goes through a container, as packed images do.
        textures[Slot::BgraAlpha] = made(c.createTexture(T, T, TextureFormat::Bgra));
        auto alpha = TextureContainer::write(TextureFormat::Bgra, T, T, bgraTexels(true)).value();
        ASSERT_TRUE(textures[Slot::BgraAlpha]->uploadCompressed(alpha));
        textures[Slot::Dxt1] = made(c.createTexture(T, T, TextureFormat::Compressed));
        auto dxt1 =
            TextureContainer::write(TextureFormat::Compressed, T, T, dxtBlocks(TextureFormat::Compressed));
        ASSERT_TRUE(textures[Slot::Dxt1]->uploadCompressed(dxt1.value()));
        textures[Slot::Dxt5] = made(c.createTexture(T, T, TextureFormat::CompressedAlpha));
        auto dxt5 = TextureContainer::write(TextureFormat::CompressedAlpha, T, T,
                                            dxtBlocks(TextureFormat::CompressedAlpha));
        // Only the notice waits for the next turn: the CPU path test draws this texture without
        // running one. The listener writes through this, so a Scene must stay at its address until
        // the notice has come.
        ASSERT_TRUE(
            textures[Slot::Dxt5]->uploadCompressedAsync(dxt5.value(), rt::listener([this] { ++ready; })));

        c.setVertexBufferAt(0, quad.get(), 0, VertexFormat::Float3);
        // The texture coordinate starts 3 floats into the vertex, behind the position.
        c.setVertexBufferAt(1, quad.get(), 3, VertexFormat::Float2);
        c.setBlendFactors(BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha);
        c.setCulling(TriangleFace::None);
        c.setScissorRectangle(ScissorRect{0, 0, W, H});
    }

    void drawSlot(Context3D& c, int index) {
        const Slot& slot = SLOTS[index];
        const float px = float(index % 4 * T), py = float(index / 4 * T);
        const float sx = (slot.mirrored ? -1.0f : 1.0f) * T / W, sy = float(T) / H;
        // The slot's centre in clip space, where y points up while pixel rows count down. Slot 5
        // starts at pixel (16, 16), so its centre is 24 / 32 - 1 = -0.25 across and 1 - 24 / 16 =
        // -0.5 up. Scaled by 0.25 and 0.5, the quad covers exactly pixels 16 to 31 both ways.
        const float cx = (px + T / 2.0f) / (W / 2.0f) - 1, cy = 1 - (py + T / 2.0f) / (H / 2.0f);
        const std::array<float, 16> matrix = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, cx, cy, 0, 1};
        // The matrix is laid out with the translation in its last row. The final true transposes
        // it, so that cx and cy land in the fourth column, where the shader's dot products expect
        // them.
        ASSERT_TRUE(c.setProgramConstantsFromMatrix(ProgramType::Vertex, 0, matrix, true));
        ASSERT_TRUE(c.setTextureAt(0, textures[slot.texture].get()));
        // A tint of all ones goes through the plain program, so both programs are used within one
        // picture.
        const bool plainTint = slot.tint == std::array<float, 4>{1, 1, 1, 1};
        if (!plainTint) {
            ASSERT_TRUE(c.setProgramConstantsFromVector(ProgramType::Fragment, 0, slot.tint));
        }
        ASSERT_TRUE(c.setProgram(plainTint ? plain.get() : tinted.get()));
        ASSERT_TRUE(c.drawTriangles(*indices, 0, 2));
    }

    std::vector<uint8_t> draw(Context3D& c) {
        EXPECT_TRUE(c.clear(CLEAR[0], CLEAR[1], CLEAR[2], CLEAR[3]));
        for (int i = 0; i < 8; ++i) drawSlot(c, i);
        std::vector<uint8_t> pixels;
        // The pixels are read before present(), because a swap may leave the contents of the back
        // buffer undefined.
        EXPECT_TRUE(c.readBackBuffer(pixels));
        EXPECT_TRUE(c.present());
        return pixels;
    }
};

class GlContext3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        auto offscreen = OffscreenGl::create(W, H);
        // A fatal failure in SetUp() keeps the test body from running, so the tests may use gl
        // without checking it.
        ASSERT_TRUE(offscreen) << offscreen.error();
        gl = offscreen.value();
        // Must follow the creation of the context, since the driver libraries are only loaded by
        // then.
        tovan::test::pinDriverLibraries();
    }

    // Makes a context object and tells it that the GL context from SetUp() is current. The Created
    // notice goes out in here, before a test can add a listener, so the listeners of the tests
    // hear only later events.
    std::shared_ptr<GlContext3D> start(GlContext3DOptions options = {}) {
        auto context = GlContext3D::create(options);
        context->setPresentHook([this] { gl->swap(); });
        context->contextCreated();
        EXPECT_TRUE(context->ready()) << "no GL ES 3 context";
        return context;
    }

    std::shared_ptr<OffscreenGl> gl;  // outlives the contexts drawing with it
};

TEST_F(GlContext3DTest, DrawsTexturedQuadsInEveryFormat) {
    auto context = start();
    ASSERT_TRUE(context->ready());
    EXPECT_THAT(context->driverInfo(), StartsWith("OpenGL ES 3"));
    Scene scene;
    scene.build(*context);
    EXPECT_EQ(scene.ready, 0);
    RunLoop::instance().turn();
    EXPECT_EQ(scene.ready, 1) << "the DXT5 upload is ready on the next turn";
    EXPECT_TRUE(closeTo(scene.draw(*context), expectedScene()));
}

TEST_F(GlContext3DTest, CpuPathsDrawWhatTheDriverDraws) {
    // A full-screen quad of arbitrary DXT data, decoded by the driver and by
    // DxtDecoder, and the whole scene with BGRA swizzled on the CPU. The
    // driver interpolates with its own rounding (llvmpipe: 84 where a third
    // of 255 is 85, and 8-bit weights for alpha sevenths), so channels
    // may differ by one, alpha by two; any mistake in the block layout, the
    // modes or the swizzle is far larger.
    std::vector<uint8_t> dxt1((W / 4) * (H / 4) * 8), dxt5((W / 4) * (H / 4) * 16);
    uint32_t seed = 12345;
    for (auto* data : {&dxt1, &dxt5}) {
        // A simple generator whose unsigned arithmetic wraps by definition, so the data is the
        // same in every run. Arbitrary endpoints come in either order and so reach both DXT1 modes
        // and both DXT5 alpha palettes.
        for (uint8_t& b : *data) b = uint8_t((seed = seed * 1103515245 + 12345) >> 16);
    }
    auto drawFullScreen = [&](Context3D& c, TextureFormat format, const std::vector<uint8_t>& blocks) {
        Scene scene;
        scene.build(c);
        auto texture = made(c.createTexture(W, H, format));
        EXPECT_TRUE(texture->uploadCompressed(TextureContainer::write(format, W, H, blocks).value()));
        const std::array<float, 16> identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        // Replaces the blending that build() has set. The decoded texels, alpha included, then
        // reach the back buffer unchanged and can be compared directly.
        c.setBlendFactors(BlendFactor::One, BlendFactor::Zero);
        c.clear();
        c.setProgramConstantsFromMatrix(ProgramType::Vertex, 0, identity, true);
        c.setTextureAt(0, texture.get());
        c.setProgram(scene.plain.get());
        EXPECT_TRUE(c.drawTriangles(*scene.indices));
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(c.readBackBuffer(pixels));
        return pixels;
    };

    std::vector<uint8_t> native[3];
    {
        auto context = start();
        // Without the native paths the first pictures would come from the CPU as well, and the
        // comparison would prove nothing.
        ASSERT_TRUE(context->nativeDxt1() && context->nativeDxt5() && context->bgraExtension())
            << "this driver lacks S3TC or BGRA uploads, so there is nothing to compare with";
        native[0] = drawFullScreen(*context, TextureFormat::Compressed, dxt1);
        native[1] = drawFullScreen(*context, TextureFormat::CompressedAlpha, dxt5);
        Scene scene;
        scene.build(*context);
        native[2] = scene.draw(*context);
    }
    // The first context object is gone by the end of the block above. With both options off, this
    // one has to decode DXT and reorder BGRA itself, on the same driver.
    auto context = start({.useS3tc = false, .useBgraExtension = false});
    EXPECT_FALSE(context->nativeDxt1());
    EXPECT_FALSE(context->nativeDxt5());
    EXPECT_FALSE(context->bgraExtension());
    EXPECT_TRUE(closeTo(drawFullScreen(*context, TextureFormat::Compressed, dxt1), native[0]));
    EXPECT_TRUE(closeTo(drawFullScreen(*context, TextureFormat::CompressedAlpha, dxt5), native[1], 2));
    Scene scene;
    scene.build(*context);
    std::vector<uint8_t> cpu = scene.draw(*context);
    EXPECT_TRUE(closeTo(cpu, native[2]));
    // Agreement with the driver alone could hide a mistake common to both paths, so the picture is
    // also checked against the computed one.
    EXPECT_TRUE(closeTo(cpu, expectedScene()));
}

TEST_F(GlContext3DTest, SameDrawingAfterTheContextIsLostAndMadeAgain) {
    auto context = start();
    ASSERT_TRUE(context->ready());
    Scene scene;
    std::vector<std::string> notices;
    context->addNoticeListener(Context3D::Notice::Lost, rt::listener([&](const Value& generation) {
                                   notices.push_back("lost " + generation.toString());
                               }));
    // The owner makes everything again when a new context is announced.
    context->addNoticeListener(Context3D::Notice::Created, rt::listener([&](const Value& generation) {
                                   notices.push_back("created " + generation.toString());
                                   // Emptying the scene first drops the old objects and sets ready
                                   // back to 0, which is why the count is 1 and not 2 at the end.
                                   // The object itself stays in place, so the new upload listener
                                   // still points to it.
                                   scene = Scene{};
                                   scene.build(*context);
                               }));
    scene.build(*context);
    RunLoop::instance().turn();
    std::vector<uint8_t> before = scene.draw(*context);

    // This extra reference keeps one texture object alive when the scene is rebuilt, so that its
    // behaviour after the loss can be checked at the end.
    std::shared_ptr<Texture> oldTexture = scene.textures[Slot::Dxt1];
    // The raw GL names are noted now so that GL itself can be asked later whether the objects were
    // deleted.
    const GLuint texture = oldTexture->nativeName(), buffer = scene.quad->nativeName();
    const GLuint program = scene.tinted->nativeName();
    ASSERT_TRUE(glIsTexture(texture) && glIsBuffer(buffer) && glIsProgram(program));

    // The GL context is still current at this point, so the objects can really be deleted. The
    // glIs* checks below must come before dropContext(), as they need a current context too.
    context->contextLost(true);
    EXPECT_THAT(notices, ElementsAre("lost 1"));
    EXPECT_EQ(context->liveObjectCount(), 0u);
    EXPECT_FALSE(oldTexture->valid());
    // Freed while the old context was still current: nothing left behind.
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_FALSE(glIsBuffer(buffer));
    EXPECT_FALSE(glIsProgram(program));
    EXPECT_FALSE(context->clear());

    gl->dropContext();
    ASSERT_TRUE(gl->createContext());
    context->contextCreated();
    EXPECT_THAT(notices, ElementsAre("lost 1", "created 2"));
    RunLoop::instance().turn();
    EXPECT_EQ(scene.ready, 1);
    // Compared byte for byte and without a tolerance: the same driver draws the same scene, so any
    // difference means that some state was not restored.
    EXPECT_EQ(scene.draw(*context), before);
    // An object from a lost context does not come back to life with the new one: it goes on
    // refusing uploads.
    EXPECT_THAT(oldTexture->uploadCompressed({}).error(), HasSubstr("lost"));
}

TEST_F(GlContext3DTest, ContextGoneWithoutWarningIsForgottenNotFreed) {
    auto context = start();
    Scene scene;
    scene.build(*context);
    // The window lost its GL context first: a new one is announced straight
    // away, and the old names are only forgotten.
    gl->dropContext();
    ASSERT_TRUE(gl->createContext());
    // No contextLost() came before this. A new GL context hands out names from the start again, so
    // deleting the old names now could destroy objects that belong to the new one.
    context->contextCreated();
    EXPECT_EQ(context->generation(), 2u);
    EXPECT_FALSE(scene.quad->valid());
    Scene again;
    again.build(*context);
    RunLoop::instance().turn();
    EXPECT_TRUE(closeTo(again.draw(*context), expectedScene()));
}

TEST_F(GlContext3DTest, ProgramThatFailsToCompileReportsTheDriverLog) {
    auto context = start();
    auto program = made(context->createProgram());
    // The fragment source is valid here and the vertex source is valid in the next upload, so each
    // error prefix can only come from the stage that is broken.
    Status vertex = program->upload("#version 300 es\nvoid main() { gl_Position = nothing; }", PLAIN);
    EXPECT_THAT(vertex.error(), StartsWith("vertex program: "));
    EXPECT_THAT(vertex.error(), HasSubstr("nothing"));
    Status fragment =
        program->upload(VERTEX, "#version 300 es\nprecision mediump float;\nvoid main() { oops; }");
    EXPECT_THAT(fragment.error(), StartsWith("fragment program: "));
    EXPECT_FALSE(program->uploaded());
    // A failed upload does not spoil the program object: the same one accepts valid sources
    // afterwards.
    EXPECT_TRUE(program->upload(VERTEX, PLAIN));
}

TEST_F(GlContext3DTest, ScissorClipsDrawingAndCullingFollowsTheWinding) {
    // A full-back-buffer quad of the plain BGRA texture (stretched) under
    // several settings; the test looks at which halves were painted.
    struct Case {
        const char* name;
        std::optional<ScissorRect> scissor;
        TriangleFace culling;
        bool mirrored;
        bool leftPainted, rightPainted;
    } cases[] = {
        {"no scissor", std::nullopt, TriangleFace::None, false, true, true},
        {"left half", ScissorRect{0, 0, W / 2, H}, TriangleFace::None, false, true, false},
        {"right half, from the top", ScissorRect{W / 2, 0, W / 2, H}, TriangleFace::None, false, false, true},
        {"clockwise culled as front", std::nullopt, TriangleFace::Front, false, false, false},
        {"clockwise kept when culling back", std::nullopt, TriangleFace::Back, false, true, true},
        {"mirrored is the back face", std::nullopt, TriangleFace::Back, true, false, false},
        {"mirrored drawn without culling", std::nullopt, TriangleFace::None, true, true, true},
    };
    auto context = start();
    Scene scene;
    scene.build(*context);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context->setScissorRectangle(c.scissor);
        context->setCulling(c.culling);
        // The clear has to reach the whole back buffer although a scissor is set. In the "left
        // half" case the right side must be magenta again, after the case before it painted
        // everything.
        context->clear(1, 0, 1);  // magenta, which the texture never holds
        // A negative x scale mirrors the quad and so turns its clockwise winding around, which
        // makes it the back face.
        const float sx = c.mirrored ? -1.0f : 1.0f;
        const std::array<float, 16> matrix = {sx, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        context->setProgramConstantsFromMatrix(ProgramType::Vertex, 0, matrix, true);
        context->setTextureAt(0, scene.textures[Slot::Bgra].get());
        context->setProgram(scene.plain.get());
        ASSERT_TRUE(context->drawTriangles(*scene.indices));
        std::vector<uint8_t> pixels;
        ASSERT_TRUE(context->readBackBuffer(pixels));
        auto painted = [&](int x, int y) {
            // Blue is byte 0 and red byte 2. A pixel that is still magenta was not drawn on.
            const uint8_t* p = pixels.data() + (size_t(y) * W + x) * 4;
            return !(p[0] == 255 && p[1] == 0 && p[2] == 255);
        };
        // The probes lie 4 pixels in from the corners, clear of the edges. Top and bottom are both
        // checked, so a scissor with the wrong vertical extent is noticed too.
        EXPECT_EQ(painted(4, 4), c.leftPainted);
        EXPECT_EQ(painted(4, H - 4), c.leftPainted);
        EXPECT_EQ(painted(W - 4, 4), c.rightPainted);
        EXPECT_EQ(painted(W - 4, H - 4), c.rightPainted);
    }
}

TEST_F(GlContext3DTest, RequestedContextArrivesOnTheNextTurn) {
    auto context = GlContext3D::create();
    std::vector<std::string> notices;
    context->addNoticeListener(Context3D::Notice::Created, rt::listener([&](const Value& generation) {
                                   notices.push_back("created " + generation.toString());
                               }));
    context->requestContext();
    // Nothing may happen inside requestContext() itself, which gives its caller time to add
    // listeners before the notice arrives.
    EXPECT_FALSE(context->ready());
    RunLoop::instance().turn();
    EXPECT_THAT(notices, ElementsAre("created 1"));
}

TEST_F(GlContext3DTest, NoCurrentContextIsAnError) {
    // Undoes what SetUp() made current, so the announcement below finds no GL context.
    gl->dropContext();
    auto context = GlContext3D::create();
    std::vector<std::string> errors;
    context->addNoticeListener(Context3D::Notice::Error, rt::listener([&](const Value& message) {
                                   errors.push_back(message.toString());
                               }));
    context->contextCreated();
    EXPECT_FALSE(context->ready());
    // No turn of the loop is run in this test, so the error has to be reported during
    // contextCreated() itself.
    EXPECT_THAT(errors, ElementsAre("no GL context is current"));
}

}  // namespace
}  // namespace rt::gpu
