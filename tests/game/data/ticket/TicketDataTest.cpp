/*
 * Drives the ticket lottery model through decoded server messages and a clock that the test moves.
 * A heads-up message or a refreshed state starts a timer, each timer changes the phase and its
 * notices and sets the next one, and the end of a cycle asks the server for new data. The Heard
 * recorders collect the notices, and the link's log shows the requests. Ticket state is static, so
 * each test starts and ends with init.
 */
#include "game/data/ticket/TicketData.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/data/player/ChatFixture.h"
#include "game/data/table/TableReading.h"
#include "game/data/table/TicketTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/TicketPack.h"

namespace {

using packtest::Heard;

// In seconds, as the messages carry it; the clock calls take milliseconds, hence the factor 1000.
constexpr double REF = 1'700'000'000;

// The payload is turned into JSON text first, so that it passes through the decoding of TicketPack
// like a reply from the server.
void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    TicketPack::recvData(type, bytes);
}

// A lottery state with the number, draw and cycle lengths.
rt::Value state(int numberLen = 100, int drawLen = 50, int cycle = 400) {
    // Position 1 is the phase that the timers move on, 8 the cycle length, 10 the number length
    // and 11 the draw length.
    return rt::Value::array({3, 1, "", "", rt::Value::array({10}), 0, 0, 0, cycle, 0, numberLen, drawLen, 0});
}

class TicketDataTest : public chattest::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        TicketData::init();
        TimeUtils::setServerTime(REF * 1000);
        get = std::make_unique<Heard>(std::string(TicketData::GET_TICKET_RIGHTFRAME));
        claim = std::make_unique<Heard>(std::string(TicketData::OPEN_TICKET_RIGHTFRAME));
    }
    void TearDown() override {
        // A timer left over from one test would otherwise run in the next, on state that belongs
        // to that test.
        TimeManager::reset();
        TicketData::init();
        ChatTest::TearDown();
    }
    static std::vector<int> of(const Heard& h) {
        std::vector<int> out;
        for (const auto& v : h.values) out.push_back(v.toInt());
        return out;
    }
    // Seconds after REF, past the one-second tick.
    void runTo(double seconds) { loop.advance((REF + seconds) * 1000 - TimeUtils::getTime() + 1500); }
    // Counts over the whole log, which is not emptied between steps, so callers compare with a
    // count taken earlier.
    int updateRequests() {
        int n = 0;
        for (const auto& f : log().frames)
            n += f.id == PackConfig::TICKET && f.type == TicketPack::UPDATE_DATA;
        return n;
    }
    std::unique_ptr<Heard> get, claim;
};

TEST_F(TicketDataTest, HudDataChoosesTheNextTimer) {
    struct Case {
        // p2, p3, p4, p6.
        double p2, p3, p4, p6;
        // Seconds after REF when the first timer runs, and which notice it shows.
        double at;
        bool claimShown, refreshed;
    };
    const Case cases[] = {
        {30, 20, 10, 400, 0, false, false},  // d1 = 0: the draw starts at the reference time
        {20, 20, 10, 400, 0, false, true},   // d1 < 0, d2 = -350: the refresh at p5 + p2
        {20, 20, 10, 40, 10, true, false},   // d2 = 10: the claim phase
    };
    for (const Case& c : cases) {
        // A login reads RIGHT_FRAME once, so each case needs init before its push. The clock goes
        // back to REF to make the seconds in the table hold again.
        TimeManager::reset();
        TicketData::init();
        TimeUtils::setServerTime(REF * 1000);
        get->values.clear();
        claim->values.clear();
        const int before = updateRequests();
        push(TicketPack::RIGHT_FRAME, rt::Value::array({1, 0, c.p2, c.p3, c.p4, REF, c.p6}));
        EXPECT_EQ(of(*get), (std::vector<int>{1}));
        // The refresh is due at REF + p2, so that case runs 20 seconds further than its at value
        // of 0.
        runTo(c.at + (c.refreshed ? 20 : 0));
        EXPECT_EQ(of(*claim).back(), c.claimShown ? 1 : 0) << c.p2 << "/" << c.p6;
        sent(before + (c.refreshed ? 1 : 0));
        EXPECT_EQ(updateRequests() - before, c.refreshed ? 1 : 0) << c.p2 << "/" << c.p6;
    }
    // A second push of the same login is not read.
    push(TicketPack::RIGHT_FRAME, rt::Value::array({0, 1}));
    EXPECT_EQ(TicketData::rightArr[0].toInt(), 1);
}

TEST_F(TicketDataTest, ARefreshRunsTheCycleOnItsOwnLengths) {
    Heard update(std::string(TicketData::UPDATE_DATA));
    // Before any heads-up data: stored and announced, no notice, no timer.
    push(TicketPack::UPDATE_DATA, state());
    EXPECT_EQ(update.values.size(), 1u);
    EXPECT_TRUE(get->values.empty());
    // The lengths here, 1000 and 2000, are far longer than the 100, 50 and 400 of the refresh that
    // follows. Phase 2 after 100 seconds and phase 3 after 50 more can therefore only come from
    // the refresh's own lengths.
    push(TicketPack::RIGHT_FRAME, rt::Value::array({0, 0, 1000, 10, 10, REF, 2000}));
    push(TicketPack::UPDATE_DATA, state());
    EXPECT_EQ(of(*get).back(), 1);
    runTo(100);
    EXPECT_EQ(TicketData::openArrData[1].toInt(), 2);
    // Each timer runs up to a second late and the next counts from then.
    runTo(153);
    EXPECT_EQ(TicketData::openArrData[1].toInt(), 3);
    EXPECT_EQ(of(*claim).back(), 1);
    const int before = updateRequests();
    runTo(406);
    EXPECT_EQ(of(*claim).back(), 0);
    // The notice goes off with the timer, but the request may reach the log some frames later, so
    // the loop runs until it is there.
    EXPECT_TRUE(loop.runUntil([&] { return updateRequests() == before + 1; }));
}

TEST_F(TicketDataTest, OpenAndOfferRepliesOpenTheirScreensWithoutTimers) {
    Heard ticket(std::string(TicketData::SHOW_TICKET)), qiuzi(std::string(TicketData::SHOW_QIUZI));
    push(TicketPack::OPEN, state());
    EXPECT_EQ(ticket.values.size(), 1u);
    EXPECT_EQ(TicketData::openArrData[10].toInt(), 100);
    push(TicketPack::IS_SHOW, rt::Json::parse(R"([[1,"0",1],[0,0,0]])").value());
    EXPECT_EQ(qiuzi.values.size(), 1u);
    EXPECT_EQ(TicketData::isShowArr[0][1].toString(), "0");
    Heard make(std::string(TicketData::GET_TICKET_MAKE));
    push(TicketPack::GET_TICKET, rt::Value::array({0, "123456"}));
    EXPECT_EQ(make.values.size(), 1u);

    // The row [3] lacks its other columns and is dropped, which leaves two. needPoints takes a
    // position counted from 0, not the number in the pair: in "1,50;2,60" position 1 gives 60, and
    // position 6, past the end, gives 0.
    TicketTable::onComplete(tabletest::rows(R"([[1,"3,3001,1","1,50"],[2,"3,3002,1","1,50;2,60"],[3]])"));
    ASSERT_EQ(TicketTable::data.size(), 2u);
    EXPECT_EQ(TicketTable::data.at(2)->prizeItemId(), 3002);
    EXPECT_EQ(TicketTable::data.at(2)->needPoints(1), 60);
    EXPECT_EQ(TicketTable::data.at(2)->needPoints(6), 0);
    TicketTable::data.clear();
}

}  // namespace
