// The shake popup as the demo account meets it: the desktop's shake button
// opens the idle view; a tap on the phone splits the screen open and shut
// and the server's suggestion comes up with its details; a friend request
// to it is refused for a full list; shaking the device runs a new search
// from the list; and the result view's close button closes the popup.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/social/ShakeMainFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/input/Accelerometer.h"
#include "runtime/text/TextField.h"

namespace {

const std::string LIST = "shakeMc.friendMc.";

class ShakeRoadTest : public tovan::test::LoginRoad {
protected:
    void TearDown() override {
        rt::Accelerometer::reset();
        LoginRoad::TearDown();
    }
    bool idle() { return road.find("shakeMc") && !ShakeMainFrame::isPlayShake && !SmallLoading::isShow(); }
    bool listed() { return idle() && road.find("shakeMc.friendMc") != nullptr; }
    static std::string msg(int id) { return LanguageConfig::getMsg(id); }
};

TEST_F(ShakeRoadTest, TheDesktopShakeFindsAPlayerToMeet) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    // The device has a sensor, so the popup watches it.
    rt::Accelerometer::setSupported(true);
    ASSERT_TRUE(road.tap("shakeBtn"));
    ASSERT_TRUE(road.runUntil([&] { return idle(); }, 10000)) << logged();
    road.runFor(300);
    EXPECT_TRUE(road.find("shakeMc.allMc.mobieMc"));
    EXPECT_TRUE(road.matches("shake-idle"));

    ASSERT_TRUE(road.tap("shakeMc.allMc.mobieMc"));
    road.runFor(500);
    EXPECT_TRUE(ShakeMainFrame::isPlayShake);
    EXPECT_TRUE(road.matches("shake-splitting"));
    // A jolt while the screen is split starts nothing more, and the calm
    // reading after it leaves no shake for later.
    rt::Accelerometer::injectShake();
    road.runFor(100);
    rt::Accelerometer::update(0, 0, 1);
    ASSERT_TRUE(road.runUntil([&] { return listed(); }, 5000)) << logged();
    road.runFor(300);
    EXPECT_EQ(heardCount("1015/1000"), 1u);
    EXPECT_EQ(text(LIST + "listMc.tile_0.nameTxt"), "游侠");
    EXPECT_EQ(text(LIST + "nameTxt"), "游侠");
    EXPECT_EQ(text(LIST + "lvTxt"), "20" + msg(99999));
    EXPECT_EQ(text(LIST + "teamNumTxt"), msg(191));
    EXPECT_TRUE(road.matches("shake-list"));

    ASSERT_TRUE(road.tap(LIST + "btnListMc.addFriend"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(msg(86)); }, 3000)) << logged();
    EXPECT_EQ(heardCount("1015/10"), 1u);
    EXPECT_TRUE(road.matches("shake-friend-refused"));
    road.runFor(3000);

    // Shaking the device from the list runs a new search.
    rt::Accelerometer::injectShake();
    road.runFor(100);
    EXPECT_TRUE(ShakeMainFrame::isPlayShake);
    EXPECT_FALSE(road.find("shakeMc.friendMc"));
    ASSERT_TRUE(road.runUntil([&] { return listed(); }, 5000)) << logged();
    EXPECT_EQ(heardCount("1015/1000"), 2u);

    road.runFor(500);
    ASSERT_TRUE(road.tap(LIST + "closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<ShakeMainFrame>()));
}

}  // namespace
