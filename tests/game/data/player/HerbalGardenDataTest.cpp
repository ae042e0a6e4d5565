/*
 * Feeds server packets to the herbal garden model and compares its state, prices, yields and
 * requests with worked numbers. The fixture loads one garden level, four farmers and a VIP 0 row,
 * sets the garden building to level 3 and fixes the server time. A test then pushes a state packet
 * and asks the model, whose answers combine that packet with the table rows. The model and tables
 * are static, so a changed value lives on until TearDown or a later line puts it back.
 */
#include "game/data/player/HerbalGardenData.h"

#include <string>
#include <vector>

#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatFixture.h"
#include "game/data/player/MyRegData.h"
#include "game/data/table/FarmerTable.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/data/table/VipTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/HerbalGardenPack.h"

namespace {

using P = HerbalGardenPack;
using H = HerbalGardenData;
using packtest::Heard;

// Seconds, while the clock takes milliseconds: the factor 1000.0 makes the product a double, since
// 1.7e12 does not fit a 32-bit int.
constexpr int NOW = 1700000000;

// Serialises the payload to JSON bytes and passes them to recvData, so parsing and dispatch by
// type run too, with no socket in between.
void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    P::recvData(type, bytes);
}

// Kind 1 grows 1000 s and yields 100; helps add 0.05 each; a steal takes 0.1.
void tables() {
    // Rates are stored in ten-thousandths: 500 becomes a help_rate of 0.05. The second row has
    // text where a number belongs and is there to be dropped.
    HerbalGardenTable::onTable(
        rt::Json::parse("[[3,1000,100,2000,200,3000,300,4000,400,5,500,0,1000,30,0,3],[4,\"x\"]]").value());
    FarmerTable::onTable(
        rt::Json::parse(R"([[2,"甲",3,10,0,3600,12000,1,2,3,9],[2,"甲",5,50,0,3600,12000,1,2,3,9],)"
                        R"([3,"乙",1,0,80,3600,2900,1,2,3,9],[4,"丙",5,90,0,3600,20000,1,2,3,9]])")
            .value());
}

// The own garden's state: kind 1 planted at start, the farmer (2, 3).
rt::Value state(int start, int helps = 0, int steals = 0, int toComplete = 0) {
    return rt::Value::array({1, start, helps, steals, 0, 0, 3600, 10, 2, 3, 4, 1, toComplete});
}

class HerbalGardenDataTest : public chattest::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        TimeUtils::setServerTime(NOW * 1000.0);
        tables();
        // The garden's level is the building level at index 5; it must match the loaded row, or
        // yields and prices come out as 0.
        MyRegData::regVO->buildingLvList[5] = 3;
        auto vip0 = std::make_shared<VipTableVO>();
        vip0->plantCd = 1;
        VipTable::data[0] = vip0;
        H::init();
    }
    void TearDown() override {
        HerbalGardenTable::data.clear();
        FarmerTable::data.clear();
        VipTable::data.clear();
        MyRegData::regVO->buildingLvList.clear();
        H::GOLD = 10;
        ChatTest::TearDown();
    }
};

TEST_F(HerbalGardenDataTest, TheStateIsMirroredAndTheFirstOfALoginReports) {
    Heard update(std::string(H::UPDATE));
    // Neither the count of initialised models nor the update event may react to this one: two
    // accepted states follow, giving one initialisation and two updates.
    push(1, rt::Value::array({1, 2, 3}));  // short: dropped
    push(1, state(NOW - 100, 2, 1));
    push(1, state(NOW - 100, 2, 1));
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(update.values.size(), 2u);
    EXPECT_EQ(H::farmHelp, 2);
    EXPECT_EQ(H::farmerLv, 3);
    EXPECT_TRUE(H::isTreeHelp);
    ASSERT_TRUE(HerbalGardenTable::getVO(3));
    EXPECT_DOUBLE_EQ(HerbalGardenTable::getVO(3)->help_rate, 0.05);
    EXPECT_EQ(HerbalGardenTable::data.size(), 1u);
}

