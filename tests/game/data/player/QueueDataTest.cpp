/*
 * Checks how the building and skill queues are decoded from a server state, how they turn free as
 * time runs on, and what finishing one early costs and sends. The helpers row() and state() build
 * the payload text, push() hands it to QueuePack, and the tests read the result from the static
 * QueueData and its UPDATE event. Start times are absolute, so a row's remaining time depends on
 * the server clock that SetUp and pass() set.
 */
#include "game/data/player/QueueData.h"

#include <string>
#include <vector>

#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatFixture.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/QueuePack.h"

namespace {

using packtest::Heard;

// Whole seconds in an int. The uses multiply by 1000.0 rather than 1000, since the milliseconds
// would overflow a 32-bit int.
constexpr int NOW = 1700000000;

void push(int type, std::string_view json) {
    rt::ByteArray bytes(json);
    QueuePack::recvData(type, bytes);
}

class QueueDataTest : public chattest::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        TimeUtils::setServerTime(NOW * 1000.0);
        QueueData::init();
    }
    void TearDown() override {
        TimeManager::reset();
        // GOLD and the list are static and would carry over into the next test; the price test
        // changes GOLD.
        QueueData::GOLD = 1;
        QueueData::buldingList.clear();
        ChatTest::TearDown();
    }
    // A building row started `ago` seconds before NOW.
    static std::string row(int needTime, bool lock, bool open, int ago) {
        // The field order is needed time, lock, open, start time. For example row(10, true, true,
        // 7) started at NOW - 7 and so ends at NOW + 3.
        return "[" + std::to_string(needTime) + "," + (lock ? "1" : "0") + "," + (open ? "true" : "false") +
               "," + std::to_string(NOW - ago) + "]";
    }
    static std::string state(std::vector<std::string> rows, const std::string& skill = "[0,1,0]") {
        std::string out = "[[";
        for (size_t i = 0; i < rows.size(); ++i) out += (i ? "," : "") + rows[i];
        return out + "],[" + skill + "]]";
    }
    // Moves both the loop and the server clock on by ms.
    void pass(int ms) {
        // The clock is set from the sum of all steps, not from this step alone. The final advance
        // by 0 gives the loop another turn once the new server time is in place.
        elapsed += ms;
        loop.advance(ms);
        TimeUtils::setServerTime(NOW * 1000.0 + elapsed);
        loop.advance(0);
    }
    int elapsed = 0;
};

TEST_F(QueueDataTest, StateDecodesOpenQueuesFirstAndReportsTheFirstOnce) {
    Heard update(std::string(QueueData::UPDATE));
    // Closed, counting and locked, counting without the lock, run out exactly.
    push(1, state({row(0, false, false, 0), row(100, true, true, 10), row(100, false, true, 10),
                   row(10, true, true, 10)}));
    ASSERT_EQ(QueueData::buldingList.size(), 4u);
    struct Expect {
        int needTime;
        bool isOpen, isCan, isNeedTiming;
    };
    // The closed row came first in the payload and ends up last, while the three open ones keep
    // their order. The row of 10 s started 10 s ago has 0 s left and is decoded as free, unlike a
    // running queue that reaches 0 on a wake-up.
    const Expect want[] = {
        {100, true, false, true}, {100, true, true, true}, {10, true, true, false}, {0, false, false, false}};
    for (size_t i = 0; i < 4; ++i) {
        const auto& vo = *QueueData::buldingList[i];
        EXPECT_EQ(vo.needTime, want[i].needTime) << i;
        EXPECT_EQ(vo.isOpen, want[i].isOpen) << i;
        EXPECT_EQ(vo.isCan, want[i].isCan) << i;
        EXPECT_EQ(vo.isNeedTiming, want[i].isNeedTiming) << i;
    }
    EXPECT_TRUE(QueueData::isCanBulding());
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(update.values.size(), 1u);

    // A later state replaces the whole list, reusing the records.
    const auto first = QueueData::buldingList[0];
    push(1, state({row(100, true, true, 10)}));
    ASSERT_EQ(QueueData::buldingList.size(), 1u);
    EXPECT_EQ(QueueData::buldingList[0], first);
    EXPECT_FALSE(QueueData::isCanBulding());
    // The second state raises UPDATE again but does not count as another initial load.
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(update.values.size(), 2u);
}

