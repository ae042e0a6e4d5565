// The inn's road: the own inn's popup leads into the inn, whose first stove
// serves the dish that is ready (it flies to the guest, who eats and pays);
// a guest who waits to order is cooked for from the cooking panel, and the
// stove's tooltip offers to finish the dish at once, which the ingots do not
// cover; the VIP
// stove refuses without the VIP right, another locked stove opens for
// ingots after its question; the window closes back to the world.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/MyRegData.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/hotel/CookingFrame.h"
#include "game/view/ui/active/hotel/HotelFrame.h"
#include "game/view/ui/active/hotel/HotelTips.h"
#include "game/view/ui/active/hotel/PanIcon.h"
#include "game/view/ui/active/hotel/Seat.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

class HomeInnRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<HotelFrame> inn() {
        return std::dynamic_pointer_cast<HotelFrame>(ActiveLayer::childFrame);
    }
};

TEST_F(HomeInnRoadTest, TheInnServesCooksAndOpensAStoveBehindItsQuestion) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    auto building = MyRegData::getBuildingVO(3);
    ASSERT_TRUE(building) << logged();
    BuildingView::onClickS(building);
    ASSERT_TRUE(road.runUntil([&] { return road.find("bulidingUpMc.runBtn") != nullptr; }, 3000)) << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("bulidingUpMc.runBtn"));
    ASSERT_TRUE(road.runUntil(
        [&] { return inn() && inn()->skin() && road.find("hotelMc.seatMc1") != nullptr; }, 5000))
        << logged();
    road.runFor(1500);
    EXPECT_EQ(inn()->pan(1)->skin()->currentFrame(), 3);  // the cooked dish waits to be served
    EXPECT_EQ(inn()->pan(4)->skin()->currentFrame(), 1);
    EXPECT_TRUE(road.matches("inn-window"));

    // Serving: the dish flies to table 1, the guest eats and pays.
    ASSERT_TRUE(road.tap("hotelMc.panIcon1.dishIconName"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1027/12"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([&] { return inn()->seat(1)->isDishing && inn()->pan(1)->flying(); }, 3000));
    road.runFor(600);
    EXPECT_TRUE(road.matches("inn-serving"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("goldMc") != nullptr; }, 8000)) << logged();
    ASSERT_TRUE(road.tap("goldMc"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(Seat::RECEIVED_MSG); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([&] { return !inn()->seat(1)->isDishing; }, 3000));

    // Table 2's guest waits to order: the cooking panel cooks the duck.
    road.runFor(1000);
    ASSERT_TRUE(road.tap("hotelMc.seatMc2.floatMc.orderMc.mc1")) << logged();
    ASSERT_TRUE(road.runUntil([&] { return inn()->cookingFrame()->isShowing(); }, 2000));
    road.runFor(300);
    EXPECT_TRUE(road.matches("inn-cooking-panel"));
    ASSERT_TRUE(road.tap("cookingPopupMc.cookingMc"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1027/11"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000));
    road.runFor(500);
    EXPECT_FALSE(inn()->cookingFrame()->isShowing());
    const int stove = HotelData::getPanIconIndex(2);
    ASSERT_GT(stove, 0);
    EXPECT_EQ(inn()->pan(stove)->skin()->currentFrame(), 2);
    EXPECT_TRUE(road.matches("inn-cooked"));

    // The cooking stove's tooltip counts down; finishing now asks, then sends.
    const std::string pan = "hotelMc.panIcon" + std::to_string(stove);
    ASSERT_TRUE(road.tap(pan + ".hotelFoodTips")) << logged();
    ASSERT_TRUE(road.runUntil([&] { return inn()->tips()->parent() != nullptr; }, 2000)) << logged();
    road.runFor(1200);
    EXPECT_TRUE(road.matches("inn-stove-tips"));
    ASSERT_TRUE(road.tap("rightNowBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("trueBtn") != nullptr; }, 3000)) << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("trueBtn"));
    // Nearly ten minutes cost more ingots than the player holds, and no fire
    // item is held: the recharge question, and nothing is sent.
    road.runFor(500);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(LanguageConfig::getMsg(CookingFrame::RECHARGE_MSG)), std::string::npos);
    ASSERT_TRUE(road.tap("falseBtn"));
    road.runFor(300);
    EXPECT_FALSE(heard("1027/15"));
    road.runFor(2500);  // the toasts go

    // The VIP stove without the VIP right: refused, nothing sent.
    ASSERT_TRUE(road.tap("hotelMc.panIcon6.iconMc"));
    road.runFor(300);
    EXPECT_TRUE(toasted(PanIcon::VIP_MSG)) << logged();
    EXPECT_FALSE(heard("1027/10"));

    // Stove 4 opens for its ingots after the question.
    ASSERT_TRUE(road.tap("hotelMc.panIcon4.iconMc"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("trueBtn") != nullptr; }, 3000)) << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1027/10"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return HotelData::openNum == 4; }, 3000));
    road.runFor(500);
    EXPECT_EQ(inn()->pan(4)->skin()->currentFrame(), 2);

    ASSERT_TRUE(road.tap("hotelMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

}  // namespace
