/*
 * Checks how reaching an unbuilt screen is reported: one log line per class name, and a notice on
 * screen that is held back for quick repeats. The names reached are static state shared between
 * tests, so each test resets them at both ends.
 */
#include "engine/util/StandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/TxtMessage.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"

TEST(StandInTest, LogsEachClassOnceByName) {
    StandIn::reset();
    std::vector<std::string> lines;
    rt::setLogSink([&](std::string_view tag, std::string_view message) {
        lines.push_back(std::string(tag) + ": " + std::string(message));
    });
    StandIn::reached("SellFrame");
    StandIn::reached("SellFrame");
    StandIn::reached("MergerFrame");
    StandIn::reached("SellFrame");
    // The sink refers to the local list and must be removed before that list is gone.
    rt::setLogSink({});

    EXPECT_EQ(lines, (std::vector<std::string>{"stand-in: SellFrame was reached; it does nothing yet",
                                               "stand-in: MergerFrame was reached; it does nothing yet"}));
    EXPECT_TRUE(StandIn::wasReached("SellFrame"));
    EXPECT_FALSE(StandIn::wasReached("SelectMateFrame"));
    StandIn::reset();
    EXPECT_FALSE(StandIn::wasReached("SellFrame"));
}

// A button whose screen is not built yet says so on screen at each tap; the
// making and the show of one stand-in frame, one after the other, say it once.
TEST(StandInTest, EachReachShowsTheNoticeOnceWithinOneTap) {
    // On the virtual driver time moves through advance(), so the calls below fall within one
    // instant.
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    StandIn::reset();
    rt::setLogSink([](std::string_view, std::string_view) {});
    auto layer = std::make_shared<rt::Sprite>();
    Message::init(layer);
    const auto& toast = Message::txtMessage();
    ASSERT_TRUE(toast);

    StandIn::reached("VipFrame");
    EXPECT_EQ(toast->text(), StandIn::NOTICE);
    EXPECT_EQ(toast->parent(), layer.get());
    // Blanking the text shows whether the next reach writes the notice again.
    toast->setText("");
    StandIn::reached("VipFrame");
    EXPECT_EQ(toast->text(), "") << "the same tap";
    // No time has passed, so a new name is enough to show the notice.
    StandIn::reached("SellFrame");
    EXPECT_EQ(toast->text(), StandIn::NOTICE) << "another screen";
    toast->setText("");
    // Waiting exactly REPEAT_MS is already long enough for the same name.
    rt::RunLoop::instance().advance(StandIn::REPEAT_MS);
    StandIn::reached("SellFrame");
    EXPECT_EQ(toast->text(), StandIn::NOTICE) << "the next tap";

    Message::reset();
    StandIn::reset();
    rt::setLogSink({});
}
