// What the world scene hands the GPU: on the recording context, only the
// roles within the screen margins are drawn, and roles nearer the bottom of
// the screen are drawn after (over) those above them, whatever order they
// arrived in.
#include <gtest/gtest.h>

#include "game/view/game/active/MainRole.h"

#include "game/view/game/manager/BuildingManager.h"

#include "game/view/game/manager/WildNpcManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/gpu/Qv3D.h"
#include "engine/load/ILoad.h"
#include "engine/load/LoadManager.h"
#include "game/data/map/MapRoleInfo.h"
#include "game/view/game/active/PlayerView.h"
#include "game/view/game/manager/PlayerManager.h"
#include "runtime/gpu/RecordingContext3D.h"
#include "runtime/gpu/TextureContainer.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Png.h"

namespace {

using namespace scenetest;

// Every figure is one 40 x 100 frame standing on its origin; shadows and
// everything else are 16 x 16. The figure's size marks its quads in the
// recorded calls.
constexpr int FIGURE_W = 40;
constexpr int FIGURE_H = 100;

std::string atlas(int w, int h) {
    return "<TextureAtlas imagePath=\"a.png\" centerX=\"" + std::to_string(-w / 2) + "\" centerY=\"" +
           std::to_string(-h) + "\"><SubTexture x=\"0\" y=\"0\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\"/></TextureAtlas>";
}

class MemoryLoad : public ILoad, public std::enable_shared_from_this<MemoryLoad> {
public:
    void load(const std::string& path) override {
        auto self = shared_from_this();
        rt::RunLoop::instance().post(rt::listener([self, path] {
            std::shared_ptr<rt::ByteArray> bytes;
            if (path.ends_with(".xml")) {
                const bool figure = path.find("role/") != std::string::npos;
                bytes = std::make_shared<rt::ByteArray>(figure ? atlas(FIGURE_W, FIGURE_H) : atlas(16, 16));
            } else if (path.ends_with(".atf")) {
                using rt::gpu::TextureContainer, rt::gpu::TextureFormat;
                std::vector<uint8_t> level(TextureContainer::levelSize(TextureFormat::Compressed, 256, 256));
                auto atf = TextureContainer::write(TextureFormat::Compressed, 256, 256, level);
                bytes = std::make_shared<rt::ByteArray>(atf ? atf.value() : std::vector<uint8_t>{});
            } else {
                bytes = std::make_shared<rt::ByteArray>(
                    rt::Png::encode(rt::Image{128, 128, std::vector<uint8_t>(128 * 128 * 4, 0xC0)}));
            }
            LoadManager::loadOver(self, path, bytes);
        }));
    }
};

// One quad of the pass: its size and centre in window pixels.
struct Quad {
    double width = 0;
    double height = 0;
    double x = 0;
    double y = 0;
};

class ActiveLayer3dDrawTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        DisplayObject3D::resetRenderer();
        Qv3D::isActivate = true;
        LoadManager::setLoadClass([] { return std::make_shared<MemoryLoad>(); }, [] { return nullptr; });
        context = rt::gpu::RecordingContext3D::create();
        DisplayObject3D::create3d(context, 960, 640, 960, 640, 500);
        context->createContext();
        loop.turn();
        root = std::make_shared<Qv3D>();
        root->addChild(scene);
    }
    void TearDown() override {
        // The scene's views hold textures: they go before the texture cache.
        PlayerManager::init();
        WildNpcManager::init();
        BuildingManager::POOL.clear();
        MainRole::instance.reset();
        root.reset();
        SceneTest::TearDown();
        DisplayObject3D::resetRenderer();
        LoadManager::reset();
    }
    void arrive(int uid, double x, double y) {
        auto info = std::make_shared<MapRoleInfo>();
        info->uid = uid;
        info->x = x;
        info->y = y;
        info->moveList = {{x, y}};
        info->baseRoleVO = BaseRoleVO::serverDataToVO(worldtest::summary(uid, 1, "P" + std::to_string(uid)));
        info->baseRoleVO->styleId = 3;
        MapRoleData::data[uid] = info;
        EventManager::dispatchEvent(MapRoleData::ADD_MAP_ROLE, rt::Value(info));
    }
    // Lets the textures arrive (one decode a frame, the ground first), then
    // records one pass of the scene.
    std::vector<Quad> draw() {
        for (int i = 0; i < 200; ++i) {
            loop.turn();
            frame();
        }
        context->clearCalls();
        DisplayObject3D::beginPass(root.get());
        root->addChildrenUv(Qv3D::STAGE_VALUE);
        DisplayObject3D::drawList();
        std::vector<Quad> quads;
        std::vector<float> matrix;
        for (const std::string& line : context->calls()) {
            if (line.starts_with("setConstants vertex 0 [")) {
                matrix.clear();
                std::istringstream in(line.substr(line.find('[') + 1));
                for (float v; in >> v;) matrix.push_back(v);
            } else if (line.starts_with("drawTriangles") && matrix.size() == 16) {
                // Rows of the transposed matrix: the x extent and centre, then
                // y's, in device units across the 960 x 640 window.
                quads.push_back({std::abs(matrix[0]) * 960, std::abs(matrix[5]) * 640, (matrix[3] + 1) * 480,
                                 (1 - matrix[7]) * 320});
            }
        }
        return quads;
    }
    static std::vector<Quad> figures(const std::vector<Quad>& quads) {
        std::vector<Quad> out;
        for (const Quad& q : quads)
            if (std::lround(q.width) == FIGURE_W && std::lround(q.height) == FIGURE_H) out.push_back(q);
        return out;
    }

    std::shared_ptr<rt::gpu::RecordingContext3D> context;
    std::shared_ptr<Qv3D> root;
};

TEST_F(ActiveLayer3dDrawTest, OnlyRolesOnTheScreenAreDrawnNearerOnesLast) {
    MainRole::create();
    MainRole::instance->setInfo(3, 0);
    MainRole::instance->gotoAction(6, BaseRole::STAND, true);
    scene->addAndSortRole(*MainRole::instance);
    // The camera is at (1000, 1000): the window shows x 520..1480 and
    // y 680..1320. Arrival order is not depth order.
    arrive(1, 900, 1200);
    arrive(2, 1100, 800);
    arrive(3, 2600, 1000);  // well right of the screen
    arrive(4, 1000, 2400);  // well below it
    arrive(5, 700, 950);

    const auto drawn = figures(draw());
    ASSERT_EQ(drawn.size(), 4u);  // the player's role and players 1, 2 and 5
    for (const Quad& q : drawn) {
        EXPECT_GE(q.x, 0);
        EXPECT_LE(q.x, 960);
    }
    // A figure's centre is half its height above its feet.
    const std::vector<double> feet = {800, 950, 1000, 1200};
    for (size_t i = 0; i < drawn.size(); ++i)
        EXPECT_DOUBLE_EQ(drawn[i].y + FIGURE_H / 2.0, feet[i] - 1000 + 320) << "figure " << i;

    // A walk moves a role between others: the next pass puts it in its new
    // place.
    auto* two = PlayerManager::POOL.at(2).get();
    two->y = 1250;
    scene->addAndSortRole(*two);
    const auto after = figures(draw());
    ASSERT_EQ(after.size(), 4u);
    EXPECT_DOUBLE_EQ(after.back().y + FIGURE_H / 2.0, 1250 - 1000 + 320);
    EXPECT_TRUE(
        std::is_sorted(after.begin(), after.end(), [](const Quad& a, const Quad& b) { return a.y < b.y; }));
}

}  // namespace