TEST_F(HerbalGardenDataTest, GrowTimePricesYieldsAndEfficiency) {
    auto vip3 = std::make_shared<VipTableVO>();
    // A negative plantCd shortens the growing time: 2000 × (1 − 0.25) = 1500. The 1 in the VIP 0
    // row leaves 2000 as it is.
    vip3->plantCd = -0.25;
    VipTable::data[3] = vip3;
    const auto row = HerbalGardenTable::getVO(3);
    EXPECT_EQ(H::getBaseTime(2, row.get()), 2000);
    VipData::lv = 3;
    EXPECT_EQ(H::getBaseTime(2, row.get()), 1500);
    VipData::lv = 0;
    // The row holds kinds 1 to 4; a kind on either side of that range gives 0.
    EXPECT_EQ(H::getBaseTime(5, row.get()), 0);
    EXPECT_EQ(H::getBaseOutput(row.get(), 0), 0);

    struct Case {
        int elapsed, toComplete, price;
    };
    // With 600 of 1000 s left the price is 100, and a toComplete of 2 triples it to 300. One
    // second left still costs 1, because the price is rounded up, and a ripe plant costs nothing.
    for (const Case& c : {Case{400, 0, 100}, Case{400, 2, 300}, Case{999, 0, 1}, Case{1000, 0, 0}}) {
        push(1, state(NOW - c.elapsed, 0, 0, c.toComplete));
        EXPECT_EQ(H::getRightNowMoney(), c.price) << c.elapsed << " " << c.toComplete;
    }
    push(1, state(NOW, 2, 1));
    EXPECT_EQ(H::getPlanOnOutput(), 119);  // 100 × 1.2 × 1.1 × 0.9 = 118.8
    push(1, state(NOW, 2, 0));
    // Without a steal the yield is 100 × 1.2 × 1.1 = 132, although the plant was set this very
    // second.
    EXPECT_EQ(H::getCurrentOutput(), 132);
    push(1, rt::Value::array({1, NOW, 0, 0, 0, 0, 0, 0, 3, 1, 4, 0, 0}));  // farmer (3, 1), rate 0.29
    // In doubles 100 × 0.29 is 28.999999999999996. The current output is cut down to 28, whereas
    // the planned one is rounded up.
    EXPECT_EQ(H::getCurrentOutput(), 28);

    FriendHerbalGardenVO friendGarden;
    friendGarden.farm = 1;
    friendGarden.gardenLv = 3;
    friendGarden.farmerQuality = 2;
    friendGarden.farmerLv = 3;
    friendGarden.farmHelp = 2;
    friendGarden.stealNum = 1;
    // The share is a tenth of what the earlier steal left: 118.8 × 0.1 = 11.88, rounded up to 12.
    EXPECT_EQ(H::getStealNum(friendGarden), 12);
}

// base × rate × (1 + help_rate × helps) × (1 − steal_num) ^ steals, multiplied
// in that order: the first two rows and the last one come out one herb apart
// when the factors are multiplied before the base.
TEST_F(HerbalGardenDataTest, YieldsMultiplyFromTheBaseLeftToRight) {
    struct Case {
        int base, rate, helpRate, helps, stealNum, steals, planned, share;
    };
    // Rounding up makes the last binary digit visible. In the second row 3 × 0.8 lies just above
    // 2.4, so times 1.25 it passes 3 and gives 4; taking 0.8 × 1.25 = 1 first would leave 3. In
    // the first row the share is 72 × 0.1 = 7.2, hence 8.
    const Case cases[] = {
        {100, 8000, 0, 0, 1000, 1, 72, 8},      {3, 8000, 500, 5, 0, 0, 4, 0},
        {100, 12000, 500, 2, 1000, 1, 119, 12}, {100, 12000, 0, 0, 0, 0, 120, 0},
        {3, 8000, 500, 5, 1000, 2, 3, 1},       {125, 8000, 0, 0, 1000, 1, 90, 9},
    };
    for (const Case& c : cases) {
        const std::string n = std::to_string(c.base);
        // Reloading the same level and the same farmer key replaces the rows, so a case is
        // computed from its own base and rates.
        HerbalGardenTable::onTable(rt::Json::parse("[[3,1000," + n + ",0,0,0,0,0,0,5," +
                                                   std::to_string(c.helpRate) + ",0," +
                                                   std::to_string(c.stealNum) + ",30,0,3]]")
                                       .value());
        FarmerTable::onTable(
            rt::Json::parse("[[2,\"甲\",3,10,0,3600," + std::to_string(c.rate) + ",1,2,3,9]]").value());
        push(1, state(NOW, c.helps, c.steals));
        FriendHerbalGardenVO friendGarden;
        friendGarden.farm = 1;
        friendGarden.gardenLv = 3;
        friendGarden.farmerQuality = 2;
        friendGarden.farmerLv = 3;
        friendGarden.farmHelp = c.helps;
        friendGarden.stealNum = c.steals;
        EXPECT_EQ(H::getPlanOnOutput(), c.planned) << n << " " << c.rate << " " << c.helps << " " << c.steals;
        EXPECT_EQ(H::getStealNum(friendGarden), c.share)
            << n << " " << c.rate << " " << c.helps << " " << c.steals;
    }
}

