/*
 * Checks the player's level prizes, prize choices and vitality purchases. Replies are handed
 * straight to AttrPack::recvData, which updates AttrData, raises events and runs the callback
 * waiting for that reply, while requests go over the link and are compared as the server logged
 * them. The remaining tests set the server clock, the player's level and the table rows by hand
 * and check the rules worked out from them. That state is static, so the fixture clears it on both
 * sides of each test.
 */
#include "game/data/player/AttrData.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/BuyVitTbale.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/tableVO/LvPrizeTableVO.h"
#include "game/manager/store/DataManager.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Heard;

// Matches the start time in the prize messages below, so the cases can be written as offsets from
// it.
constexpr double START = 1700000000;  // the level prizes' start, server seconds
constexpr double DAY = 86400;

void receive(int type, std::string_view json) {
    rt::ByteArray bytes(json);
    AttrPack::recvData(type, bytes);
}

class AttrDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        // Keeps only lines tagged data or pack, so that a test can count the complaints about its
        // own messages.
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "data" || tag == "pack") logged.emplace_back(message);
        });
        DataManager::reset();
        AttrData::reset();
        PlayerData::reset();
        // Comes after the resets because init registers the level prizes with the loading barrier;
        // a later DataManager::reset would lose that.
        AttrData::init();
    }
    // The tables and the VIP level are filled directly by the last test and are cleared here for
    // whatever runs next.
    void TearDown() override {
        AttrData::reset();
        PlayerData::reset();
        DataManager::reset();
        VipTable::data.clear();
        BuyVitTbale::data.clear();
        VipData::lv = 0;
        PackLinkTest::TearDown();
    }
};

TEST_F(AttrDataTest, TheFirstLevelPrizeMessageReportsToTheBarrierBeforeItIsStored) {
    Heard updates(std::string(AttrData::LV_PRIZE_UPDATE));
    EXPECT_EQ(DataManager::initDataNum(), 1);
    // Starts at -1 so that an event that never came can be told from one that came before the
    // report, which would leave 0.
    int reportsAtUpdate = -1;
    EventManager::addEventListener(AttrData::LV_PRIZE_UPDATE, rt::listener([&](const rt::Value&) {
                                       reportsAtUpdate = DataManager::currentInitDataNum();
                                   }));

    receive(AttrPack::LV_PRIZE_UPDATE, "[1700000000,[10,20]]");
    EXPECT_EQ(reportsAtUpdate, 1);
    EXPECT_EQ(AttrData::lvPrizeStartTime, 1700000000);
    EXPECT_EQ(AttrData::lvPrizeData, (std::vector<int>{10, 20}));

    // A later message replaces the whole list and does not report again.
    receive(AttrPack::LV_PRIZE_UPDATE, "[1700000001,[10,20,30]]");
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(AttrData::lvPrizeData, (std::vector<int>{10, 20, 30}));

    // Malformed messages are dropped before they touch the state.
    for (std::string_view bad :
         {"[1700000002]", "[\"1\",[10]]", "[1700000002,[10,\"20\"]]", "[1700000002,5]"})
        receive(AttrPack::LV_PRIZE_UPDATE, bad);
    EXPECT_EQ(AttrData::lvPrizeStartTime, 1700000001);
    EXPECT_EQ(AttrData::lvPrizeData.size(), 3u);
    // Only the two good messages raised the event, and each of the four bad ones left one log
    // line. They lack the list, send the time as a string, hide a string in the list, and send a
    // number in place of the list.
    EXPECT_EQ(updates.values.size(), 2u);
    EXPECT_EQ(logged.size(), 4u);
}

