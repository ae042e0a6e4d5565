// Texture uploads of a 1024 x 1024 texture in BGRA and DXT5 (through the
// driver's S3TC, and through the CPU decoder as on drivers without it), the
// CPU DXT5 decode alone, and one frame of 300 sprite quads drawn the way the
// sprite renderer draws them. Runs on whatever GL ES 3 the offscreen context
// gets (llvmpipe in CI), so GL figures are for comparison between runs, not
// for the speed of a phone's GPU.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "runtime/gpu/DxtDecoder.h"
#include "runtime/gpu/DxtEncoder.h"
#include "runtime/gpu/GlContext3D.h"
#include "runtime/gpu/OffscreenGl.h"
#include "runtime/gpu/TextureContainer.h"
#include "runtime/loop/RunLoop.h"

#include "support/AllocationCounter.h"

using tovan::test::allocations;

namespace {

using namespace rt::gpu;

constexpr int SIDE = 1024;

struct Gl {
    std::shared_ptr<OffscreenGl> offscreen;
    std::shared_ptr<GlContext3D> context;

    explicit Gl(benchmark::State& state, GlContext3DOptions options = {}) {
        rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
        auto made = OffscreenGl::create(960, 640);
        if (!made) {
            state.SkipWithError(made.error().c_str());
            return;
        }
        offscreen = made.value();
        context = GlContext3D::create(options);
        context->contextCreated();
        if (!context->ready() || !context->configureBackBuffer(960, 640))
            state.SkipWithError("no GL ES 3 context");
    }
    ~Gl() { context.reset(); }  // while the GL context is still current
};

std::vector<uint8_t> texels(int side) {
    std::vector<uint8_t> bgra(size_t(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            uint8_t* p = bgra.data() + (size_t(y) * side + x) * 4;
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = uint8_t(x ^ y), p[3] = uint8_t((x + y) / 8);
        }
    }
    return bgra;
}

const std::vector<uint8_t>& dxt5Container() {
    static const std::vector<uint8_t> container = [] {
        std::vector<uint8_t> blocks =
            DxtEncoder::encode(TextureFormat::CompressedAlpha, texels(SIDE), SIDE, SIDE);
        return TextureContainer::write(TextureFormat::CompressedAlpha, SIDE, SIDE, blocks).value();
    }();
    return container;
}

void BM_UploadBgra1024(benchmark::State& state) {
    Gl gl(state);
    if (!gl.context) return;
    std::vector<uint8_t> bgra = texels(SIDE);
    auto texture = gl.context->createTexture(SIDE, SIDE, TextureFormat::Bgra).value();
    for (auto _ : state) {
        texture->uploadFromBgra(bgra, SIDE, SIDE);
        glFinish();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bgra.size()));
}
BENCHMARK(BM_UploadBgra1024)->Unit(benchmark::kMillisecond);