TEST_F(HerbalGardenDataTest, MissingRowsGiveZeroNotACrash) {
    // This state is complete, so the zeros below come from failed lookups: garden level 0, then
    // farmer (9, 9), then garden level 42.
    push(1, state(NOW - 10, 1, 1));
    MyRegData::regVO->buildingLvList[5] = 0;  // no garden built
    EXPECT_EQ(H::getPlanOnOutput(), 0);
    EXPECT_EQ(H::getCurrentOutput(), 0);
    EXPECT_EQ(H::getRightNowMoney(), 0);
    // The level comes back so that the farmer's row is the one thing missing.
    MyRegData::regVO->buildingLvList[5] = 3;
    push(1, rt::Value::array({1, NOW, 0, 0, 0, 0, 0, 0, 9, 9, 4, 0, 0}));  // a farmer key without a row
    EXPECT_EQ(H::getPlanOnOutput(), 0);
    FriendHerbalGardenVO stranger;
    stranger.gardenLv = 42;
    EXPECT_EQ(H::getStealNum(stranger), 0);
    EXPECT_EQ(H::getBaseTime(1, nullptr), 0);
}

// The second argument is the level wanted. Past 5 the search moves to the next quality, so (2, 6)
// finds (3, 1); quality 4 is the top, so (4, 6) stays at level 5. Without a matching row, as for
// (1, 2), the result is null.
TEST_F(HerbalGardenDataTest, FarmerRowsAfterTheTopAndPastLevelFive) {
    EXPECT_EQ(FarmerTable::getNextLvTableVO(4, 5)->quality, 4);
    EXPECT_EQ(FarmerTable::getNextLvTableVO(4, 6)->lv, 5);
    EXPECT_EQ(FarmerTable::getNextLvTableVO(2, 6)->quality, 3);
    EXPECT_EQ(FarmerTable::getNextLvTableVO(2, 3)->lv, 3);
    EXPECT_FALSE(FarmerTable::getNextLvTableVO(1, 2));
}

TEST_F(HerbalGardenDataTest, RequestsSendTheirBodiesAndReportWhatWasPaid) {
    std::vector<std::string> heard;
    H::pickFarm();  // no callback: nothing waits
    H::steal(41, [&](int code) { heard.push_back("steal " + std::to_string(code)); });
    H::pickTree([&] { heard.push_back("tree"); });
    H::farmToComplete([&] { heard.push_back("now"); });
    H::getFriendInfo(41, [&](std::shared_ptr<FriendHerbalGardenVO> vo) {
        heard.push_back(vo ? "garden " + std::to_string(vo->isFarmHelp) + std::to_string(vo->isFarmSteal) +
                                 std::to_string(vo->isTreeHelp)
                           : "no garden");
    });
    H::startFarm(2, nullptr);
    const auto& frames = sent(6);
    // Type and body in the order of the calls above; a request without an argument has an empty
    // body.
    const std::pair<int, std::string> expected[] = {{3, ""},  {4, "41"},   {9, ""},
                                                    {10, ""}, {101, "41"}, {2, "2"}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::HERBAL_GARDEN);
        EXPECT_EQ(frames[i].type, expected[i].first);
        EXPECT_EQ(frames[i].text(), expected[i].second);
    }
    // Nobody waits for type 3, so this reply leaves no entry in heard.
    push(3, rt::Value::array({}));
    push(4, rt::Value::array({2}));
    push(9, rt::Value::array({1, 30}));
    // The leading 2 marks payment by item: 123001 is reported as one used item, not as an amount
    // of money.
    push(10, rt::Value::array({2, 123001}));
    push(101, rt::Value::array({41, 1, NOW, 0, 0, 1, 2, 3, 0, 1, 4, 3, 0, 0}));
    EXPECT_EQ(heard, (std::vector<std::string>{"steal 2", "tree", "now", "garden 110"}));
    EXPECT_EQ(statistics->calls,
              (std::vector<std::string>{"addRmb 30 " + LanguageConfig::getMsg(158),
                                        "useItem " + LanguageConfig::getMsg(159) + " 123001 1"}));
}

}  // namespace
