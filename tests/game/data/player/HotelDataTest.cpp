/*
 * Drives the inn model with server packets and checks stove order, the announcement of ready
 * dishes, prices and the pairing of requests with replies. A pushed state replaces seats, paid
 * calls and stove count; the questions asked afterwards are answered from it, the VIP and dish
 * tables and the server time. Two clocks matter: the loop runs the timers, while TimeUtils says
 * how long a dish has been cooking, so a test has to move both.
 */
#include "game/data/player/HotelData.h"

#include <string>
#include <vector>

#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatFixture.h"
#include "game/data/table/HotelFoodTable.h"
#include "game/data/table/VipTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/HotelPack.h"

namespace {

using packtest::Heard;

constexpr int NOW = 1700000000;

void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    HotelPack::recvData(type, bytes);
}

// State 1 is a seat that cooks and 0 an idle one; time is when cooking began. The dish is 7, the
// one the fixture loads.
rt::Value seat(int role, int state, int time = NOW) {
    return rt::Value::array({role, 7, state, time});
}

// The inn's state with these six seats, 10 paid calls left and 3 stoves.
rt::Value state(std::initializer_list<rt::Value> seats, int openNum = 3) {
    rt::Value list = rt::Value::array();
    for (const rt::Value& s : seats) list.push(s);
    return rt::Value::array({10, openNum, list, NOW - 100, 1});
}

// Five seats are taken; the sixth has role 0, which means nobody sits there.
rt::Value idle() {
    return state({seat(1, 0), seat(2, 0), seat(3, 0), seat(4, 0), seat(5, 0), seat(0, 0)});
}

class HotelDataTest : public chattest::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        TimeUtils::setServerTime(NOW * 1000.0);
        // Dish 7 cooks for 10 seconds.
        auto food = std::make_shared<HotelFoodTableVO>();
        food->id = 7;
        food->time = 10;
        HotelFoodTable::data[7] = food;
        HotelData::init();
    }
    void TearDown() override {
        // Drops a pending dish timer, which could otherwise fire during the next test. The two
        // prices below are static and one test changes RIGHT_NOW_SPEND_TIME.
        TimeManager::reset();
        HotelFoodTable::data.clear();
        VipTable::data.clear();
        HotelData::ADD_ROLE_SPEND = 5;
        HotelData::RIGHT_NOW_SPEND_TIME = 60;
        ChatTest::TearDown();
    }
    std::vector<int> hotelFrames(size_t n) {
        std::vector<int> types;
        for (const auto& f : sent(n)) {
            // Other packs may send through the same connection, so n counts all frames while the
            // result keeps the inn's.
            if (f.id == PackConfig::HOTEL) types.push_back(f.type);
        }
        return types;
    }
};

TEST_F(HotelDataTest, TheFirstStateReportsAndOrdersTheStovesOnce) {
    Heard update(std::string(HotelData::UPDATE));
    push(1, rt::Value::array({10, 3}));  // not the state: dropped
    push(1, state({seat(1, 0), seat(2, 0), seat(3, 1), seat(4, 0), seat(5, 1), seat(0, 0)}));
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    // The entries are seat indexes from 0, in stove order: cooking seats 3 and 5 come first, as 2
    // and 4, then the others in their own order.
    EXPECT_EQ(HotelData::panIndexList, (std::vector<int>{2, 4, 0, 1, 3, 5}));
    const auto seat3 = HotelData::roleList[2];
    push(1, state({seat(1, 1), seat(2, 0), seat(3, 0), seat(4, 0), seat(5, 0), seat(0, 0)}));
    // A later state leaves the order alone although seat 1 now cooks; re-sorting would make dishes
    // jump between stoves.
    EXPECT_EQ(HotelData::panIndexList, (std::vector<int>{2, 4, 0, 1, 3, 5}));
    // The seat is updated in place, so a pointer taken earlier still shows the current state.
    EXPECT_EQ(HotelData::roleList[2], seat3);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(update.values.size(), 2u);
    // Seat and stove both count from 1: seat 1 is index 0, which lies third in the list.
    EXPECT_EQ(HotelData::getPanIconIndex(1), 3);

    // Seat 1 idle at stove 3: cooking seat 6 puts its dish there.
    push(1, state({seat(1, 0), seat(2, 0), seat(3, 1), seat(4, 0), seat(5, 1), seat(0, 0)}));
    EXPECT_FALSE(HotelData::isFull());
    HotelData::addFoodToPanIndexList(6);
    // Indexes 5 and 0 trade places. Stoves 1 and 2 are cooking, so the third is the first free
    // one, and the swap keeps every seat in the list exactly once.
    EXPECT_EQ(HotelData::panIndexList, (std::vector<int>{2, 4, 5, 1, 3, 0}));
}

