// The VIP window's road: the head frame's VIP button opens the window on
// its pay-back page with the first-recharge strip, where an unreached tier
// says why and a reached one pays back; the my-VIP page shows the level's
// gifts and privileges, the daily gift is claimed from its tip and the
// arrows page to the next level; the pay button hands the recharge to the
// channel, the server's notice of the ingots follows, and the desktop's
// pay-back button then shows the VIP level strip.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/PlatformEvent.h"
#include "engine/platform/PlatformManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/VipData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/vip/PayBackFrame.h"
#include "game/view/ui/active/vip/PayBackTile.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/active/vip/VipInfoFrame.h"
#include "game/view/ui/tips/TipsManager.h"
#include "road/LoginRoad.h"
#include "runtime/text/TextField.h"

namespace {

class VipRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<VipFrame> vip() {
        return std::dynamic_pointer_cast<VipFrame>(ActiveLayer::childFrame);
    }
    void push(uint16_t id, uint16_t type, const std::string& json) {
        devserver::Scenario::Frame frame;
        frame.id = id;
        frame.type = type;
        frame.payload.assign(json.begin(), json.end());
        road.server().push(frame);
    }
};

TEST_F(VipRoadTest, TheVipWindowPaysBackShowsTheLevelsAndHandsTheRechargeToTheChannel) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(road.tap("vipBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("vipMc.payBackMc.firstPayMc") != nullptr; }, 5000))
        << logged();
    road.runFor(800);
    EXPECT_EQ(vip()->currentTab(), "backBtn");
    EXPECT_TRUE(road.matches("vip-pay-back"));

    // Slot 0 is the 50 tier, out of reach; slot 3 the 10 tier, reached.
    ASSERT_TRUE(road.tap("vipMc.payBackMc.payChoose_0.getBtnMc.getPrizeBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(PayBackTile::MSG_NOT_REACHED)));
    EXPECT_FALSE(heard("1034/9"));
    ASSERT_TRUE(road.tap("vipMc.payBackMc.payChoose_3.getBtnMc.getPrizeBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1034/9"); }, 3000)) << logged();
    ASSERT_TRUE(
        road.runUntil([&] { return toasted(LanguageConfig::getMsg(PayBackTile::MSG_GOT) + "x20"); }, 3000));
    road.runFor(2500);

    // My VIP: level 1 in front, its daily gift open today.
    ASSERT_TRUE(road.tap("vipMc.myTagBtn"));
    road.runFor(800);
    ASSERT_TRUE(vip()->infoPage());
    EXPECT_EQ(vip()->infoPage()->frontLv(), 1);
    EXPECT_TRUE(road.matches("vip-my-vip"));
    ASSERT_TRUE(road.tap("vipMc.infoMc.vipPowerList.vipPowerTile_0.vipDayPrize.prizeTwo"));
    ASSERT_TRUE(road.runUntil([] { return TipsManager::currentTips() != nullptr; }, 2000));
    road.runFor(300);
    EXPECT_TRUE(road.matches("vip-gift-tip"));
    ASSERT_TRUE(road.tap("getPrizeBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1034/5"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([&] { return toasted(LanguageConfig::getMsg(VipData::MSG_GOT)); }, 3000));
    road.runFor(2500);

    ASSERT_TRUE(road.tap("vipMc.infoMc.rightArrow.rightBtn"));
    ASSERT_TRUE(road.runUntil([&] { return !vip()->infoPage()->sliding(); }, 2000));
    road.runFor(500);
    EXPECT_EQ(vip()->infoPage()->frontLv(), 2);
    EXPECT_TRUE(road.matches("vip-level-2"));

    // The channel pays inside its own screen: the window closes and the
    // request goes to it; the local channel answers a success.
    bool paid = false;
    ASSERT_TRUE(PlatformManager::platform);
    PlatformManager::platform->addEventListener(PlatformEvent::Pay_Complete,
                                                rt::listener([&](const rt::Value&) { paid = true; }));
    ASSERT_TRUE(road.tap("vipMc.goPayBtn"));
    ASSERT_TRUE(road.runUntil([&] { return paid; }, 3000)) << logged();
    EXPECT_FALSE(ActiveLayer::childFrame);
    // Nothing is credited until the game server says so.
    EXPECT_EQ(VipData::isFirstCharge, 0);
    push(1034, 0, "[]");
    push(1034, 7, "[300]");
    push(1034, 2, "[2,250,1,0,[]]");
    ASSERT_TRUE(road.runUntil([] { return VipData::lv == 2; }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([&] { return toasted(LanguageConfig::getMsg(VipData::MSG_RECHARGED)); }, 3000));
    road.runFor(2500);

    // After the first recharge the desktop's button leads to the pay-back
    // page, now with the level strip.
    ASSERT_TRUE(road.tap("chargeBtn.clickBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("vipMc.payBackMc.vipLvInfo") != nullptr; }, 5000))
        << logged();
    EXPECT_FALSE(road.find("vipMc.payBackMc.firstPayMc"));
    road.runFor(800);
    EXPECT_TRUE(road.matches("vip-pay-back-recharged"));
    ASSERT_TRUE(road.tap("vipMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

}  // namespace
