#include "engine/system/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/event/EventManager.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/text/FontSetup.h"
#include "runtime/text/TextField.h"
#include "support/world/EngineWorld.h"

namespace {

// A stage on the virtual loop and the hub's "enterFrame" sent by hand, as
// Main sends it once per display frame.
class DebugTest : public EngineWorldTest {
protected:
    static void SetUpTestSuite() { rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf"); }

    void SetUp() override {
        EngineWorldTest::SetUp();
        stage = std::make_shared<rt::Stage>(960, 640);
    }

    // One display frame of `ms` milliseconds, then the hub's frame event.
    void frame(double ms = 100) {
        rt::RunLoop::instance().advance(ms);
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
    }
    std::string log() const { return Debug::logField()->text(); }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(DebugTest, IsInertUntilStartedWithAStage) {
    Debug::trace("before", 1);
    Debug::start(nullptr, "1.0");
    Debug::trace("still before");
    Debug::presentNum = 5;
    EventManager::dispatchEvent(rt::Event::ENTER_FRAME);

    EXPECT_EQ(Debug::panel(), nullptr);
    EXPECT_EQ(Debug::logField(), nullptr);
    EXPECT_FALSE(Debug::isPlayer);
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(Debug::presentNum, 5);  // nobody took the counters
}

TEST_F(DebugTest, TraceWritesEachValueAndASpaceThenALineEnd) {
    Debug::start(stage, "1.0");
    Debug::trace("a", rt::Value(), 3);
    Debug::trace(nullptr, true, 1.5, std::string("<b>x</b>"));
    Debug::trace();

    EXPECT_EQ(log(), "a null 3 \nnull true 1.5 <b>x</b> \n\n");
    // Traced text is shown as it stands, never read as markup.
    EXPECT_EQ(Debug::logField()->content().runs().size(), 1u);
}

TEST_F(DebugTest, LogIsEmptiedByTheTraceAfterItPassesFortyLines) {
    Debug::start(stage);
    for (int i = 0; i < 40; ++i) Debug::trace(i);
    // 40 lines and the empty one after the last line end.
    ASSERT_EQ(Debug::logField()->numLines(), 41);
    Debug::trace("next");
    EXPECT_EQ(log(), "next \n");

    // Lines wrapped at the log's width count as lines too.
    std::string words;
    for (int i = 0; i < 400; ++i) words += "word ";
    Debug::trace(words);
    ASSERT_GT(Debug::logField()->numLines(), Debug::MAX_LINES);
    Debug::trace("after");
    EXPECT_EQ(log(), "after \n");
}

TEST_F(DebugTest, FrameStepShowsRateTrafficAndCountersAndZeroesTheCounters) {
    Debug::start(stage, "1.0");
    Debug::allSend = 1024;
    Debug::allReceived = 1023;
    for (int i = 0; i < 4; ++i) {
        Debug::presentNum = 7;
        Debug::zdy1 = 1;
        Debug::zdy2 = 2;
        Debug::zdy3 = i;
        frame(100);
    }
    EXPECT_EQ(Debug::fpsLine()->text(), "");  // the rate is measured over five frames
    EXPECT_EQ(Debug::counterLine()->text(), "3d:7 1:1  2:2  3:3");
    EXPECT_EQ(Debug::presentNum + Debug::zdy1 + Debug::zdy2 + Debug::zdy3, 0);

    frame(100);
    EXPECT_EQ(Debug::fpsLine()->text(), "FPS: 10 S: 1.000kb R: 1023b");
    EXPECT_EQ(Debug::counterLine()->text(), "3d:0 1:0  2:0  3:0");
    EXPECT_EQ(Debug::allSend, 1024u);  // byte totals are never reset

    // The next measurement starts at the fifth frame: five frames of 40 ms.
    Debug::allReceived = 2 * 1048576;
    for (int i = 0; i < 5; ++i) frame(40);
    EXPECT_EQ(Debug::fpsLine()->text(), "FPS: 25 S: 1.000kb R: 2.000mb");
}

TEST_F(DebugTest, StopHidesAndDetachesAndStartShowsTheSameOverlayAgain) {
    Debug::start(stage, "1.0");
    rt::Sprite* panel = Debug::panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Debug::isPlayer);
    EXPECT_TRUE(panel->visible());

    Debug::stop();
    EXPECT_FALSE(Debug::isPlayer);
    EXPECT_FALSE(panel->visible());
    Debug::zdy1 = 9;
    frame();
    EXPECT_EQ(Debug::zdy1, 9);  // no frame step while stopped
    Debug::trace("kept");       // the log still exists and takes lines
    EXPECT_EQ(log(), "kept \n");

    Debug::start(stage, "2.0");
    Debug::start(stage, "3.0");
    EXPECT_EQ(Debug::panel(), panel);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(Debug::versionLine()->text(), "1.0");  // fixed when built
    EXPECT_EQ(stage->numChildren(), 1);
    EXPECT_EQ(EventManager::dispatchEvent(rt::Event::ENTER_FRAME), 1);  // one registration after two starts
    EXPECT_EQ(Debug::zdy1, 0);
}

TEST_F(DebugTest, PanelStaysAtTheTopLeftAndLetsTouchesThrough) {
    auto below = std::make_shared<rt::Sprite>();
    below->graphics().beginFill(0x00FF00);
    below->graphics().drawRect(0, 0, 300, 300);
    stage->addChild(below);
    Debug::start(stage, "1.0");
    Debug::trace("over the button");

    EXPECT_EQ(stage->hitTarget(5, 50), below.get());

    Debug::panel()->setX(40);
    Debug::panel()->setY(30);
    stage->setStageSize(1200, 800);
    EXPECT_EQ(Debug::panel()->x(), 0);
    EXPECT_EQ(Debug::panel()->y(), 0);
}

TEST_F(DebugTest, BytesToStringFollowsTheEngineRule) {
    EXPECT_EQ(Debug::bytesToString(0), "0b");
    EXPECT_EQ(Debug::bytesToString(1536), "1.500kb");
    EXPECT_EQ(Debug::bytesToString(4294967295u), "4096.000mb");
}

}  // namespace
