// Reads arbitrary bytes as a group description: the reader must refuse what
// is not XML or names an image outside the asset folders and bound every
// number, and a description it takes must build a group whose timeline runs
// without harm.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/Qv3D.h"
#include "engine/gpu/group/GroupXml.h"
#include "engine/gpu/group/Sprite3DGroup.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/load/ILoad.h"
#include "engine/load/LoadManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/Event.h"
#include "runtime/gpu/RecordingContext3D.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

std::string description;

// The description under test for "f/g.xml"; no image exists.
class FuzzLoad : public ILoad, public std::enable_shared_from_this<FuzzLoad> {
public:
    void load(const std::string& path) override {
        auto self = shared_from_this();
        rt::RunLoop::instance().post(rt::listener([self, path] {
            std::shared_ptr<rt::ByteArray> bytes;
            if (path == "f/g.xml") bytes = std::make_shared<rt::ByteArray>(std::string_view(description));
            LoadManager::loadOver(self, path, bytes);
        }));
    }
};

std::shared_ptr<rt::gpu::RecordingContext3D> context;

void setUp() {
    rt::setLogSink([](std::string_view, std::string_view) {});
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    context = rt::gpu::RecordingContext3D::create();
    DisplayObject3D::create3d(context, 960, 640, 960, 640, 8);
    context->createContext();
}

void checkReader(std::span<const uint8_t> bytes) {
    auto read = GroupXml::read(bytes, "f/g.xml");
    if (!read) {
        if (read.error().empty()) __builtin_trap();
        return;
    }
    const GroupXml& g = read.value();
    if (g.totalFrames < -GroupXml::MAX_FRAMES || g.totalFrames > GroupXml::MAX_FRAMES) __builtin_trap();
    for (const auto& s : g.sprites) {
        const std::string& url = s.imageUrl;
        if (url.empty() || url[0] == '/' || url.starts_with("../") || url.find("/../") != std::string::npos ||
            url.find('\\') != std::string::npos) {
            __builtin_trap();
        }
    }
}

void runGroup() {
    EventManager::reset();
    LoadManager::reset();
    TextureManager::reset();
    QvTween::reset();
    Sprite3DGroup::clearCache();
    LoadManager::setLoadClass([] { return std::make_shared<FuzzLoad>(); }, [] { return nullptr; });
    auto root = std::make_shared<Qv3D>();
    root->startOrStopPresent(true);
    auto group = std::make_shared<Sprite3DGroup>();
    root->addChild(group);
    group->setupUrl("f/g.xml");
    group->setIsPlaying(true);
    for (int i = 0; i < 24; ++i) {
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
        rt::RunLoop::instance().turn();
        root->presentAll();
        if (i == 12) group->rePlay();
    }
    root->dispose();
    QvTween::reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (setUp(), true);
    (void)ready;
    // The context records every call it is given; only this input's matter.
    context->clearCalls();
    checkReader(std::span<const uint8_t>(data, size));
    description.assign(reinterpret_cast<const char*>(data), size);
    runGroup();
    return 0;
}
