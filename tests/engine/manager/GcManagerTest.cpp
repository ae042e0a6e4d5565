#include "engine/manager/GcManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gpu/SpriteTestSupport.h"

// Each level of the staged release against the real hub, texture cache and
// object pools and a stand-in icon cache: what it lets go of, and that the
// heap is trimmed last, after them.
namespace {

struct Probe {};

struct Level {
    int lv;
    // The caches still holding something when the heap is trimmed, or
    // "untrimmed" when the release did nothing.
    std::string atTrim;
};

class GcManagerTest : public gpu_test::SpriteTest, public ::testing::WithParamInterface<Level> {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        startContext();
        GcManager::collector = rt::listener([this] { atTrim = holding(); });
        GcManager::iconGc = rt::listener([this] { iconsReleased = true; });
    }
    void TearDown() override {
        GcManager::collector = {};
        GcManager::iconGc = {};
        PoolManager::gc();
        SpriteTest::TearDown();
    }

    // An unused texture, a hub type whose last callback went, a pooled object.
    void fill() {
        gpu_test::Files::put("unused.png", gpu_test::png(16, 16));
        ASSERT_TRUE(load("unused.png"));
        const auto callback = rt::listener([](const rt::Value&) {});
        EventManager::addEventListener("gc_probe", callback);
        EventManager::removeEventListener("gc_probe", callback);
        PoolManager::add(std::make_shared<Probe>());
        ASSERT_EQ(holding(), "hub texture pool icons");
    }

    std::string holding() const {
        std::string out;
        if (EventManager::hasType("gc_probe")) out += "hub ";
        if (TextureManager::isReady("unused.png")) out += "texture ";
        if (PoolManager::idleCount<Probe>() > 0) out += "pool ";
        if (!iconsReleased) out += "icons ";
        if (!out.empty()) out.pop_back();
        return out;
    }

    std::string atTrim = "untrimmed";
    bool iconsReleased = false;
};

TEST_P(GcManagerTest, LevelReleasesItsCachesBeforeTheHeapIsTrimmed) {
    fill();
    GcManager::gc(GetParam().lv);
    EXPECT_EQ(atTrim, GetParam().atTrim);
}

INSTANTIATE_TEST_SUITE_P(Levels, GcManagerTest,
                         ::testing::Values(Level{-1, "untrimmed"}, Level{0, "untrimmed"},
                                           Level{1, "hub texture pool icons"}, Level{2, "pool icons"},
                                           Level{3, "icons"}, Level{4, ""}, Level{9, ""}),
                         [](const auto& info) {
                             return "Level" + std::string(info.param.lv < 0 ? "Minus" : "") +
                                    std::to_string(std::abs(info.param.lv));
                         });

TEST(GcManagerTrimTest, WithoutACollectorTheHeapIsTrimmed) {
    // The real trim: nothing to observe but that it runs, also with no icon cache.
    GcManager::collector = {};
    GcManager::iconGc = {};
    GcManager::gc(4);
}

}  // namespace