TEST_F(QueueDataTest, MalformedStatesAreDroppedWhole) {
    const char* bad[] = {"{}",
                         "[[]]",
                         "[[],[]]",
                         "[[[1,0,true]],[[0,1,0]]]",
                         "[[[1,0,true,\"x\"]],[[0,1,0]]]",
                         "[[[1,\"lock\",true,0]],[[0,1,0]]]",
                         "[[[1,0,true,0]],[[0,1]]]",
                         "[[[1,0,true,0]],[null]]",
                         "[5,[[0,1,0]]]"};
    Heard update(std::string(QueueData::UPDATE));
    // Each payload breaks the form in one place, such as a missing part, a short row or a text
    // where a number belongs. None may leave rows, an event or an initial-load report behind.
    for (const char* payload : bad) push(1, payload);
    EXPECT_TRUE(update.values.empty());
    EXPECT_TRUE(QueueData::buldingList.empty());
    EXPECT_EQ(DataManager::currentInitDataNum(), 0);
}

TEST_F(QueueDataTest, OneWakeUpAtTheEarliestEndFreesEachQueueInTurn) {
    Heard update(std::string(QueueData::UPDATE));
    // Nothing counting: no wake-up, one announcement.
    push(1, state({row(0, true, true, 0)}));
    pass(5000);
    EXPECT_EQ(update.values.size(), 1u);
    // row() counts from NOW, so the clock must go back there before the next state is built.
    elapsed = 0;
    TimeUtils::setServerTime(NOW * 1000.0);

    // The building queue's time ends in 3 s, the skill queue's in 5 s; each
    // turns free only once its time is strictly past.
    push(1, state({row(10, true, true, 7)}, "[10,1," + std::to_string(NOW - 5) + "]"));
    EXPECT_FALSE(QueueData::skillQueueVO->isCan);
    EXPECT_FALSE(QueueData::buldingList[0]->isCan);
    pass(3000);
    EXPECT_FALSE(QueueData::buldingList[0]->isCan);  // r = 0: still waiting
    // 5 s have passed in all: the building queue is 2 s over its end and free, while the skill
    // queue stands at exactly 0 and still waits.
    pass(2000);
    EXPECT_TRUE(QueueData::buldingList[0]->isCan);
    EXPECT_FALSE(QueueData::buldingList[0]->isNeedTiming);
    EXPECT_FALSE(QueueData::skillQueueVO->isCan);
    pass(2000);
    EXPECT_TRUE(QueueData::skillQueueVO->isCan);
    const size_t heard = update.values.size();
    pass(10000);
    EXPECT_EQ(update.values.size(), heard);  // nothing left to wake for
}

TEST_F(QueueDataTest, BuildingPriceIsWholeIngotsPerStartedMinute) {
    struct Case {
        int left;
        double gold;
        int rmb;
    };
    const Case cases[] = {{1, 1, 1},       {60, 1, 1}, {61, 1, 2}, {3600, 1, 60},
                          {3600, 0.5, 30}, {0, 1, 0},  {-5, 1, 0}};
    for (const Case& c : cases) {
        QueueData::GOLD = c.gold;
        // Needing left + 100 seconds and started 100 ago leaves exactly c.left. With 61 s left two
        // minutes have started, which costs 2; 3600 s at a GOLD of 0.5 is 60 minutes for 30.
        push(1, state({row(c.left + 100, true, true, 100)}));
        EXPECT_EQ(QueueData::getBuildingRmb(0), c.rmb) << c.left << " " << c.gold;
    }
    // Only index 0 exists here, so an index past the end or below zero costs nothing.
    EXPECT_EQ(QueueData::getBuildingRmb(1), 0);
    EXPECT_EQ(QueueData::getBuildingRmb(-1), 0);
}

TEST_F(QueueDataTest, FinishRequestsSendTheIndexAndReportThePayment) {
    std::vector<rt::Value> replies;
    // Indexes count from 0 in the model and from 1 on the wire: 0 is sent as "1" and 2 as "3".
    QueueData::buildingCd(0, [&](const rt::Value& r) { replies.push_back(r); });
    QueueData::skillCD([&](const rt::Value& r) { replies.push_back(r); });
    QueueData::buildingCd(2);  // no callback: no wait, nothing reported
    const auto& frames = sent(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].id, PackConfig::QUEUE);
    EXPECT_EQ(frames[0].type, QueuePack::BUILDING_CD);
    EXPECT_EQ(frames[0].text(), "1");
    EXPECT_EQ(frames[1].type, QueuePack::SKILL_CD);
    EXPECT_TRUE(frames[1].payload.empty());
    EXPECT_EQ(frames[2].text(), "3");

    push(2, "[0,2,124001]");
    push(3, "[1,30]");
    // The third request had no callback, so this reply adds neither a callback result nor a
    // statistics entry.
    push(2, "[0,1,9]");  // no wait left for it
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(statistics->calls,
              (std::vector<std::string>{"useItem " + LanguageConfig::getMsg(203) + " 124001 1",
                                        "useRmb " + LanguageConfig::getMsg(204) + " 1 30"}));
}

}  // namespace
