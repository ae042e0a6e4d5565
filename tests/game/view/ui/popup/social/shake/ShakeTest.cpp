// The device-shake detector: the threshold on each axis, one report per
// display frame however many readings came, and none while a shake plays.
#include "game/view/ui/popup/social/shake/Shake.h"

#include <gtest/gtest.h>

#include "../../../../ViewFixture.h"
#include "engine/event/EventManager.h"
#include "game/view/ui/popup/social/ShakeMainFrame.h"
#include "runtime/display/Event.h"
#include "runtime/input/Accelerometer.h"

namespace {

class ShakeTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The accelerometer is static, so it is reset on both sides of a test to keep a reading
        // from reaching the next one. Support is switched on before the detector is made and
        // updated.
        rt::Accelerometer::reset();
        rt::Accelerometer::setSupported(true);
        EventManager::addEventListener(shake::Shake::PLAY_SHAKE,
                                       rt::listener([this](const rt::Value&) { ++reports; }));
        detector = std::make_shared<shake::Shake>();
        detector->update();
    }
    void TearDown() override {
        detector->clear();
        rt::Accelerometer::reset();
        ShakeMainFrame::isPlayShake = false;
        ViewFixture::TearDown();
    }
    // Stands in for one display frame. Readings alone report nothing; the detector reports when
    // this event comes.
    static void frame() { EventManager::dispatchEvent(rt::Event::ENTER_FRAME, rt::Value()); }

    std::shared_ptr<shake::Shake> detector;
    int reports = 0;
};

TEST_F(ShakeTest, OnlyAReadingPastTheThresholdOnAnAxisIsAShake) {
    struct Case {
        double x, y, z;
        bool shake;
    };
    // The limit is strict and ignores the sign: 1.5 on all three axes is no shake, while 1.51 or
    // -1.51 on a single axis is.
    const Case cases[] = {{1.5, 1.5, 1.5, false}, {1.51, 0, 0, true},  {0, -1.51, 0, true},
                          {0, 0, 1.51, true},     {-1.51, 0, 1, true}, {0, 0, 1, false}};
    for (const Case& c : cases) {
        reports = 0;
        rt::Accelerometer::update(c.x, c.y, c.z);
        frame();
        EXPECT_EQ(reports, c.shake ? 1 : 0) << c.x << " " << c.y << " " << c.z;
    }
}

TEST_F(ShakeTest, OneReportPerFrameAndNoneWhileAShakePlays) {
    // Two readings before one frame make one report, and the second frame, with no new reading,
    // adds none.
    rt::Accelerometer::update(2, 0, 0);
    rt::Accelerometer::update(0, 2, 0);
    frame();
    frame();
    EXPECT_EQ(reports, 1);

    ShakeMainFrame::isPlayShake = true;
    rt::Accelerometer::update(2, 0, 0);
    frame();
    EXPECT_EQ(reports, 1);
    // Kept until the shake is answered, then reported once.
    ShakeMainFrame::isPlayShake = false;
    frame();
    EXPECT_EQ(reports, 2);

    // Once cleared, the detector reports nothing, even for a reading past the limit followed by a
    // frame.
    detector->clear();
    rt::Accelerometer::update(2, 0, 0);
    frame();
    EXPECT_EQ(reports, 2);
}

}  // namespace
