// The garden's and the mines' rules that need no skin: the friends-list
// state of a visited garden, the farmer's promotion, the own tree's
// action, the log lines, a capture's gain and a held mine's yield.
#include <gtest/gtest.h>

#include <string>

#include "game/LanguageConfig.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/table/FarmerTable.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/data/table/tableVO/MineTableVO.h"
#include "game/view/ui/active/herbalGarden/CashCowFrame.h"
#include "game/view/ui/active/herbalGarden/FarmerTips.h"
#include "game/view/ui/active/herbalGarden/GardenFrame.h"
#include "game/view/ui/active/herbalGarden/HireFrame.h"
#include "game/view/ui/active/house/MineFrame.h"
#include "game/view/ui/popup/building/MinePopup.h"
#include "runtime/value/Value.h"
#include "support/world/ViewWorld.h"

namespace {

class GardenRulesTest : public ViewWorldTest {
protected:
    // The farmer table, the garden table and the garden data are static and outlive a test, so
    // they are emptied here. Otherwise a row or level set by one test would decide the next one.
    // The base class tears down last.
    void TearDown() override {
        FarmerTable::data.clear();
        HerbalGardenTable::data.clear();
        HerbalGardenData::farmerQuality = HerbalGardenData::farmerLv = HerbalGardenData::farmerExp = 0;
        HerbalGardenData::treeNum = HerbalGardenData::treeHelp = HerbalGardenData::maxTreeHelpNum = 0;
        HerbalGardenData::isTreeHelp = false;
        ViewWorldTest::TearDown();
    }
    // Files one farmer row under quality, then level; a second call with the same pair replaces
    // the row. A row made without upMoney costs 0, which lets a test tell which row a price came
    // from.
    static void farmer(int quality, int lv, int upTime, int upMoney = 0) {
        auto row = std::make_shared<FarmerTableVO>();
        row->quality = quality;
        row->lv = lv;
        row->up_time = upTime;
        row->up_money = upMoney;
        FarmerTable::data[quality][lv] = row;
    }
};

TEST_F(GardenRulesTest, AVisitedGardenTellsTheListStealThenWaterThenHelp) {
    struct Case {
        bool steal, tree, help;
        int code;
    };
    // Each row switches off the flag that won the row before, so the codes prove a priority: with
    // all three set the answer is 1, without stealing it is 2, with help alone 3, and with nothing
    // to do 0.
    for (const Case c : {Case{true, true, true, 1}, Case{false, true, true, 2}, Case{false, false, true, 3},
                         Case{false, false, false, 0}}) {
        FriendHerbalGardenVO vo;
        vo.isFarmSteal = c.steal;
        vo.isTreeHelp = c.tree;
        vo.isFarmHelp = c.help;
        EXPECT_EQ(GardenFrame::stateCode(vo), c.code);
    }
}

// At quality 3, level 5 the row that counts is quality 4, level 1: it asks 500 experience and
// costs 80. The current row's 100 experience and price of 0 play no part, so 500 passes and 499
// fails.
TEST_F(GardenRulesTest, TheFarmerIsPromotedOnlyAtLevelFiveWithTheNextRowsExperienceExactly) {
    farmer(3, 5, 100);
    farmer(4, 1, 500, 80);
    farmer(4, 5, 900);
    HerbalGardenData::farmerQuality = 3;
    HerbalGardenData::farmerLv = 5;
    HerbalGardenData::farmerExp = 500;
    EXPECT_TRUE(FarmerTips::canPromote());
    EXPECT_EQ(FarmerTips::promotePrice(), 80);
    HerbalGardenData::farmerExp = 499;
    EXPECT_FALSE(FarmerTips::canPromote());
    HerbalGardenData::farmerQuality = 4;  // the top: never
    // 900 equals the experience in the quality 4, level 5 row, so the refusal comes from the
    // quality and not from a lack of experience.
    HerbalGardenData::farmerExp = 900;
    EXPECT_FALSE(FarmerTips::canPromote());
    HerbalGardenData::farmerQuality = 9;  // a key without a row
    EXPECT_FALSE(FarmerTips::canPromote());
}

TEST_F(GardenRulesTest, TheOwnTreeOffersPickingBeforeWateringUntilItsPicksAreUsed) {
    auto row = std::make_shared<HerbalGardenTableVO>();
    row->tree_time = 3;
    // The row is filed under whatever level MyRegData reports at this moment, so the test need not
    // set a building level itself.
    HerbalGardenTable::data[MyRegData::getBuildingLv(HerbalGardenData::GARDEN_BUILDING)] = row;
    HerbalGardenData::maxTreeHelpNum = 5;
    struct Case {
        int picks, helps;
        bool mayWater;
        int action;
    };
    // With 3 picks allowed and 5 helps needed, 3 picks used leave no action even with 5 helps. At
    // 0 picks, 6 helps give picking although watering is still allowed, and 2 helps give watering
    // only while isTreeHelp is true.
    for (const Case c : {Case{3, 5, true, CashCowFrame::NONE}, Case{0, 6, true, CashCowFrame::PICK},
                         Case{0, 2, true, CashCowFrame::WATER}, Case{0, 2, false, CashCowFrame::NONE}}) {
        HerbalGardenData::treeNum = c.picks;
        HerbalGardenData::treeHelp = c.helps;
        HerbalGardenData::isTreeHelp = c.mayWater;
        EXPECT_EQ(CashCowFrame::ownAction(), c.action) << c.picks << " picks, " << c.helps << " helps";
    }
}

TEST_F(GardenRulesTest, LogLinesEscapeTheActorAndCarryTheAmount) {
    // An entry is an array of kind, actor and amount. Kind 4 is a theft and needs the amount, here
    // 12, between its two messages.
    const std::string stole = HireFrame::logLine(rt::Value::array({4, "<b>路人</b>", 12}));
    EXPECT_NE(stole.find("&lt;b&gt;路人&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(stole.find("<b>"), std::string::npos);
    EXPECT_NE(stole.find(LanguageConfig::getMsg(HireFrame::STOLE_MSG) + "12" +
                         LanguageConfig::getMsg(HireFrame::HERBS_MSG)),
              std::string::npos);
    EXPECT_NE(HireFrame::logLine(rt::Value::array({5, "同门"}))
                  .find(LanguageConfig::getMsg(HireFrame::HELPED_MSG) + "+1"),
              std::string::npos);
    // An entry without an actor, or one that is null, gives an empty line instead of a half-filled
    // one.
    EXPECT_TRUE(HireFrame::logLine(rt::Value::array({5})).empty());
    EXPECT_TRUE(HireFrame::logLine(rt::Value::null()).empty());
}

TEST_F(GardenRulesTest, MinesPayWholeMinutesOnly) {
    MineTableVO row;
    row.minuteYield = 20;
    row.plunder = 1000;
    // Seconds are cut down to full minutes before they are multiplied: 59 s pay nothing, 60 s pay
    // 20, and 3599.9 s count as 59 minutes, which is 1180.
    EXPECT_EQ(MineFrame::yielded(row, 59), 0);
    EXPECT_EQ(MineFrame::yielded(row, 60), 20);
    EXPECT_EQ(MineFrame::yielded(row, 3599.9), 59 * 20);
    // A capture takes plunder / 10000 of what the holder's minutes yielded.
    EXPECT_EQ(MinePopup::captureGain(row, 1000, 1000 + 600), 20);
    // The two times are start and end in seconds. The 600 s above are 10 minutes, so 200 yielded
    // and 200 * 1000 / 10000 = 20 gained; 59 s hold no full minute and gain nothing.
    EXPECT_EQ(MinePopup::captureGain(row, 1000, 1000 + 59), 0);
    EXPECT_EQ(MinePopup::refusalMsg(4), 1154);
    EXPECT_EQ(MinePopup::refusalMsg(9), 1155);
}

}  // namespace