// Arg 1: the driver's S3TC; 0: decoded on the CPU and uploaded as BGRA.
void BM_UploadDxt5_1024(benchmark::State& state) {
    Gl gl(state, {.useS3tc = state.range(0) != 0});
    if (!gl.context) return;
    const std::vector<uint8_t>& container = dxt5Container();
    auto texture = gl.context->createTexture(SIDE, SIDE, TextureFormat::CompressedAlpha).value();
    for (auto _ : state) {
        texture->uploadCompressed(container);
        glFinish();
    }
    state.SetLabel(gl.context->nativeDxt5() ? "driver S3TC" : "CPU decode");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(container.size()));
}
BENCHMARK(BM_UploadDxt5_1024)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DecodeDxt5_1024(benchmark::State& state) {
    auto container = TextureContainer::read(dxt5Container()).value();
    std::vector<uint8_t> bgra(size_t(SIDE) * SIDE * 4);
    for (auto _ : state) {
        DxtDecoder::decode(TextureFormat::CompressedAlpha, container.level0(), SIDE, SIDE, bgra);
        benchmark::DoNotOptimize(bgra.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * SIDE * SIDE);
}
BENCHMARK(BM_DecodeDxt5_1024)->Unit(benchmark::kMillisecond);

// One frame as the sprite renderer draws it: clear, one upload of every
// quad's texture coordinates, then per quad a matrix, a tint on every other
// one, a program switch when the tint changes and two triangles; present.
void BM_Draw300Quads(benchmark::State& state) {
    constexpr int QUADS = 300;
    Gl gl(state);
    if (!gl.context) return;
    Context3D& c = *gl.context;
    auto corners = c.createVertexBuffer(QUADS * 4, 3).value();
    auto uvs = c.createVertexBuffer(QUADS * 4, 2).value();
    auto indices = c.createIndexBuffer(QUADS * 6).value();
    std::vector<float> cornerData, uvData;
    std::vector<uint16_t> indexData;
    for (int q = 0; q < QUADS; ++q) {
        cornerData.insert(cornerData.end(), {-1, -1, 0, -1, 1, 0, 1, 1, 0, 1, -1, 0});
        uvData.insert(uvData.end(), {0, 1, 0, 0, 1, 0, 1, 1});
        const uint16_t v = uint16_t(q * 4);
        indexData.insert(indexData.end(),
                         {v, uint16_t(v + 1), uint16_t(v + 2), uint16_t(v + 2), uint16_t(v + 3), v});
    }
    corners->uploadFromVector(cornerData, 0, QUADS * 4);
    indices->uploadFromVector(indexData, 0, QUADS * 6);
    auto plain = c.createProgram().value(), tinted = c.createProgram().value();
    const char* vertex =
        "#version 300 es\nin vec4 va0; in vec2 va1; uniform vec4 vc[4]; out vec2 uv;\n"
        "void main() { gl_Position = vec4(dot(vc[0], va0), dot(vc[1], va0), dot(vc[2], va0), dot(vc[3], "
        "va0)); "
        "uv = va1; }";
    plain->upload(vertex,
                  "#version 300 es\nprecision mediump float; uniform sampler2D fs0; in vec2 uv; out vec4 o;\n"
                  "void main() { o = texture(fs0, uv); }");
    tinted->upload(
        vertex,
        "#version 300 es\nprecision mediump float; uniform sampler2D fs0; uniform vec4 fc[1]; in vec2 uv;"
        " out vec4 o;\nvoid main() { o = texture(fs0, uv) * fc[0]; }");
    auto texture = c.createTexture(64, 64, TextureFormat::Bgra).value();
    texture->uploadFromBgra(texels(64), 64, 64);
    c.setVertexBufferAt(0, corners.get(), 0, VertexFormat::Float3);
    c.setVertexBufferAt(1, uvs.get(), 0, VertexFormat::Float2);
    c.setBlendFactors(BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha);
    c.setTextureAt(0, texture.get());
    const std::array<float, 4> tint = {1, 0.5f, 0.5f, 0.8f};

    auto frame = [&] {
        c.clear();
        uvs->uploadFromVector(uvData, 0, QUADS * 4);
        for (int q = 0; q < QUADS; ++q) {
            const float x = float(q % 20) / 10 - 0.95f, y = float(q / 20) / 8 - 0.9f;
            const std::array<float, 16> matrix = {0.05f, 0, 0, 0, 0, 0.07f, 0, 0, 0, 0, 1, 0, x, y, 0, 1};
            c.setProgramConstantsFromMatrix(ProgramType::Vertex, 0, matrix, true);
            if (q % 2) c.setProgramConstantsFromVector(ProgramType::Fragment, 0, tint);
            c.setProgram(q % 2 ? tinted.get() : plain.get());
            c.drawTriangles(*indices, q * 6, 2);
        }
        c.present();
        glFinish();
    };
    // The first frame lets the driver build its shader variants.
    frame();
    long before = allocations;
    for (auto _ : state) frame();
    state.counters["allocs/frame"] = double(allocations - before) / double(state.iterations());
    state.SetItemsProcessed(int64_t(state.iterations()) * QUADS);
}
BENCHMARK(BM_Draw300Quads)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