TEST_F(AttrDataTest, RequestsGoOutWithTheirPayloadsAndCallBackOnce) {
    std::vector<std::string> calls;
    // Reading the stored list inside the callback shows the order of work: "lv 30" can only appear
    // if the reply was stored before the callback ran.
    AttrData::getLvPrize(30, [&] { calls.push_back("lv " + std::to_string(AttrData::lvPrizeData.back())); });
    AttrData::getChoosePrize(
        7, [&](const rt::Value& prizes) { calls.push_back("choose " + prizes[0][1].toString()); });
    AttrData::buyVit([&](const rt::Value& reply) { calls.push_back("vit " + reply[0].toString()); });
    // The callback is optional. This second purchase sends the same frame as the first but leaves
    // nobody waiting for its reply.
    AttrData::buyVit();
    AttrData::getVitBy12();
    AttrData::getVitBy18();

    const auto& frames = sent(6);
    ASSERT_EQ(frames.size(), 6u);
    // Type and payload in the order of the calls. The two vitality claims have types of their own,
    // 12 and 18, and send no payload.
    const std::pair<int, std::string> expected[] = {{1006, "30"}, {1007, "7"}, {1004, ""},
                                                    {1004, ""},   {12, ""},    {18, ""}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::ATTR);
        EXPECT_EQ(frames[i].type, expected[i].first);
        EXPECT_EQ(frames[i].text(), expected[i].second);
    }

    // The level prize's callback sees the state its reply brought.
    receive(AttrPack::LV_PRIZE_UPDATE, "[1700000000,[10,30]]");
    receive(AttrPack::GET_CHOOSE_PRIZE, "[[3,1001,2]]");
    receive(AttrPack::BUY_VIT, "[1]");
    EXPECT_EQ(calls, (std::vector<std::string>{"lv 30", "choose 1001", "vit 1"}));
    // Each waited for one reply only.
    receive(AttrPack::LV_PRIZE_UPDATE, "[1700000000,[10,30,40]]");
    receive(AttrPack::GET_CHOOSE_PRIZE, "[[3,1002,2]]");
    receive(AttrPack::BUY_VIT, "[0]");
    // Still three: each callback was dropped after its first reply, so the second round ran none
    // of them.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(AttrDataTest, ALevelPrizeOpensAfterItsDaysAndAtItsLevel) {
    receive(AttrPack::LV_PRIZE_UPDATE, "[1700000000,[]]");
    LvPrizeTableVO row;
    // The prize opens three full days after the start time the message brought, for players of
    // level 20 and up.
    row.startTime = 3;
    row.lv = 20;
    PlayerData::setLv(15);
    struct Case {
        double now;  // server seconds
        int lv;
        std::optional<std::string> error;
    };
    // The time is checked before the level: one second short of three days even level 30 gets
    // message 32. Both limits are inclusive, so exactly three days and exactly level 20 pass.
    const Case cases[] = {
        {START, 15, LanguageConfig::getMsg(32)},
        {START + 3 * DAY - 1, 30, LanguageConfig::getMsg(32)},
        {START + 3 * DAY, 15, LanguageConfig::getMsg(22)},
        {START + 3 * DAY, 20, std::nullopt},
        {START + 10 * DAY, 25, std::nullopt},
    };
    for (const Case& c : cases) {
        // The clock is set in milliseconds, while the cases and the prize start count seconds.
        TimeUtils::setServerTime(c.now * 1000);
        PlayerData::setLv(c.lv);
        EXPECT_EQ(AttrData::getErrorInfo(row), c.error) << c.now - START << " s, level " << c.lv;
    }
    EXPECT_EQ(LanguageConfig::getMsg(32), "未达到领取时间");
}

TEST_F(AttrDataTest, VitalityPricesAndAllowancesComeFromTheTablesOrAreNone) {
    for (auto [lv, vitBuy] : {std::pair{0, 2}, {5, 6}}) {
        auto row = std::make_shared<VipTableVO>();
        row->lv = lv;
        row->vitBuy = vitBuy;
        VipTable::data[lv] = row;
    }
    // The allowance is the row of level 0 plus the row of the player's own VIP level: 2 + 6 = 8 at
    // level 5. Level 0 is not counted twice, and level 7, which has no row, keeps the base of 2.
    const std::pair<int, int> allowances[] = {{0, 2}, {5, 8}, {7, 2}};
    for (auto [vip, most] : allowances) {
        VipData::lv = vip;
        EXPECT_EQ(AttrData::getBuyMaxNum(), most) << vip;
    }
    VipTable::data.clear();
    EXPECT_EQ(AttrData::getBuyMaxNum(), 0);

    for (auto [ordinal, rmb] : {std::pair{1, 10}, {3, 40}}) {
        auto row = std::make_shared<BuyVitTableVO>();
        row->rmb = rmb;
        BuyVitTbale::data[ordinal] = row;
    }
    // The price is looked up for the next purchase, one past the number already bought: after 2
    // purchases row 3 gives 40. Rows 2 and 10 do not exist, so 1 and 9 purchases give a price of
    // 0.
    const std::pair<int, int> prices[] = {{0, 10}, {1, 0}, {2, 40}, {9, 0}};
    for (auto [bought, rmb] : prices) {
        PlayerData::setBuyVitNum(bought);
        EXPECT_EQ(AttrData::getBuyVitRmb(), rmb) << bought;
    }
}

}  // namespace
