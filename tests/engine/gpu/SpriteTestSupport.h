#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/Qv3D.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/gpu/util/FrameSound.h"
#include "engine/load/ILoad.h"
#include "engine/load/LoadManager.h"
#include "engine/manager/PoolManager.h"
#include "runtime/codec/Amf3.h"
#include "runtime/display/Event.h"
#include "runtime/gpu/DxtEncoder.h"
#include "runtime/gpu/RecordingContext3D.h"
#include "runtime/gpu/TextureContainer.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Png.h"
#include "support/world/EngineWorld.h"

// Fixtures of the sprite tests, made in code: atlas descriptions, PNG images,
// texture containers and click masks served from memory through the real
// LoadManager, a recording GPU context, and one per-frame pass as the scene
// root runs it.
namespace gpu_test {

using rt::gpu::TextureFormat;

// Files by path. Loads answer on the next turn of the loop, as file reads
// do; every load is counted.
struct Files {
    static std::map<std::string, std::vector<uint8_t>>& all() {
        static std::map<std::string, std::vector<uint8_t>> files;
        return files;
    }
    static std::map<std::string, int>& loads() {
        static std::map<std::string, int> counts;
        return counts;
    }
    static void put(const std::string& path, std::vector<uint8_t> bytes) { all()[path] = std::move(bytes); }
    static void put(const std::string& path, const std::string& text) {
        put(path, std::vector<uint8_t>(text.begin(), text.end()));
    }
};

class MemoryLoad : public ILoad, public std::enable_shared_from_this<MemoryLoad> {
public:
    void load(const std::string& path) override {
        ++Files::loads()[path];
        auto self = shared_from_this();
        rt::RunLoop::instance().post(rt::listener([self, path] {
            auto found = Files::all().find(path);
            std::shared_ptr<rt::ByteArray> bytes;
            if (found != Files::all().end()) bytes = std::make_shared<rt::ByteArray>(found->second);
            LoadManager::loadOver(self, path, bytes);
        }));
    }
};

// --- Generated images ---

// A BGRA picture where each texel tells where it is: red = x * 8, green =
// y * 8, blue fixed, opaque. Sides are powers of two.
inline std::vector<uint8_t> texels(int width, int height, uint8_t blue = 0x40) {
    std::vector<uint8_t> bgra(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = bgra.data() + (size_t(y) * width + x) * 4;
            p[0] = blue, p[1] = uint8_t(y * 8), p[2] = uint8_t(x * 8), p[3] = 255;
        }
    }
    return bgra;
}

inline std::vector<uint8_t> png(int width, int height, std::vector<uint8_t> bgra = {}) {
    if (bgra.empty()) bgra = texels(width, height);
    return rt::Png::encode(rt::Image{width, height, std::move(bgra)});
}

inline std::vector<uint8_t> container(TextureFormat format, int width, int height) {
    std::vector<uint8_t> level0 =
        format == TextureFormat::Bgra
            ? texels(width, height)
            : rt::gpu::DxtEncoder::encode(format, texels(width, height), width, height);
    return rt::gpu::TextureContainer::write(format, width, height, level0).value();
}

// A mask of width x height cells, set where `touchable` says.
inline std::vector<uint8_t> mask(int width, int height, const std::function<bool(int, int)>& touchable) {
    auto bits = std::make_shared<rt::ByteArray>();
    std::vector<uint8_t> bytes(size_t(width * height + 7) / 8);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const int i = r * width + c;
            if (touchable(c, r)) bytes[size_t(i / 8)] |= uint8_t(1 << (i % 8));
        }
    }
    bits->writeBytes(bytes);
    rt::ByteArray out;
    rt::Amf3::write(out, rt::Value::array({width, height, rt::Value(bits)}));
    return out.vector();
}

struct Sub {
    int x, y, width, height;
    int frameX = 0, frameY = 0;
    std::string sound = "";
};

inline std::string atlas(const std::string& imagePath, const std::vector<Sub>& subs,
                         const std::string& extra = "") {
    std::string xml = "<TextureAtlas imagePath=\"" + imagePath + "\" " + extra + ">";
    for (const Sub& s : subs) {
        xml += "<SubTexture x=\"" + std::to_string(s.x) + "\" y=\"" + std::to_string(s.y) + "\" width=\"" +
               std::to_string(s.width) + "\" height=\"" + std::to_string(s.height) + "\" frameX=\"" +
               std::to_string(s.frameX) + "\" frameY=\"" + std::to_string(s.frameY) + "\"";
        if (!s.sound.empty()) xml += " sound=\"" + s.sound + "\"";
        xml += "/>";
    }
    return xml + "</TextureAtlas>";
}

