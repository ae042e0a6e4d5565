// The card-payment page's road, for a channel that leaves the amount and
// the way of paying to the game: the desktop's first-recharge button opens
// the VIP window on the page with the first mode and the 30 tile chosen; a
// prepaid-card mode asks for the card, refuses a pay without its number or
// password, and hands the request to the channel once both are typed. The
// card's number and password stay out of the log.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/PlatformEvent.h"
#include "engine/platform/PlatformManager.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/vip/OfficialRechargeFrame.h"
#include "game/view/ui/active/vip/PaymentModeList.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

constexpr const char* PAGE = "vipMc.officialRechargeMc";
constexpr const char* CARD_NUMBER = "81234567890";
constexpr const char* CARD_PASSWORD = "5551234";

class VipCardPayRoadTest : public tovan::test::LoginRoad {
protected:
    void SetUp() override {
        LoginRoad::SetUp();
        road.setting("PlatformKimbo", "withinPay", false);
        road.setting("PlatformKimbo", "paySelect", false);
    }
    static std::shared_ptr<OfficialRechargeFrame> page() {
        auto vip = std::dynamic_pointer_cast<VipFrame>(ActiveLayer::childFrame);
        return vip ? vip->cardPayPage() : nullptr;
    }
    std::string part(const std::string& name) { return std::string(PAGE) + "." + name; }
    std::string text(const std::string& name) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(road.find(part(name)));
        return field ? field->text() : "<none>";
    }
};

TEST_F(VipCardPayRoadTest, ACardModeAsksForTheCardAndHandsItToTheChannel) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(road.tap("chargeBtn.clickBtn2"));
    ASSERT_TRUE(road.runUntil([&] { return road.find(PAGE) != nullptr; }, 5000)) << logged();
    road.runFor(800);
    ASSERT_TRUE(page());
    EXPECT_EQ(PaymentModeList::curModeId, 1);
    EXPECT_EQ(page()->payRmb, 30);
    EXPECT_EQ(text("descTxt"), "可兑换300元宝");
    EXPECT_TRUE(road.find(part("inputMc.inputTxt")));
    EXPECT_FALSE(road.find(part("cardnumAndpwd")));
    EXPECT_TRUE(road.matches("vip-card-pay"));

    // The fourth mode pays with a prepaid card: the entry gives way to the
    // card's fields, and the 50 tile is the card's face value.
    ASSERT_TRUE(road.tap(part("paymentMode.choose_3")));
    road.runFor(300);
    EXPECT_EQ(page()->curPayMode, 4);
    EXPECT_FALSE(road.find(part("inputMc")));
    ASSERT_TRUE(road.find(part("cardnumAndpwd.cardnum")));
    ASSERT_TRUE(road.tap(part("tile_3")));
    road.runFor(300);
    EXPECT_EQ(page()->payRmb, 50);

    bool paid = false;
    ASSERT_TRUE(PlatformManager::platform);
    PlatformManager::platform->addEventListener(PlatformEvent::Pay_Complete,
                                                rt::listener([&](const rt::Value&) { paid = true; }));
    ASSERT_TRUE(road.tap(part("payBtn")));
    road.runFor(300);
    EXPECT_TRUE(toasted(OfficialRechargeFrame::MSG_NO_CARD));
    EXPECT_TRUE(road.matches("vip-card-pay-refused"));
    road.runFor(2500);
    ASSERT_TRUE(road.type(part("cardnumAndpwd.cardnum"), CARD_NUMBER));
    ASSERT_TRUE(road.tap(part("payBtn")));
    road.runFor(300);
    EXPECT_TRUE(toasted(OfficialRechargeFrame::MSG_NO_PASSWORD));
    EXPECT_FALSE(paid);
    road.runFor(2500);
    ASSERT_TRUE(road.type(part("cardnumAndpwd.cardpwd"), CARD_PASSWORD));
    road.runFor(300);
    EXPECT_TRUE(road.matches("vip-card-pay-typed"));

    // The request goes to the channel and the window closes; the local
    // channel answers a success. Nothing of the card is left behind.
    ASSERT_TRUE(road.tap(part("payBtn")));
    ASSERT_TRUE(road.runUntil([&] { return paid; }, 3000)) << logged();
    EXPECT_FALSE(ActiveLayer::childFrame);
    for (const std::string& line : road.log()) {
        EXPECT_EQ(line.find(CARD_NUMBER), std::string::npos) << line;
        EXPECT_EQ(line.find(CARD_PASSWORD), std::string::npos) << line;
    }

    // Reopened, the page keeps the mode and the tile, with empty fields.
    ASSERT_TRUE(road.tap("chargeBtn.clickBtn2"));
    ASSERT_TRUE(road.runUntil([&] { return road.find(PAGE) != nullptr; }, 5000)) << logged();
    road.runFor(500);
    EXPECT_EQ(page()->curPayMode, 4);
    EXPECT_EQ(page()->payRmb, 50);
    EXPECT_EQ(text("cardnumAndpwd.cardnum"), "");
    ASSERT_TRUE(road.tap("vipMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

}  // namespace
