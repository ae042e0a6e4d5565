// The skills window in the world, as the demo account meets it: the main
// bar's skill button opens the style tab, where a skill's main level and one
// of its styles rise and a skill too dear for the learn points is refused;
// the passive and inner-power tabs show their grids; on the set tab a seat
// takes a skill from the seat popup, and an edit the server refuses comes
// back as the server's own set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/active/skill/SkillListFrame.h"
#include "game/view/ui/active/skill/SkillMainFrame.h"
#include "game/view/ui/active/skill/setFrame/SetPopFrame.h"
#include "game/view/ui/active/skill/setFrame/SkillSetFrame.h"
#include "game/view/ui/active/skill/skillStyle/SkillStyleFrame.h"
#include "road/SkillScreensRoad.h"
#include "runtime/display/MovieClip.h"

namespace {

constexpr int LEARN = 500;

constexpr int TAIJI = 51;  // quality 5, level 3: first in the list
constexpr int CHANGQUAN = 52;
constexpr int JINGANG = 54;  // costs more learn points than the player holds

class SkillRoadTest : public tovan::test::SkillScreensRoad {
protected:
    void openSkills() {
        giveLearn(LEARN);
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        ASSERT_NO_FATAL_FAILURE(openFromMainBar<SkillMainFrame>("skillBtn"));
    }
    std::shared_ptr<SkillMainFrame> window() const { return frame<SkillMainFrame>(); }
    static std::shared_ptr<SkillVO> skill(int id) {
        auto found = SkillStyleData::dataTableIdKey.find(id);
        return found == SkillStyleData::dataTableIdKey.end() ? nullptr : found->second;
    }
    int explainFrame() const { return window()->styleFrame()->explainMc()->currentFrame(); }
};

TEST_F(SkillRoadTest, TheStyleTabRaisesASkillAndAStyleAndRefusesASkillTooDear) {
    ASSERT_NO_FATAL_FAILURE(openSkills());
    EXPECT_EQ(window()->currentTab(), "styleBtn");
    EXPECT_EQ(explainFrame(), 3);
    ASSERT_EQ(SkillStyleData::data.size(), 3u);
    EXPECT_EQ(SkillStyleData::data[0]->tableId, TAIJI);

    ASSERT_TRUE(road.tap("styleMc.styleMc.tile_0"));
    road.runFor(500);
    EXPECT_EQ(window()->styleFrame()->currentSelectData(), skill(TAIJI));
    EXPECT_EQ(explainFrame(), 1);
    EXPECT_TRUE(road.matches("skill-style-tab"));

    const int learn = PlayerData::learn();
    ASSERT_TRUE(road.tap("mainUpBtn"));
    EXPECT_EQ(heardPayloads(1012, 103), std::vector<std::string>{"51"}) << logged();
    ASSERT_TRUE(road.runUntil([] { return skill(TAIJI)->lv == 4; }, 5000)) << logged();
    EXPECT_EQ(PlayerData::learn(), learn - 10);
    settle();

    // The first style, at level 2 of 3, opens at skill level 2.
    ASSERT_TRUE(road.tap("styleListMc.tile_0"));
    road.runFor(500);
    EXPECT_EQ(window()->styleFrame()->currentSelectStyle(), 0);
    EXPECT_EQ(explainFrame(), 2);
    EXPECT_TRUE(road.matches("skill-style-explain"));
    ASSERT_TRUE(road.tap("styleUpBtn"));
    EXPECT_EQ(heardPayloads(1012, 100), std::vector<std::string>{"[51,1]"});
    ASSERT_TRUE(road.runUntil([] { return skill(TAIJI)->styleLvList[0] == 3; }, 5000)) << logged();
    settle();
    auto area = window()->styleFrame()->explainMc()->getChild<rt::MovieClip>("styleBtnMc");
    ASSERT_TRUE(area);
    EXPECT_EQ(area->currentFrame(), 3) << "the style's top level has no button";

    // The third skill costs more than the player holds: refused, nothing sent.
    ASSERT_TRUE(road.tap("styleMc.styleMc.tile_2"));
    road.runFor(500);
    EXPECT_EQ(window()->styleFrame()->currentSelectData(), skill(JINGANG));
    ASSERT_TRUE(road.tap("mainUpBtn"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(23));
    EXPECT_EQ(heardPayloads(1012, 103).size(), 1u);
    EXPECT_TRUE(road.matches("skill-refused"));

    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(window() && window()->skin()->parent());
}

TEST_F(SkillRoadTest, ThePassiveAndInnerPowerTabsShowTheirGrids) {
    ASSERT_NO_FATAL_FAILURE(openSkills());
    ASSERT_TRUE(road.tap("byBtn"));
    road.runFor(500);
    EXPECT_EQ(window()->currentTab(), "byBtn");
    EXPECT_EQ(window()->listFrame()->currentDataClass(), SkillListFrame::BY_SKILL);
    EXPECT_TRUE(road.matches("skill-passive-grid"));
    ASSERT_TRUE(road.tap("magicBtn"));
    road.runFor(500);
    EXPECT_EQ(window()->listFrame()->currentDataClass(), SkillListFrame::MAGIC_SKILL);
    // Opening again starts on the style tab.
    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(500);
    ASSERT_NO_FATAL_FAILURE(openFromMainBar<SkillMainFrame>("skillBtn"));
    EXPECT_EQ(window()->currentTab(), "styleBtn");
}

TEST_F(SkillRoadTest, ASeatTakesASkillFromThePopupAndARefusedEditComesBack) {
    ASSERT_NO_FATAL_FAILURE(openSkills());
    ASSERT_TRUE(road.tap("setBtn"));
    road.runFor(500);
    EXPECT_TRUE(road.matches("skill-set-tab"));

    ASSERT_TRUE(road.tap("skill_1"));
    road.runFor(500);
    auto popup = window()->setFrame()->popup();
    ASSERT_TRUE(popup && popup->isShowing());
    EXPECT_FALSE(road.find("removeBtn")) << "an empty seat offers no remove";
    EXPECT_TRUE(road.matches("skill-set-popup"));
    ASSERT_TRUE(road.tap("icon_2"));
    road.runFor(500);
    EXPECT_FALSE(popup->isShowing());
    EXPECT_EQ(heardPayloads(1012, 2000), std::vector<std::string>{"[51,54,52,0,0,0]"});
    EXPECT_EQ(skill(JINGANG)->dice, 2);
    road.runFor(500);
    EXPECT_EQ(SkillStyleData::skillSetVO->styleSet[1], JINGANG);

    // The same skill again sends nothing.
    ASSERT_TRUE(road.tap("skill_1"));
    road.runFor(500);
    ASSERT_TRUE(road.tap("icon_2"));
    road.runFor(500);
    EXPECT_EQ(heardPayloads(1012, 2000).size(), 1u);

    // Taking the third seat's skill off is refused: the server's set returns.
    ASSERT_TRUE(road.tap("skill_2"));
    road.runFor(500);
    ASSERT_TRUE(road.find("removeBtn"));
    ASSERT_TRUE(road.tap("removeBtn"));
    road.runFor(1000);
    EXPECT_EQ(heardPayloads(1012, 2000).back(), "[51,54,0,0,0,0]");
    EXPECT_EQ(SkillStyleData::skillSetVO->styleSet[2], CHANGQUAN);
    EXPECT_EQ(skill(CHANGQUAN)->dice, 3);
    EXPECT_TRUE(road.matches("skill-set-restored"));
}

}  // namespace
