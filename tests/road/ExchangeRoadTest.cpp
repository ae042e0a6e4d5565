// The qi-circulation window, opened from the HUD's learn notice: the begin
// panel shows the income of the grade on offer, a run plays out its twenty
// seconds with the ball kept in the field, the result comes with the
// server's state push and is taken for free; the cool-down then runs, and a
// quick run during it asks for ingots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/player/LearnData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/active/exchange/ExchangeFrame.h"
#include "game/view/ui/active/exchange/ExchangePopup.h"
#include "game/view/ui/active/exchange/RockerFrame.h"
#include "game/view/ui/fixed/notice/Learn.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/fixed/rightFrame/RightFrame.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/SkillScreensRoad.h"
#include "runtime/display/MovieClip.h"

namespace {

class ExchangeRoadTest : public tovan::test::SkillScreensRoad {
protected:
    std::shared_ptr<ExchangeFrame> window() const { return frame<ExchangeFrame>(); }
    void openFromNotice() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        ASSERT_TRUE(road.runUntil([] { return Learn::btn && Learn::btn->isAdd && Learn::btn->btn; }, 5000));
        PopupLayer::show(FrameClass::of<RightFrame>());
        road.runFor(1000);
        const auto& list = RightFrameManager::dataList;
        const auto at = std::find(list.begin(), list.end(), Learn::btn->btn);
        ASSERT_NE(at, list.end());
        ASSERT_TRUE(road.tap("tile_" + std::to_string(at - list.begin())));
        ASSERT_TRUE(
            road.runUntil([&] { return window() && window()->skin() && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
    }
};

TEST_F(ExchangeRoadTest, ARunEarnsLearnPointsThatAreTakenAndAQuickRunInTheCoolDownAsksForIngots) {
    ASSERT_NO_FATAL_FAILURE(openFromNotice());
    EXPECT_EQ(window()->state, 1);
    ASSERT_TRUE(window()->beginMc()->parent());
    EXPECT_EQ(ExchangeFrame::income(), 90);
    EXPECT_TRUE(road.matches("exchange-begin"));

    ASSERT_TRUE(road.tap("beginBtn"));
    road.runFor(500);
    EXPECT_EQ(window()->state, 2);
    EXPECT_EQ(heardPayloads(1028, 2).size(), 1u);
    ASSERT_TRUE(window()->rocker()->isShowing());
    EXPECT_TRUE(road.find("leftBtn")) << "a desktop has no tilt: the buttons steer";
    EXPECT_TRUE(road.matches("exchange-game"));

    // The ball stays at the centre: the run ends on time, in the field.
    ASSERT_TRUE(road.runUntil([&] { return !window()->rocker()->isShowing(); }, 25000));
    EXPECT_EQ(heardPayloads(1028, 3), std::vector<std::string>{"67"});
    ASSERT_TRUE(road.runUntil([&] { return window()->popup()->isShowing(); }, 5000)) << logged();
    EXPECT_EQ(LearnData::lostLearn, 120);
    EXPECT_TRUE(road.matches("exchange-result"));

    ASSERT_TRUE(road.tap("okBtn"));
    EXPECT_EQ(heardPayloads(1028, 5).size(), 1u);
    settle(500);
    EXPECT_TRUE(LearnData::isGoOn);
    ASSERT_GT(LearnData::getTime(), 0);
    auto bar = window()->popup()->skin()->getChild<rt::MovieClip>("btnListMc");
    EXPECT_EQ(bar->currentFrame(), 2) << "the cool-down counts down";

    // A quick run during the cool-down is paid: the question names the price.
    road.runFor(3000);
    ASSERT_LT(LearnData::getNum, LearnData::getMaxNum());
    ASSERT_TRUE(road.tap("quickBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(std::to_string(LearnData::getLearnNeedRmb())), std::string::npos);
    EXPECT_TRUE(road.matches("exchange-cooling"));
    ASSERT_TRUE(road.tap("falseBtn"));
    road.runFor(300);
    EXPECT_TRUE(heardPayloads(1028, 6).empty()) << "cancelled: nothing is paid";
    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(window() && window()->skin()->parent());
}

}  // namespace
