#include "runtime/app/StageOverlay.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "GlPixels.h"
#include "runtime/gpu/OffscreenGl.h"
#include "support/GlDriverLeaks.h"

// The 2D layer drawn over a cleared framebuffer on real GL ES 3 (llvmpipe on
// SDL's offscreen driver), read back and compared with the blend computed
// here from what was handed in.
namespace rt {
namespace {

using test::Rgba;

constexpr int W = 32, H = 16;
constexpr Rgba SCENE{51, 102, 153, 255};

struct StageOverlayTest : ::testing::Test {
    std::shared_ptr<gpu::OffscreenGl> gl;
    test::Surface surface{W, H};
    StageOverlay overlay;

    void SetUp() override {
        auto made = gpu::OffscreenGl::create(W, H);
        ASSERT_TRUE(made) << made.error();
        gl = made.value();
        tovan::test::pinDriverLibraries();
        // Left half empty, then opaque red, then green at half alpha.
        surface.fill(16, 0, 8, H, {255, 0, 0, 255});
        surface.fill(24, 0, 8, H, {0, 128, 0, 128});
    }
    void TearDown() override {
        if (gl && gl->hasContext()) overlay.release(true);
    }

    void scene() {
        glClearColor(SCENE.r / 255.f, SCENE.g / 255.f, SCENE.b / 255.f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    SurfaceView view() const { return {surface.bytes.data(), W, H, W * 4}; }
    Rgba at(int x, int y) const {
        uint8_t p[4];
        glReadPixels(x, H - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(StageOverlayTest, LaysThePremultipliedLayerOverTheScene) {
    scene();
    overlay.setSurface(view());
    ASSERT_TRUE(overlay.draw(W, H, false));
    EXPECT_TRUE(at(3, 3).near(SCENE)) << at(3, 3);
    EXPECT_TRUE(at(20, 8).near({255, 0, 0, 255})) << at(20, 8);
    EXPECT_TRUE(at(28, 15).near(test::over({0, 128, 0, 128}, SCENE))) << at(28, 15);
}

TEST_F(StageOverlayTest, AFrameWithoutASceneIsBlackUnderTheLayer) {
    scene();
    overlay.setSurface(view());
    ASSERT_TRUE(overlay.draw(W, H, true));
    EXPECT_TRUE(at(3, 3).near({0, 0, 0, 255})) << at(3, 3);
    EXPECT_TRUE(at(28, 0).near(test::over({0, 128, 0, 128}, {0, 0, 0, 255}))) << at(28, 0);
    overlay.clearSurface();
    scene();
    ASSERT_TRUE(overlay.draw(W, H, true));
    EXPECT_TRUE(at(20, 8).near({0, 0, 0, 255})) << at(20, 8);
}

// The changed areas of one frame.
PixelAreas areas(std::initializer_list<PixelRect> list) {
    PixelAreas set;
    for (const PixelRect& area : list) set.add(area);
    return set;
}

TEST_F(StageOverlayTest, UploadsOnlyWhatChanged) {
    overlay.setSurface(view());
    overlay.draw(W, H, true);
    EXPECT_EQ(overlay.uploadedPixels(), uint64_t(W * H));

    overlay.setSurface(view(), areas({}));  // a frame in which nothing was redrawn
    overlay.draw(W, H, true);
    overlay.draw(W, H, true);
    EXPECT_EQ(overlay.uploadCount(), 1u);

    surface.fill(2, 3, 4, 5, {0, 0, 255, 255});
    overlay.setSurface(view(), areas({{2, 3, 4, 2}}));
    overlay.setSurface(view(), areas({{2, 5, 4, 3}}));    // areas of frames not yet shown add up
    overlay.setSurface(view(), areas({{-8, -8, 4, 4}}));  // off the surface: nothing to send
    overlay.draw(W, H, true);
    EXPECT_EQ(overlay.uploadCount(), 2u);
    EXPECT_EQ(overlay.uploadedPixels(), uint64_t(W * H + 4 * 5));
    EXPECT_TRUE(at(3, 4).near({0, 0, 255, 255})) << at(3, 4);
    EXPECT_TRUE(at(1, 4).near({0, 0, 0, 255})) << at(1, 4);

    // Two corners apart: each sent on its own, not the box between them.
    surface.fill(W - 3, H - 3, 3, 3, {0, 255, 0, 255});
    overlay.setSurface(view(), areas({{0, 0, 2, 2}, {W - 3, H - 3, 3, 3}}));
    overlay.draw(W, H, true);
    EXPECT_EQ(overlay.uploadCount(), 4u);
    EXPECT_EQ(overlay.uploadedPixels(), uint64_t(W * H + 4 * 5 + 4 + 9));
    EXPECT_TRUE(at(W - 2, H - 2).near({0, 255, 0, 255})) << at(W - 2, H - 2);
    const uint64_t sent = overlay.uploadedPixels();

    overlay.setSurface(view(), std::nullopt);  // everything
    overlay.draw(W, H, true);
    EXPECT_EQ(overlay.uploadedPixels(), sent + W * H);

    test::Surface smaller(W / 2, H / 2);
    smaller.fill(0, 0, W / 2, H / 2, {255, 255, 255, 255});
    overlay.setSurface({smaller.bytes.data(), W / 2, H / 2, W * 2}, areas({}));  // a new size is new pixels
    overlay.draw(W, H, true);
    EXPECT_EQ(overlay.uploadedPixels(), sent + W * H + W * H / 4);
    EXPECT_TRUE(at(W - 1, H - 1).near({255, 255, 255, 255})) << "stretched over the window";
}

// A layer mostly clear, as over a backdrop: the quad is drawn only over the
// squares that hold texels and their neighbours, where laying it changes
// anything.
TEST(StageOverlayTilesTest, TheLayerIsDrawnOnlyNearItsTexels) {
    constexpr int T = StageOverlay::TILE, WIDE = 8 * T, TALL = 4 * T;
    auto made = gpu::OffscreenGl::create(WIDE, TALL);
    ASSERT_TRUE(made) << made.error();
    tovan::test::pinDriverLibraries();
    auto at = [](int x, int y) {
        uint8_t p[4];
        glReadPixels(x, TALL - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    test::Surface layer(WIDE, TALL);
    // Two spots, in squares (1, 1) and (6, 2).
    layer.fill(T + 3, T + 4, 2, 2, {0, 0, 255, 255});
    layer.fill(6 * T + 9, 2 * T, 3, 3, {0, 128, 0, 128});
    const SurfaceView view{layer.bytes.data(), WIDE, TALL, WIDE * 4};
    StageOverlay overlay;
    glClearColor(SCENE.r / 255.f, SCENE.g / 255.f, SCENE.b / 255.f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    overlay.setSurface(view);
    ASSERT_TRUE(overlay.draw(WIDE, TALL, false));
    EXPECT_EQ(overlay.pixelsLaid(), uint64_t(2 * 9 * T * T)) << "each spot's square and its neighbours";
    EXPECT_TRUE(at(T + 3, T + 4).near({0, 0, 255, 255})) << at(T + 3, T + 4);
    EXPECT_TRUE(at(6 * T + 10, 2 * T + 1).near(test::over({0, 128, 0, 128}, SCENE)));
    EXPECT_TRUE(at(4 * T, 0).near(SCENE)) << at(4 * T, 0);

    // An area away from the texels lays nothing; one that meets their
    // squares lays only what of them is inside it.
    uint64_t laid = overlay.pixelsLaid();
    ASSERT_TRUE(overlay.draw(WIDE, TALL, false, PixelRect{3 * T, 0, 2 * T, TALL}));
    EXPECT_EQ(overlay.pixelsLaid(), laid);
    ASSERT_TRUE(overlay.draw(WIDE, TALL, false, PixelRect{2 * T + 4, 4, 4 * T, 4}));
    EXPECT_EQ(overlay.pixelsLaid(), laid + uint64_t((T - 4) * 4));

    // Texels cleared: the squares are clear again, and a frame without a
    // scene is black there.
    laid = overlay.pixelsLaid();
    layer.fill(T + 3, T + 4, 2, 2, {0, 0, 0, 0});
    overlay.setSurface(view, areas({{T + 3, T + 4, 2, 2}}));
    ASSERT_TRUE(overlay.draw(WIDE, TALL, true, PixelRect{0, 0, 4 * T, TALL}));
    EXPECT_EQ(overlay.pixelsLaid(), laid);
    EXPECT_TRUE(at(T + 3, T + 4).near({0, 0, 0, 255})) << at(T + 3, T + 4);
    overlay.release(true);
}

// The GL state the GPU context relies on between its frames.
struct GlState {
    std::array<GLint, 16> values{};
    std::array<GLboolean, 3> enabled{};
    std::array<GLfloat, 4> clear{};

    static GlState read() {
        GlState s;
        const GLenum names[] = {GL_CURRENT_PROGRAM,      GL_ACTIVE_TEXTURE,    GL_VERTEX_ARRAY_BINDING,
                                GL_ARRAY_BUFFER_BINDING, GL_BLEND_SRC_RGB,     GL_BLEND_DST_RGB,
                                GL_BLEND_SRC_ALPHA,      GL_BLEND_DST_ALPHA,   GL_BLEND_EQUATION_RGB,
                                GL_UNPACK_ALIGNMENT,     GL_UNPACK_ROW_LENGTH, GL_TEXTURE_BINDING_2D};
        for (size_t i = 0; i < std::size(names); ++i) glGetIntegerv(names[i], &s.values[i]);
        glGetIntegerv(GL_VIEWPORT, &s.values[12]);
        s.enabled = {glIsEnabled(GL_BLEND), glIsEnabled(GL_SCISSOR_TEST), glIsEnabled(GL_CULL_FACE)};
        glGetFloatv(GL_COLOR_CLEAR_VALUE, s.clear.data());
        return s;
    }
    bool operator==(const GlState&) const = default;
};

GLuint tinyProgram() {
    auto shader = [](GLenum type, const char* source) {
        GLuint s = glCreateShader(type);
        glShaderSource(s, 1, &source, nullptr);
        glCompileShader(s);
        return s;
    };
    GLuint p = glCreateProgram();
    GLuint v = shader(GL_VERTEX_SHADER, "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }");
    GLuint f =
        shader(GL_FRAGMENT_SHADER,
               "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = vec4(1.0); }");
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

TEST_F(StageOverlayTest, LeavesTheGlStateAsItFoundIt) {
    GLuint program = tinyProgram(), texture = 0, vertexArray = 0, buffer = 0;
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE3);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE3);
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, 2, 2);
    glEnable(GL_CULL_FACE);
    glViewport(1, 2, 20, 10);
    glClearColor(0.25f, 0.5f, 0.75f, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GlState before = GlState::read();

    overlay.setSurface(view());
    ASSERT_TRUE(overlay.draw(W, H, true));
    EXPECT_TRUE(GlState::read() == before);
    // Drawn over the whole framebuffer, whatever scissor and viewport said.
    EXPECT_TRUE(at(20, 15).near({255, 0, 0, 255})) << at(20, 15);

    glDeleteProgram(program);
    glDeleteTextures(1, &texture);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &buffer);
}

TEST_F(StageOverlayTest, ReleaseLeavesNoObjectBehindAndTheNextDrawStartsAfresh) {
    overlay.setSurface(view());
    overlay.draw(W, H, true);
    const StageOverlay::Names made = overlay.names();
    ASSERT_TRUE(glIsTexture(made.texture) && glIsProgram(made.program) && glIsBuffer(made.buffer) &&
                glIsVertexArray(made.vertexArray));

    overlay.release(true);
    EXPECT_FALSE(glIsTexture(made.texture) || glIsProgram(made.program) || glIsBuffer(made.buffer) ||
                 glIsVertexArray(made.vertexArray));
    EXPECT_EQ(overlay.names().texture, 0u);

    // A context that is already gone: its objects went with it, and the new
    // context gets new ones and the whole layer again.
    overlay.draw(W, H, true);
    gl->dropContext();
    overlay.release(false);
    ASSERT_TRUE(gl->createContext());
    const uint64_t before = overlay.uploadedPixels();
    scene();
    ASSERT_TRUE(overlay.draw(W, H, false));
    EXPECT_EQ(overlay.uploadedPixels(), before + W * H);
    EXPECT_TRUE(at(20, 8).near({255, 0, 0, 255})) << at(20, 8);
    EXPECT_TRUE(at(3, 3).near(SCENE)) << at(3, 3);
}

}  // namespace
}  // namespace rt
