// One frame of a full fight: the background and eighteen fighters (shadow
// following its figure, figure, name, HP and MP bars), each with two buff
// icons and a flying number, walked and drawn on a context that does
// nothing, with the hub's frame
// (the roles' chains, buff effects and the scene's shake) before the draw.
// A fight's frame must not allocate once its textures are in.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/Qv3D.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/load/ILoad.h"
#include "engine/load/LoadManager.h"
#include "game/data/fight/FightData.h"
#include "game/view/fight/Fight3D.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/scene/FightRole.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Png.h"

#include "support/AllocationCounter.h"
#include "support/NullContext3D.h"

using tovan::test::allocations;

namespace {

using benchsupport::NullContext3D;

// Four 64 x 64 frames side by side, at x = 0, 64, 128 and 192. The last one ends at 256, so they
// exactly cover the 256 x 64 image that MemoryLoad returns for an image path; change the two sizes
// together.
std::string atlasXml() {
    std::string xml = "<TextureAtlas imagePath=\"a.png\" centerX=\"32\" centerY=\"60\">";
    for (int i = 0; i < 4; ++i) {
        xml += "<SubTexture x=\"" + std::to_string(i * 64) + "\" y=\"0\" width=\"64\" height=\"64\"/>";
    }
    return xml + "</TextureAtlas>";
}

// The role bar's group: its HP and MP bars.
std::string barGroupXml() {
    // Both imagePaths end in .xml but not in fightRoleBar.xml, so MemoryLoad answers a request for
    // either with the atlas.
    return "<Group totalFrames=\"1\">"
           "<Sprite name=\"hpBar\" x=\"0\" y=\"0\" a=\"1\" sx=\"1\" sy=\"1\" imagePath=\"hp.xml\"/>"
           "<Sprite name=\"mpBar\" x=\"0\" y=\"7\" a=\"1\" sx=\"1\" sy=\"1\" imagePath=\"mp.xml\"/>"
           "</Group>";
}

// Answers loads from memory, chosen by the path's ending, and on a later loop task instead of
// inside load(). It must be owned by a shared_ptr, as the factory in Fight makes it, or
// shared_from_this() throws.
class MemoryLoad : public ILoad, public std::enable_shared_from_this<MemoryLoad> {
public:
    void load(const std::string& path) override {
        // The posted task holds this reference, so the loader lives until its answer is delivered.
        auto self = shared_from_this();
        rt::RunLoop::instance().post(rt::listener([self, path] {
            // The role bar's path also ends in .xml, so it has to be tested before the general
            // case. Whatever is not XML gets the PNG, whose buffer is 256 * 64 * 4 = 65,536 bytes.
            auto bytes = path.ends_with("fightRoleBar.xml") ? std::make_shared<rt::ByteArray>(barGroupXml())
                         : path.ends_with(".xml")           ? std::make_shared<rt::ByteArray>(atlasXml())
                                                  : std::make_shared<rt::ByteArray>(rt::Png::encode(rt::Image{
                                                        256, 64, std::vector<uint8_t>(256 * 64 * 4, 0xC0)}));
            LoadManager::loadOver(self, path, bytes);
        }));
    }
};

// Much of the scene hangs on static state, so only one Fight may exist at a time: the constructor
// resets that state and the destructor releases it.
struct Fight {
    std::shared_ptr<Qv3D> root;
    std::vector<std::shared_ptr<Sprite3D>> extras;