TEST_F(HotelDataTest, AReadyDishIsAnnouncedNowOrAtTheTickAfterItsTime) {
    Heard canDish(std::string(HotelData::CAN_DISH));
    struct Case {
        rt::Value state;
        // now lists what is heard on the push itself; later is the whole list after the wait, so
        // it begins with the same entry.
        std::vector<bool> now;
        double afterMs;
        std::vector<bool> later;
    };
    // Seat 1 cooking for 7 of its 10 seconds: 3 left.
    const Case cases[] = {
        {state({seat(1, 1, NOW - 7), seat(2, 0), seat(3, 0), seat(4, 0), seat(5, 0), seat(0, 0)}),
         {false},
         5000,
         {false, true}},
        {idle(), {false}, 60000, {false}},
        // 0 left at seat 2 stops the walk before seat 4's -5.
        {state({seat(1, 0), seat(2, 1, NOW - 10), seat(3, 0), seat(4, 1, NOW - 15), seat(5, 0), seat(0, 0)}),
         {false},
         2000,
         {false, true}},
        {state({seat(1, 1, NOW - 11), seat(2, 0), seat(3, 0), seat(4, 0), seat(5, 0), seat(0, 0)}),
         {true},
         5000,
         {true}},
    };
    for (const Case& c : cases) {
        // A timer left from the previous case would announce into this one.
        TimeManager::reset();
        TimeUtils::setServerTime(NOW * 1000.0);
        canDish.values.clear();
        push(1, c.state);
        std::vector<bool> heard;
        for (const auto& v : canDish.values) heard.push_back(v.toBool());
        EXPECT_EQ(heard, c.now);
        loop.advance(c.afterMs);
        // The server time is set before one more second of loop time, so the last tick sees the
        // dish as past its time.
        TimeUtils::setServerTime(NOW * 1000.0 + c.afterMs);
        loop.advance(1000);
        heard.clear();
        for (const auto& v : canDish.values) heard.push_back(v.toBool());
        EXPECT_EQ(heard, c.later);
    }
}

