#include "engine/system/QvConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/loop/Timer.h"
#include "support/world/EngineWorld.h"

namespace {

class QvConfigTest : public EngineWorldTest {};

// Each test runs in a process of its own under CTest, so this sees the
// values the process starts with.
TEST_F(QvConfigTest, DefaultsBeforeThePlatformStartUp) {
    EXPECT_EQ(QvConfig::PLATFORM_ID, 1000);
    EXPECT_EQ(QvConfig::TYPE, "win");
    EXPECT_EQ(QvConfig::GUID, "tovan");
    EXPECT_EQ(QvConfig::fonts, QvConfig::SIMPLIFIED);
    // Reports made before the live adapter is set go nowhere, safely.
    ASSERT_NE(QvConfig::dataStatistics, nullptr);
    QvConfig::dataStatistics->useRmb("refresh", 1, 20);
}

TEST_F(QvConfigTest, BigFrameIsAnyLogicalSizeOutsideTheStandardOnes) {
    struct Case {
        int width;
        int height;
        bool big;
    };
    const Case cases[] = {{960, 640, false}, {1136, 640, false}, {800, 480, false}, {854, 480, false},
                          {1280, 720, true}, {1138, 640, true},  {640, 960, true},  {960, 642, true}};
    for (const Case& c : cases) {
        StageManager::width = c.width;
        StageManager::height = c.height;
        EXPECT_EQ(QvConfig::isBigFrame(), c.big) << c.width << " x " << c.height;
    }
}

TEST_F(QvConfigTest, ExitAnnouncesItselfAndQuitsHalfASecondLater) {
    auto& loop = rt::RunLoop::instance();
    std::vector<double> heard;
    EventManager::addEventListener(QvConfig::EXITING, rt::listener([&](const rt::Value& v) {
                                       EXPECT_TRUE(v.strictEquals(true));
                                       heard.push_back(loop.now());
                                   }));
    // Stops the run should the quit never come, so the test fails instead of
    // hanging.
    bool overran = false;
    rt::delay(2000, rt::listener([&] {
                  overran = true;
                  loop.quit();
              }));

    loop.advance(100);
    QvConfig::exit();
    EXPECT_EQ(heard, (std::vector<double>{100}));
    loop.run();
    EXPECT_FALSE(overran);
    EXPECT_EQ(loop.now(), 600);

    // A second exit announces again and schedules another quit.
    QvConfig::exit();
    EXPECT_EQ(heard.size(), 2u);
    loop.run();
    EXPECT_EQ(loop.now(), 1100);
    EXPECT_FALSE(overran);
}

TEST_F(QvConfigTest, ExitQuitsThroughTheApplicationWhenItIsSet) {
    auto& loop = rt::RunLoop::instance();
    int quits = 0;
    QvConfig::quitApplication = rt::listener([&] {
        ++quits;
        loop.quit();
    });
    QvConfig::exit();
    loop.advance(499);
    EXPECT_EQ(quits, 0);
    loop.advance(1);
    EXPECT_EQ(quits, 1);
}

}  // namespace