    Fight() {
        rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
        EventManager::reset();
        LoadManager::reset();
        TextureManager::reset();
        DisplayObject3D::resetRenderer();
        Qv3D::isActivate = true;
        // Has to be in place before the first setupUrl, so that textures come from memory.
        LoadManager::setLoadClass([] { return std::make_shared<MemoryLoad>(); }, [] { return nullptr; });
        DisplayObject3D::create3d(NullContext3D::create(), 960, 640, 960, 640, 500);
        rt::RunLoop::instance().turn();
        FightMain::reset();
        FightData::fightInfo = std::make_shared<FightInfo>();
        root = std::make_shared<Qv3D>();
        FightMain::fight3D = std::make_shared<Fight3D>();
        root->addChild(FightMain::fight3D);
        FightMain::fight3D->show();
        for (const char* team : {"a", "b"}) {
            // Wrapped in std::string because == on two const char* would compare addresses, not
            // text.
            auto& roles = std::string(team) == "a" ? FightMain::roleVecterA : FightMain::roleVecterB;
            // Seats count from 1 and index the vector directly, so slot 0 is not filled here. Two
            // teams of nine give the 18 roles.
            for (int seat = 1; seat <= 9; ++seat) {
                auto vo = std::make_shared<FightRoleBaseVO>();
                vo->team = team;
                vo->seat = seat;
                vo->hp = vo->maxHp = 500;
                vo->baseRoleVO->name = "侠客" + std::to_string(seat);
                roles[static_cast<size_t>(seat)] = std::make_shared<FightRole>();
                FightRole& role = *roles[static_cast<size_t>(seat)];
                role.update(vo);
                // Three figure paths shared by all roles: seats 1, 4 and 7 use role/1, seats 3, 6
                // and 9 use role/0.
                role.roleIcon->setupUrl("role/" + std::to_string(seat % 3) + "/fightStand_6.xml");
                role.roleIcon->setIsPlaying(true);
                for (const char* part : {"buff/1.xml", "buff/2.xml", "fly/num.xml"}) {
                    auto sprite = std::make_shared<Sprite3D>();
                    sprite->setupUrl(part);
                    role.addChild(sprite);
                    extras.push_back(sprite);
                }
            }
        }
        // Loads are answered by posted tasks, so textures arrive over several turns. The count is
        // fixed and nothing here checks the outcome; the benchmark does so by its quad count.
        for (int i = 0; i < 200; ++i) {
            rt::RunLoop::instance().turn();
            EventManager::dispatchEvent("enterFrame");
        }
    }
    ~Fight() {
        // The sprites and the scene are let go before the texture manager and the renderer are
        // reset. The static fight3D would otherwise outlive this object.
        extras.clear();
        FightMain::reset();
        FightMain::fight3D.reset();
        FightData::fightInfo.reset();
        root.reset();
        TextureManager::reset();
        DisplayObject3D::resetRenderer();
    }

    // The order matters: listeners move the scene first, then the walk from the root runs between
    // beginPass and drawList, which is given no root of its own.
    void frame() {
        EventManager::dispatchEvent("enterFrame");
        DisplayObject3D::beginPass(root.get());
        root->addChildrenUv(Qv3D::STAGE_VALUE);
        DisplayObject3D::context3D->clear();
        DisplayObject3D::drawList();
        DisplayObject3D::context3D->present();
        Sprite3D::sendPresentOver();
    }
};

void BM_FightFrame18Roles(benchmark::State& state) {
    Fight fight;
    fight.frame();
    // Valid only after a frame has been drawn. The floor below is 1 + 18 * 7 = 127 quads, the 1
    // being the background.
    const int quads = DisplayObject3D::presentNum;
    // Per role at least: shadow, figure, the two bars and three extras.
    if (quads < 1 + 18 * 7) state.SkipWithError("the fight's textures did not all arrive");
    // Read after the setup and the first frame, so their allocations stay out of the figure.
    const long before = allocations;
    for (auto _ : state) fight.frame();
    state.counters["allocs/frame"] = double(allocations - before) / double(state.iterations());
    state.counters["quads"] = quads;
    // Seconds per quad: the frame's time over the quads it drew.
    state.counters["time/quad"] = benchmark::Counter(
        quads, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The unit applies to the time columns only; a 100 microsecond frame of 200 quads gives a
// time/quad of 0.5 microseconds, reported in seconds.
BENCHMARK(BM_FightFrame18Roles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