TEST_F(HotelDataTest, PricesCountsAndTimers) {
    for (int lv : {0, 2}) {
        auto row = std::make_shared<VipTableVO>();
        row->lv = lv;
        row->goldBuy = lv == 0 ? 10 : 0;
        row->vipCustomer = lv == 2;
        VipTable::data[lv] = row;
    }
    push(1, idle());  // 10 paid calls left of 10
    EXPECT_EQ(HotelData::getAddRoleSpend(), 5);
    // The price rises with each call: 5 + 10 + 15 = 30.
    EXPECT_EQ(HotelData::getAddRoleSpend(3), 30);
    EXPECT_EQ(HotelData::getAddRoleSpend(0), 0);
    // 12 is capped at the 10 calls left, so the sum is 5 × 55 = 275.
    EXPECT_EQ(HotelData::getAddRoleSpend(12), 5 * (1 + 10) * 10 / 2);
    EXPECT_EQ(HotelData::getCanAddRoleNum(12), 10);
    // Without an argument the empty seats decide, and there is one.
    EXPECT_EQ(HotelData::getCanAddRoleNum(), 1);
    // VIP 0, the sixth seat opens at VIP 2: five full seats are the maximum.
    EXPECT_TRUE(HotelData::isAddRoleMax());
    VipData::lv = 2;
    EXPECT_FALSE(HotelData::isAddRoleMax());

    // The last call was 100 s ago, so 7100 s left means a wait of 7200 s.
    EXPECT_EQ(HotelData::getCallTime(), 7100);
    TimeUtils::setServerTime((NOW + 7100) * 1000.0);
    EXPECT_EQ(HotelData::getCallTime(), 0);
    // The rate is per minute: 90 s at 60 cost 90, and at 1 they cost 1.5, which becomes 2.
    EXPECT_EQ(HotelData::getRightNowSpend(90), 90);
    HotelData::RIGHT_NOW_SPEND_TIME = 1;
    EXPECT_EQ(HotelData::getRightNowSpend(90), 2);
    // The second argument is in ten-thousandths: half of 333 is 166.5, cut down to 166.
    EXPECT_EQ(HotelData::getFoodPay(333, 5000), 166);

    HotelData::openNum = 2;
    // The pair is how many stoves must be opened to reach the given one, and their total price. A
    // stove that is already open gives nullopt.
    EXPECT_EQ(HotelData::getOpenPan(4), (std::array<int, 2>{2, 60}));
    EXPECT_EQ(HotelData::getOpenPan(6), (std::array<int, 2>{4, 810}));
    HotelData::openNum = 3;
    EXPECT_EQ(HotelData::getOpenPan(3), std::nullopt);
    HotelData::openNum = 6;
    EXPECT_EQ(HotelData::getOpenPan(6), std::nullopt);
}

TEST_F(HotelDataTest, RequestsCompleteOnTheReplyThatNamesThemAndReportSpending) {
    std::vector<std::string> done;
    // what is captured by value because the callback outlives this call; done stays in the test
    // and is captured by reference.
    auto note = [&](std::string what) { return [&done, what] { done.push_back(what); }; };
    HotelData::cook(2, note("cook 2"));
    HotelData::speed(3, note("speed 3"));
    HotelData::changeRole(4, note("change 4"));
    HotelData::openLock(2, note("open 2"));
    HotelData::addAllRole(note("all"));
    EXPECT_EQ(hotelFrames(5), (std::vector<int>{11, 15, 16, 10, 18}));
    EXPECT_EQ(sent(5)[0].text(), "2");
    EXPECT_EQ(sent(5)[4].text(), "");

    push(11, rt::Value::array({5}));  // another seat's
    push(11, rt::Value::array({2}));
    // Spending is reported whoever waits, but speed 3 completes on the reply that names seat 3. A
    // 2 in the second field means an item was used, a 1 that money was paid.
    push(15, rt::Value::array({1, 2, 122001}));  // another seat's, still reported
    push(15, rt::Value::array({3, 1, 12}));
    push(16, rt::Value::array({4, 0, 10}));
    push(10, rt::Value::array({1, 60, 2}));
    push(18, rt::Value::array({1, 25}));
    // A callback is dropped once it has run, so the same reply does not add a second "cook 2".
    push(11, rt::Value::array({2}));  // nobody waits any more
    EXPECT_EQ(done, (std::vector<std::string>{"cook 2", "speed 3", "change 4", "open 2", "all"}));
    const auto msg = [](int id) { return LanguageConfig::getMsg(id); };
    EXPECT_EQ(statistics->calls,
              (std::vector<std::string>{"useItem " + msg(163) + " 122001 1", "useRmb " + msg(163) + " 1 12",
                                        "useRmb " + msg(161) + " 1 10", "useRmb " + msg(160) + " 1 60",
                                        "useRmb " + msg(163) + " 1 25"}));
}

}  // namespace
