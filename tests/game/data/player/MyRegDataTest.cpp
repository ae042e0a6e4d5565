/*
 * Checks how the player's own region is loaded, updated and upgraded, and how the businessman's
 * stall follows its switch. Most input arrives as pack events dispatched by hand; the level-up
 * request is read from the server's log. The first valid region message fills the model, after
 * which pushes named by that region's coordinates refresh it. Region, tables, queue and switch are
 * static state, so the fixture resets them around each test.
 */
#include "game/data/player/MyRegData.h"

#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/map/RegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/QueueData.h"
#include "game/data/player/SellerData.h"
#include "game/data/system/System.h"
#include "game/data/table/BuildingAttrTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;

// The own region (7, 8) of role 41 with these [type, level] pairs.
rt::Value region(std::initializer_list<std::pair<int, int>> levels) {
    rt::Value pairs = rt::Value::array();
    for (auto [type, lv] : levels) pairs.push(rt::Value::array({type, lv}));
    rt::Value owner = rt::Value::array({41, "主", "", 1});
    for (int i = 4; i < 27; ++i) owner.push(i == 19 || i == 26 ? rt::Value("") : rt::Value(0));
    return rt::Value::array({41, 7, 8, pairs, rt::Value::array({41, 0, 1, 0}), owner});
}

// The row is filed under the level to be reached: row(3, 11, 1000) is the silver it takes to bring
// building 3 from 10 to 11.
void row(int type, int lv, int prize) {
    auto vo = std::make_shared<BuildingAttrTableVO>();
    vo->type = type;
    vo->lv = lv;
    vo->prize = prize;
    BuildingAttrTable::data[type][lv] = vo;
}

class MyRegDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        SellerData::sellerTime.clear();
        System::isShowBussinessMan = false;
        MyRegData::regVO = std::make_shared<RegVO>();
        MyRegData::init();
    }
    void TearDown() override {
        BuildingAttrTable::data.clear();
        QueueData::buldingList.clear();
        SellerData::sellerTime.clear();
        System::isShowBussinessMan = false;
        MyRegData::regVO = std::make_shared<RegVO>();
        PackLinkTest::TearDown();
    }
    // The switch and the hours are set before the event goes out, because the listeners run during
    // the dispatch and would otherwise work from the old values.
    static void sellerHoursKnown(bool shown) {
        System::isShowBussinessMan = shown;
        SellerData::sellerTime = {1, 2};
        EventManager::dispatchEvent(System::GET_SELLER_TIME, true);
    }
};

TEST_F(MyRegDataTest, TheOwnRegionReportsAndFollowsItsPushesOnceTheBusinessmanIsKnown) {
    Heard update(std::string(MyRegData::UPDATE));
    EventManager::dispatchEvent("pack_reg_recv3", rt::Value::array({41, 7}));  // not a region: waited past
    sellerHoursKnown(true);  // before the region: applied when it comes
    EXPECT_TRUE(update.values.empty());
    EventManager::dispatchEvent("pack_reg_recv3", region({{1, 20}, {2, 5}}));
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(MyRegData::getBuildingLv(1), 20);
    EXPECT_EQ(MyRegData::getBuildingLv(3), 0);
    // Building 14 is not among the pushed pairs; its level comes from the businessman switch.
    // Building 3, absent as well, reads 0.
    EXPECT_EQ(MyRegData::getBuildingLv(14), 1);
    EXPECT_EQ(update.values.size(), 1u);

    // No event announces this change. The next region push picks the switch up, and building 14
    // falls to 0.
    System::isShowBussinessMan = false;
    // The coordinates are part of the event name, so the model can follow its region only after
    // the first message has told it where that is.
    EventManager::dispatchEvent("pack_reg_recv_reg_from_xy7,8", region({{1, 20}, {2, 6}}));
    EXPECT_EQ(MyRegData::getBuildingLv(2), 6);
    EXPECT_EQ(MyRegData::getBuildingLv(14), 0);
    EXPECT_EQ(update.values.size(), 2u);
    // Another region's push, and a second own-region message, change nothing.
    EventManager::dispatchEvent("pack_reg_recv_reg_from_xy7,9", region({{2, 9}}));
    EventManager::dispatchEvent("pack_reg_recv3", region({{2, 9}}));
    EXPECT_EQ(MyRegData::getBuildingLv(2), 6);
}

