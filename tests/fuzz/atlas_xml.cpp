// Reads arbitrary bytes as an atlas description: the reader must refuse what
// names nothing to draw and bound every number, and a description it takes
// must go through the texture cache, a sprite's walk and draw, and hit tests
// without harm.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/InteractiveEvent.h"
#include "engine/gpu/Qv3D.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/texture/AtlasXml.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/load/ILoad.h"
#include "engine/load/LoadManager.h"
#include "engine/manager/PoolManager.h"
#include "runtime/codec/Amf3.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/Event.h"
#include "runtime/gpu/RecordingContext3D.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Png.h"

namespace {

// Read when a posted load runs, not when it is asked for, so it has to hold the current input for
// the whole scene.
std::vector<uint8_t> description;

// The description under test for "f/a.xml", a small image for any PNG and
// a small mask for any mask file; nothing else exists.
class FuzzLoad : public ILoad, public std::enable_shared_from_this<FuzzLoad> {
public:
    void load(const std::string& path) override {
        auto self = shared_from_this();
        // The answer comes in a later turn of the loop, not from inside load(). The captured self
        // keeps the loader alive until then.
        rt::RunLoop::instance().post(rt::listener([self, path] {
            std::shared_ptr<rt::ByteArray> bytes;
            if (path == "f/a.xml") bytes = std::make_shared<rt::ByteArray>(description);
            if (path.ends_with(".png")) bytes = std::make_shared<rt::ByteArray>(image());
            if (path.ends_with(".msk")) bytes = std::make_shared<rt::ByteArray>(mask());
            LoadManager::loadOver(self, path, bytes);
        }));
    }

    // 16 x 16 pixels of four bytes each, encoded once per process. Descriptions may name
    // rectangles far larger than this, so frames can reach beyond the image.
    static const std::vector<uint8_t>& image() {
        static const std::vector<uint8_t> png =
            rt::Png::encode(rt::Image{16, 16, std::vector<uint8_t>(16 * 16 * 4, 0x80)});
        return png;
    }
    static const std::vector<uint8_t>& mask() {
        static const std::vector<uint8_t> bytes = [] {
            auto bits = std::make_shared<rt::ByteArray>();
            for (int i = 0; i < 8; ++i) bits->writeU8(uint8_t(0x5A ^ i));
            rt::ByteArray out;
            // An AMF3 array of two numbers and eight bytes of mixed bits: 0x5A, 0x5B, 0x58 and so
            // on.
            rt::Amf3::write(out, rt::Value::array({8, 8, rt::Value(bits)}));
            return out.vector();
        }();
        return bytes;
    }
};

std::shared_ptr<rt::gpu::RecordingContext3D> context;

// Done once per process: the loop and the context live on across inputs, and runScene clears the
// managers that hold state of the scene before.
void setUp() {
    rt::setLogSink([](std::string_view, std::string_view) {});
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    context = rt::gpu::RecordingContext3D::create();
    DisplayObject3D::create3d(context, 960, 640, 960, 640, 8);
    context->createContext();
}

void checkReader(std::span<const uint8_t> bytes) {
    auto atlas = AtlasXml::read(bytes);
    // A second, plain parse of the same bytes shows whether a refusal was justified: a document
    // that parses, has an imagePath and at least one SubTexture must be accepted.
    auto document = rt::Xml::parse(bytes);
    if (!atlas) {
        if (atlas.error().empty()) __builtin_trap();
        // Refused only what is not XML or names no image or no frame.
        if (document && !document.value().root().attr("imagePath").empty() &&
            !document.value().root().children("SubTexture").empty()) {
            __builtin_trap();
        }
        return;
    }
    const AtlasXml& a = atlas.value();
    if (a.imagePath.empty() || a.subTextures.empty() || a.clickRate < 1) __builtin_trap();
    if (!std::isfinite(a.centerX) || !std::isfinite(a.centerY)) __builtin_trap();
    for (const auto& e : a.subTextures) {
        for (int v : {e.x, e.y, e.width, e.height, e.frameX, e.frameY}) {
            if (v > AtlasXml::MAX_COORD || v < -AtlasXml::MAX_COORD) __builtin_trap();
        }
    }
    auto frames = a.frames(64, 32, 960, 640, [](const std::string& sound) {
        if (sound.empty()) __builtin_trap();
    });
    if (frames.size() != a.subTextures.size()) __builtin_trap();
    // Neighbouring entries with equal x, y and sound must share one frame object, and others must
    // not. Entries at (0,0), (0,0) and (16,0) without sounds give frames A, A, B. Width and height
    // play no part in the comparison.
    for (size_t i = 1; i < frames.size(); ++i) {
        const bool same = a.subTextures[i].x == frames[i - 1]->x && a.subTextures[i].y == frames[i - 1]->y &&
                          a.subTextures[i].sound == frames[i - 1]->sound;
        if (same != (frames[i] == frames[i - 1])) __builtin_trap();
    }
    AtlasXml::resizeFrames(frames, 128, 128, 1068, 640);
}

void runScene() {
    EventManager::reset();
    LoadManager::reset();
    // Each input uses the same url, so a texture still cached from the input before would hide the
    // new description.
    TextureManager::reset();
    PoolManager::gc();
    LoadManager::setLoadClass([] { return std::make_shared<FuzzLoad>(); }, [] { return nullptr; });
    auto root = std::make_shared<Qv3D>();
    auto sprite = std::make_shared<Sprite3D>();
    sprite->mouseEnabled = true;
    sprite->setIsPlaying(true);
    sprite->playSpeed = 0.75;
    root->addChild(sprite);
    // A negative scale and a rotation take the same atlas through mirrored and turned geometry, in
    // drawing and in hit tests. Using one url for both sprites also makes them share the cache.
    auto mirrored = std::make_shared<Sprite3D>();
    mirrored->scaleX = -2;
    mirrored->rotation = 30;
    root->addChild(mirrored);
    sprite->setupUrl("f/a.xml");
    mirrored->setupUrl("f/a.xml");
    // Loads are answered one turn after they are asked for, and the image and mask are other files
    // than the description, so a single turn would not do. The frame event in each round lets the
    // playing sprite advance.
    for (int i = 0; i < 6; ++i) {
        rt::RunLoop::instance().turn();
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
    }
    rt::RunLoop::instance().turn();
    for (int pass = 0; pass < 3; ++pass) {
        // The context records its calls, so without this the record would grow with each pass and
        // input.
        context->clearCalls();
        DisplayObject3D::beginPass(root.get());
        root->addChildrenUv(Qv3D::STAGE_VALUE);
        DisplayObject3D::drawList();
        Sprite3D::sendPresentOver();
        // Points inside the small image, on its edge and far outside it on both sides. They are
        // tried after the draw, on the scene as this pass laid it out.
        for (int y : {-5, 0, 3, 17, 100000}) {
            for (int x : {-7, 0, 5, 31, -100000}) {
                root->interactive(std::make_shared<InteractiveEvent>(x, y, 0, InteractiveEvent::TOUCH_BEGIN));
            }
        }
    }
    // There may be no texture data, as after a refused description; if there is, it must hold a
    // frame.
    if (sprite->getTextureData() && sprite->getTextureData()->frames().empty()) __builtin_trap();
    root->dispose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static's initialiser runs setUp on the first input and never again.
    static const bool ready = (setUp(), true);
    (void)ready;
    const std::span<const uint8_t> bytes(data, size);
    checkReader(bytes);
    // Has to precede runScene, whose loads hand out this copy.
    description.assign(data, data + size);
    runScene();
    return 0;
}