// --- The scene ---

// The real renderer, texture cache and loader on a recording context and
// the virtual loop, with a logical scene of 960 x 640.
class SpriteTest : public EngineWorldTest {
protected:
    static constexpr int W = 960, H = 640;

    void SetUp() override {
        EngineWorldTest::SetUp();
        DisplayObject3D::resetRenderer();
        PoolManager::gc();
        Sprite3D::PRESENT_OVER.clear();
        Qv3D::isActivate = true;
        Qv3D::isContextReady = false;
        Qv3D::STAGE_VALUE = StageValue{};
        Files::all().clear();
        Files::loads().clear();
        LoadManager::setLoadClass([] { return std::make_shared<MemoryLoad>(); }, [] { return nullptr; });
        root = std::make_shared<Qv3D>();
    }
    void TearDown() override {
        root.reset();
        Sprite3D::PRESENT_OVER.clear();
        DisplayObject3D::resetRenderer();
        FrameSound::setHooks(nullptr, nullptr);
        EngineWorldTest::TearDown();
    }

    void startContext(int capacity = 300) {
        context = rt::gpu::RecordingContext3D::create();
        DisplayObject3D::create3d(context, W, H, W, H, capacity);
        context->createContext();
        // The two programs in the order they are made, plain then tinted;
        // every texture kind uses them.
        programs.clear();
        for (const auto& c : calls("createProgram ")) programs.push_back(c.substr(14));
        context->clearCalls();
    }

    // The numbers of the last recorded call that starts with prefix.
    std::vector<double> numbersOf(const std::string& prefix) const {
        std::vector<double> out;
        auto found = calls(prefix);
        if (found.empty()) return out;
        std::string line = found.back();
        for (char& ch : line) {
            if (ch == '[' || ch == ']') ch = ' ';
        }
        std::istringstream in(line.substr(prefix.size()));
        double v;
        while (in >> v) out.push_back(v);
        return out;
    }
    // The first index of every recorded draw, in order.
    std::vector<int> drawnSlots() const {
        std::vector<int> out;
        for (const auto& c : calls("drawTriangles ")) {
            std::istringstream in(c.substr(14));
            int buffer, first;
            in >> buffer >> first;
            out.push_back(first / 6);
        }
        return out;
    }

    void turn() { rt::RunLoop::instance().turn(); }
    // One display frame: the hub's "enterFrame", then what the loop has.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
            turn();
        }
    }

    // Asks for a texture and runs frames until the answer; null if none came.
    std::shared_ptr<TextureData> load(const std::string& url, int maxFrames = 10) {
        std::shared_ptr<TextureData> answer;
        bool heard = false;
        auto callback = rt::listener([&](const rt::Value& v) {
            heard = true;
            answer = v.native<TextureData>();
        });
        EventManager::addEventListener(url, callback);
        TextureManager::loadTextureData(url);
        turn();
        for (int i = 0; i < maxFrames && !heard; ++i) frame();
        turn();  // an upload in the background reports on a later turn
        EventManager::removeEventListener(url, callback);
        return answer;
    }

    // A sprite showing the texture (or atlas) at url, already prepared.
    std::shared_ptr<Sprite3D> sprite(const std::string& url, Sprite3D* parent = nullptr) {
        auto s = std::make_shared<Sprite3D>();
        s->setupUrl(url);
        for (int i = 0; i < 10 && !s->getTextureData() && !s->waitingUrl().empty(); ++i) frame();
        turn();
        (parent ? parent : root.get())->addChild(s);
        return s;
    }

    // One pass of the scene root: walk, clear, draw, present, "play_end"s.
    void pass() {
        DisplayObject3D::beginPass(root.get());
        root->addChildrenUv(Qv3D::STAGE_VALUE);
        if (Qv3D::isActivate && Qv3D::isContextReady) {
            DisplayObject3D::context3D->clear();
            DisplayObject3D::drawList();
            DisplayObject3D::context3D->present();
        }
        Sprite3D::sendPresentOver();
    }

    // The recorded calls that start with prefix.
    std::vector<std::string> calls(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : context->calls()) {
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        }
        return out;
    }

    std::shared_ptr<rt::gpu::RecordingContext3D> context;
    std::vector<std::string> programs;
    std::shared_ptr<Qv3D> root;
};

}  // namespace gpu_test