TEST_F(MyRegDataTest, LevelUpChecksRunQueueLevelsThenSilver) {
    EventManager::dispatchEvent("pack_reg_recv3", region({{1, 20}, {2, 20}, {3, 10}, {4, 30}}));
    row(1, 21, 500);
    row(3, 11, 1000);
    PlayerData::setLv(21);
    PlayerData::setGold(1000);
    struct Case {
        int type;
        bool queueFree;
        int roleLv;
        std::optional<std::string> answer;
    };
    const auto msg = [](int id) { return LanguageConfig::getMsg(id); };
    // With the main hall, type 1, at 20: a busy queue refuses first. The hall may not pass the
    // role's level, so role 20 refuses and 21 allows. Building 2 at 20 and building 4 at 30 are
    // not below the hall and are refused, while building 3 at 10 may rise.
    const Case cases[] = {
        {3, false, 21, msg(197)}, {1, true, 20, msg(198)},     {1, true, 21, std::nullopt},
        {2, true, 21, msg(199)},  {3, true, 21, std::nullopt}, {4, true, 40, msg(199)},
    };
    for (const Case& c : cases) {
        auto queue = std::make_shared<BuildingQueueVO>();
        queue->isCan = c.queueFree;
        // With a single queue in the list, its flag alone decides whether a queue is free.
        QueueData::buldingList = {queue};
        PlayerData::setLv(c.roleLv);
        EXPECT_EQ(MyRegData::testUpLv(c.type), c.answer) << c.type;
    }
    // Step 11 of building 3 costs 1000: exactly that much passed above, and one silver less is
    // refused.
    PlayerData::setGold(999);
    EXPECT_EQ(MyRegData::testUpLv(3), msg(99997));
    // The pharmacy at 30 under a main hall of 40 has no step 31: level full.
    MyRegData::regVO->buildingLvList[1] = 40;
    EXPECT_EQ(MyRegData::testUpLv(4), msg(1133));
}

TEST_F(MyRegDataTest, ALevelUpTakesTheSilverAtOnceAndAnnouncesTheReply) {
    EventManager::dispatchEvent("pack_reg_recv3", region({{1, 20}, {3, 10}}));
    row(3, 11, 300);
    PlayerData::setGold(1000);
    Heard lvUp(std::string(MyRegData::BUILDING_LV_UP));
    MyRegData::upLv(3);
    // 1000 - 300 is already gone before any reply has arrived.
    EXPECT_EQ(PlayerData::gold(), 700);
    const auto& frames = sent(1);
    EXPECT_EQ(frames[0].id, PackConfig::BUILDING);
    EXPECT_EQ(frames[0].type, 3);
    EXPECT_EQ(frames[0].text(), "3");
    // The reply is empty, so the announced type 3 comes from the request. The reply does not raise
    // the level either: it still reads 10 below.
    EventManager::dispatchEvent("pack_building_recv3", rt::Value::array({}));
    ASSERT_EQ(lvUp.values.size(), 1u);
    EXPECT_EQ(lvUp.values[0].toInt(), 3);
    EXPECT_EQ(MyRegData::getBuildingLv(3), 10);
}

TEST_F(MyRegDataTest, TheBusinessmanSwitchSetsTheOwnStallAndThePublicHomes) {
    EventManager::dispatchEvent("pack_reg_recv3", region({{1, 20}}));
    // The world has not written the own region yet: no building record.
    EXPECT_EQ(MyRegData::getBuildingVO(1), nullptr);
    // A second region at (0, 0) stands for a public home. It has to be in RegData before the
    // switch is thrown for its stall to change along with the own one.
    auto home = RegVO::serverDataToVO(region({}));
    home->regX = 0;
    home->regY = 0;
    RegData::setReg(home);
    MyRegData::showOrHideBusinessMan(true);
    EXPECT_EQ(MyRegData::getBuildingLv(RegVO::MERCHANT), 1);
    EXPECT_EQ(home->getBuildingLv(RegVO::MERCHANT), 1);
    MyRegData::showOrHideBusinessMan(false);
    EXPECT_EQ(MyRegData::getBuildingLv(RegVO::MERCHANT), 0);
    EXPECT_EQ(home->getBuildingLv(RegVO::MERCHANT), 0);
}

}  // namespace
