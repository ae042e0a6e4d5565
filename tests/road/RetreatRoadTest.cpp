// The retreat window, opened where the defeat advice's "collect skills" row
// leads: the two collected books; the first is studied and its success rate
// boosted for ingots, the second needs a higher retreat platform and is
// refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/retreatFrame/DescFrame.h"
#include "game/view/ui/active/retreatFrame/RetreatFrame.h"
#include "game/view/ui/popup/dead/DeadInfo.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/SkillScreensRoad.h"
#include "runtime/display/MovieClip.h"

namespace {

constexpr int LEARN = 500;

constexpr int TIEBU = 53;  // retreat level 1, studied twice of three
constexpr int YIJIN = 55;  // retreat level 5; the demo platform is at 2

class RetreatRoadTest : public tovan::test::SkillScreensRoad {
protected:
    std::shared_ptr<RetreatFrame> window() const { return frame<RetreatFrame>(); }
    static std::shared_ptr<SkillVO> book(int id) {
        auto found = SkillStyleData::noUseObj.find(id);
        return found == SkillStyleData::noUseObj.end() ? nullptr : found->second;
    }
};

TEST_F(RetreatRoadTest, ABookIsStudiedAndBoostedAndABookAboveThePlatformIsRefused) {
    giveLearn(LEARN);
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    // The advice row's own route, as its button follows it.
    ScreenRoute::open(ScreenRoute::ofDeadAdvice(DeadInfo::COLLECT_SKILL));
    ASSERT_TRUE(road.runUntil([&] { return window() && window()->skin() && !SmallLoading::isShow(); }, 10000))
        << logged();
    road.runFor(500);
    ASSERT_EQ(SkillStyleData::noUseData.size(), 2u);
    EXPECT_FALSE(window()->desc()->skin()->parent()) << "no book is chosen yet";

    ASSERT_TRUE(road.tap("tile_0.icon1"));
    road.runFor(500);
    EXPECT_EQ(window()->desc()->skillVO, book(TIEBU));
    EXPECT_EQ(window()->desc()->skin()->getChild<rt::MovieClip>("desideMc")->currentFrame(), 1);
    EXPECT_TRUE(road.matches("retreat-window"));
    ASSERT_TRUE(road.tap("studyBtn"));
    EXPECT_EQ(heardPayloads(1012, 101), std::vector<std::string>{"53"});
    settle(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(957));
    EXPECT_EQ(book(TIEBU)->studyNum, 2);

    ASSERT_TRUE(road.tap("rateBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    ASSERT_TRUE(road.tap("trueBtn"));
    road.runFor(500);
    EXPECT_EQ(heardPayloads(1012, 102), std::vector<std::string>{"53"});
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(963));
    EXPECT_TRUE(book(TIEBU)->addRate);

    ASSERT_TRUE(road.tap("tile_0.icon2"));
    road.runFor(500);
    EXPECT_EQ(window()->desc()->skillVO, book(YIJIN));
    EXPECT_EQ(window()->desc()->skin()->getChild<rt::MovieClip>("desideMc")->currentFrame(), 2);
    ASSERT_TRUE(road.tap("studyBtn"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(208));
    EXPECT_EQ(heardPayloads(1012, 101).size(), 1u);
    EXPECT_TRUE(road.matches("retreat-refused"));

    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(window() && window()->skin()->parent());
}

}  // namespace
