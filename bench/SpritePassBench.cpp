// One per-frame pass of the GPU scene: 30 to 3,000 sprites from two atlases
// (parents of 9 children each, every fourth child tinted, all playing) walked
// and drawn through the sprite renderer. On a context that does nothing the
// figure is the renderer's own cost, walk and draw loop together, per quad;
// on the recording context it includes writing every call as text; on the
// offscreen GL context (llvmpipe in CI) it includes the driver's.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/Qv3D.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/load/ILoad.h"
#include "engine/load/LoadManager.h"
#include "runtime/gpu/GlContext3D.h"
#include "runtime/gpu/OffscreenGl.h"
#include "runtime/gpu/RecordingContext3D.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Png.h"

#include "support/AllocationCounter.h"
#include "support/NullContext3D.h"

using tovan::test::allocations;

namespace {

using namespace rt::gpu;

// The sprites of the bench on the other contexts.
constexpr int SPRITES = 300;

using benchsupport::NullContext3D;

// Two atlases of 16 frames of 64 x 64 in a 256 x 256 image each.
std::string atlasXml(const std::string& image) {
    std::string xml = "<TextureAtlas imagePath=\"" + image + "\" centerX=\"32\" centerY=\"60\">";
    for (int i = 0; i < 16; ++i) {
        xml += "<SubTexture x=\"" + std::to_string(i % 4 * 64) + "\" y=\"" + std::to_string(i / 4 * 64) +
               "\" width=\"64\" height=\"64\" frameX=\"0\" frameY=\"0\"/>";
    }
    return xml + "</TextureAtlas>";
}

class MemoryLoad : public ILoad, public std::enable_shared_from_this<MemoryLoad> {
public:
    void load(const std::string& path) override {
        auto self = shared_from_this();
        rt::RunLoop::instance().post(rt::listener([self, path] {
            std::shared_ptr<rt::ByteArray> bytes;
            if (path.ends_with(".xml")) {
                bytes =
                    std::make_shared<rt::ByteArray>(atlasXml(path.substr(path.rfind('/') + 1, 1) + ".png"));
            } else {
                bytes = std::make_shared<rt::ByteArray>(
                    rt::Png::encode(rt::Image{256, 256, std::vector<uint8_t>(256 * 256 * 4, 0xC0)}));
            }
            LoadManager::loadOver(self, path, bytes);
        }));
    }
};

// The renderer on a context, the scene built and its textures ready.
struct Scene {
    std::shared_ptr<Qv3D> root;
    std::vector<std::shared_ptr<Sprite3D>> sprites;

    // sprites: a multiple of ten, in parents of nine children each.
    explicit Scene(std::shared_ptr<Context3D> context, int sprites = SPRITES) {
        rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
        EventManager::reset();
        LoadManager::reset();
        TextureManager::reset();
        DisplayObject3D::resetRenderer();
        Qv3D::isActivate = true;
        LoadManager::setLoadClass([] { return std::make_shared<MemoryLoad>(); }, [] { return nullptr; });
        DisplayObject3D::create3d(std::move(context), 960, 640, 960, 640, sprites);
        rt::RunLoop::instance().turn();
        root = std::make_shared<Qv3D>();
        const int parents = sprites / 10;
        for (int p = 0; p < parents; ++p) {
            const char* atlas = p < parents / 2 ? "art/a.xml" : "art/b.xml";
            auto parent = add(root.get(), atlas, p);
            // Thirty places in view, taken again by every thirty parents.
            parent->x = p % 10 * 96 + p / 30 % 8 * 4, parent->y = p / 10 % 3 * 200 + 80;
            for (int c = 0; c < 9; ++c) {
                auto child = add(parent.get(), atlas, c);
                child->x = c % 3 * 24 - 24, child->y = c / 3 * 24;
                if (c % 4 == 3) child->alpha = 0.8;
            }
        }
        for (int i = 0; i < 10; ++i) {
            rt::RunLoop::instance().turn();
            EventManager::dispatchEvent("enterFrame");
        }
        rt::RunLoop::instance().turn();
    }
    ~Scene() {
        sprites.clear();
        root.reset();
        TextureManager::reset();
        DisplayObject3D::resetRenderer();
    }

    std::shared_ptr<Sprite3D> add(Sprite3D* parent, const std::string& url, int index) {
        auto s = std::make_shared<Sprite3D>();
        s->setupUrl(url);
        s->setIsPlaying(true);
        s->playSpeed = 0.5 + index % 3 * 0.25;
        parent->addChild(s);
        sprites.push_back(s);
        return s;
    }

    void pass() {
        DisplayObject3D::beginPass(root.get());
        root->addChildrenUv(Qv3D::STAGE_VALUE);
        DisplayObject3D::context3D->clear();
        DisplayObject3D::drawList();
        DisplayObject3D::context3D->present();
        Sprite3D::sendPresentOver();
    }
};

void report(benchmark::State& state, long before, int sprites = SPRITES) {
    state.counters["allocs/pass"] = double(allocations - before) / double(state.iterations());
    state.counters["quads"] = DisplayObject3D::presentNum;
    // Seconds per quad: the pass's time over the sprites it walked and drew.
    state.counters["time/quad"] = benchmark::Counter(
        sprites, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SpritePassNullContext(benchmark::State& state) {
    const int sprites = int(state.range(0));
    Scene scene(NullContext3D::create(), sprites);
    scene.pass();  // first growth of the play-end queue and such
    if (DisplayObject3D::presentNum != sprites) state.SkipWithError("not every sprite was drawn");
    const long before = allocations;
    for (auto _ : state) scene.pass();
    report(state, before, sprites);
}
BENCHMARK(BM_SpritePassNullContext)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_SpritePassRecordingContext(benchmark::State& state) {
    auto context = RecordingContext3D::create();
    Scene scene(context);
    scene.pass();
    const long before = allocations;
    for (auto _ : state) {
        scene.pass();
        state.PauseTiming();
        context->clearCalls();
        state.ResumeTiming();
    }
    report(state, before);
    state.SetLabel("recording writes each call as text");
}
BENCHMARK(BM_SpritePassRecordingContext)->Unit(benchmark::kMicrosecond);

void BM_SpritePassOffscreenGl(benchmark::State& state) {
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    auto offscreen = OffscreenGl::create(960, 640);
    if (!offscreen) {
        state.SkipWithError(offscreen.error().c_str());
        return;
    }
    auto gl = GlContext3D::create();
    {
        Scene scene(gl);
        if (!Qv3D::isContextReady) {
            state.SkipWithError("no GL ES 3 context");
            return;
        }
        scene.pass();  // lets the driver build its shader variants
        glFinish();
        const long before = allocations;
        for (auto _ : state) {
            scene.pass();
            glFinish();
        }
        report(state, before);
    }
    gl.reset();  // while the GL context is still current
}
BENCHMARK(BM_SpritePassOffscreenGl)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
