/*
 * Checks the daily question round: when it opens and closes, how questions are drawn and judged,
 * and what each server reply leads to. Replies enter through AnswerPack::recvData as JSON bytes,
 * and the results are read from hub events, callbacks and the frames sent. Opening and closing
 * depend on the server clock and on the run loop's ticks, so a test moves both. The schedule is
 * read once per login, and AnswerData::init makes the next push count again.
 */
#include "game/data/answer/AnswerData.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/data/player/ChatFixture.h"
#include "game/data/table/TableReading.h"
#include "game/data/table/answer/AnswerTable.h"
#include "game/server/PackConfig.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/AnswerPack.h"

namespace {

using packtest::Heard;

// Server seconds of the day's window: t1 the day, t3 its opening, t4 its end.
constexpr double T1 = 1'700'000'000, T3 = T1 + 36'000, T4 = T3 + 1'800;

// Goes through the same entry as a server message, so the decoding of the payload is covered
// together with its handling.
void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    AnswerPack::recvData(type, bytes);
}

class AnswerDataTest : public chattest::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        AnswerData::init();
        heard = std::make_unique<Heard>(std::string(AnswerData::RIGHT_UPDATE));
    }
    // The question table is static and one of the tests fills it, so it is emptied along with
    // AnswerData.
    void TearDown() override {
        AnswerData::reset();
        AnswerTable::data.clear();
        AnswerTable::arr.clear();
        ChatTest::TearDown();
    }
    // The open flags "right_update" carried, in order.
    std::vector<int> flags() {
        std::vector<int> out;
        for (const auto& v : heard->values) out.push_back(v.toInt());
        return out;
    }
    // The payload is the open flag followed by t1 to t4 in seconds, while the clock takes
    // milliseconds. The clock is set first because the handling of the push depends on the current
    // time.
    void load(double now, double t2 = 0, int open = 0) {
        TimeUtils::setServerTime(now * 1000);
        push(AnswerPack::LOAD_ANSWER, rt::Value::array({open, T1, t2, T3, T4}));
    }
    // Moves the server clock to seconds, then runs the loop's one-second
    // ticks for a few seconds: what fell due on the way runs then.
    void runTo(double seconds) {
        // A long wait is skipped by placing the clock one second before the target. From T1 + 100
        // to T3 the gap is 35,900 seconds, so the clock jumps to T3 - 1 and the loop then runs 4
        // seconds, ending at T3 + 3.
        if (seconds * 1000 - TimeUtils::getTime() > 10'000) TimeUtils::setServerTime(seconds * 1000 - 1000);
        loop.advance(seconds * 1000 - TimeUtils::getTime() + 3000);
    }
    // Made after the set-up has emptied the hub.
    std::unique_ptr<Heard> heard;
};

TEST_F(AnswerDataTest, APushBeforeTheWindowOpensAtT3AndClosesAtT4) {
    load(T1 + 100);
    EXPECT_EQ(flags(), (std::vector<int>{0}));
    runTo(T3);
    EXPECT_EQ(flags(), (std::vector<int>{0, 1}));
    runTo(T4);
    EXPECT_EQ(flags(), (std::vector<int>{0, 1, 0}));
    // t2 is 0: the next opening 22 hours on, and it closes after the
    // window's own length, not at the past t4.
    runTo(T4 + 22 * 3600);
    EXPECT_EQ(flags().back(), 1);
    runTo(T4 + 22 * 3600 + 600);
    EXPECT_EQ(flags().back(), 1);
    runTo(T4 + 22 * 3600 + 1800);
    EXPECT_EQ(flags().back(), 0);
    // A second push of the same login is not read.
    load(T3 + 1, 0, 1);
    EXPECT_EQ(flags().back(), 0);
}

TEST_F(AnswerDataTest, InsideTheWindowOnlyTheCloseAndEarlierThanT1HalfADayOn) {
    load(T3 + 10, 0, 1);
    runTo(T4);
    EXPECT_EQ(flags(), (std::vector<int>{1, 0}));

    // Without init the second push would count as the same login and be ignored.
    AnswerData::init();
    heard->values.clear();
    load(T1 - 100, T1 + 50);
    // t2 closes the flag; t1 + 12 h opens it.
    runTo(T1 + 60);
    // The first 0 comes with the push itself, the second when t2 is reached.
    EXPECT_EQ(flags(), (std::vector<int>{0, 0}));
    // This opening is at T1 + 43,200 and t4 is T1 + 37,800, already past, so the close falls at
    // 43,200 + 1,800 = T1 + 45,000.
    runTo(T1 + 12 * 3600);
    EXPECT_EQ(flags().back(), 1);
    // Its t4 is past by then: it lasts the window's length.
    runTo(T1 + 12 * 3600 + 1700);
    EXPECT_EQ(flags().back(), 1);
    runTo(T1 + 12 * 3600 + 1800);
    EXPECT_EQ(flags().back(), 0);
}

TEST_F(AnswerDataTest, QuestionsAreDrawnWithoutRepeatsAndCheckedAgainstEveryRightChoice) {
    // The right choices come as a list in a text, "2,4", or as a plain number. The last row is too
    // short to be a question and does not enter the pool.
    AnswerTable::onComplete(tabletest::rows(R"([[1,"q","a","b","c","d","2,4"],[2,"q","a","b","c","d",3],
        [3,"q","a","b","c","d",1],["x"]])"));
    std::set<int> seen;
    for (int i = 0; i < 3; ++i) {
        AnswerData::getProblem();
        seen.insert(AnswerData::answerData->id);
    }
    EXPECT_EQ(seen.size(), 3u);
    AnswerData::getProblem();
    // Three draws used up the pool; the fourth fills it again with the three questions and takes
    // one, which leaves 2.
    EXPECT_EQ(AnswerData::poolSize(), 2u);

    struct Case {
        int id, choice;
        bool right;
    };
    for (const Case& c :
         {Case{1, 2, true}, Case{1, 4, true}, Case{1, 3, false}, Case{2, 3, true}, Case{2, 1, false}}) {
        // Sets the current question directly, since the draw would not give a known one.
        AnswerData::answerData = AnswerTable::data.at(c.id);
        EXPECT_EQ(AnswerData::submitAnswer(c.choice), c.right) << c.id << "/" << c.choice;
    }
    AnswerData::sendGetRewardAnswer();
    // Claiming the reward empties the pool and reports the round as closed.
    EXPECT_EQ(AnswerData::poolSize(), 0u);
    EXPECT_EQ(flags(), (std::vector<int>{0}));
    std::vector<std::string> sent3;
    // Six frames are the five answers and the claim. An answer carries the question's id and
    // whether it was right, not the choice: choices 2 and 4 of question 1 both send [1,1].
    for (const auto& f : sent(6))
        if (f.id == PackConfig::ANSWER) sent3.push_back(std::to_string(f.type) + " " + f.text());
    EXPECT_EQ(sent3, (std::vector<std::string>{"3 [1,1]", "3 [1,1]", "3 [1,0]", "3 [2,1]", "3 [2,0]", "4 "}));
}

TEST_F(AnswerDataTest, MayStartRepliesAndStartAndClaimCodes) {
    struct Case {
        const char* reply;
        std::string message, event;
    };
    const Case cases[] = {{"[2,1,30]", "", std::string(AnswerData::RESTORE_TIME_ANSWER)},
                          {"[-3]", "", std::string(AnswerData::RETURN_ALLOW_ANSWER)},
                          {"[-1]", "不在答题时间内", ""},
                          {"[-2]", "今日已经答题过", ""},
                          {"[4]", "", std::string(AnswerData::CONFIRM_GET_REWARD_ANSWER)}};
    for (const Case& c : cases) {
        // The start value "unset" tells a callback that passed an empty text from one that did not
        // run.
        std::string message = "unset", event = "unset";
        AnswerData::sendIsStartAnswer([&](const std::string& m, const std::string& e, const rt::Value&) {
            message = m;
            event = e;
        });
        push(AnswerPack::IS_START_ANSWER, rt::Json::parse(c.reply).value());
        EXPECT_EQ(message, c.message) << c.reply;
        EXPECT_EQ(event, c.event) << c.reply;
    }
    Heard quit(std::string(AnswerData::QUIT_ANSWER)), started(std::string(AnswerData::START_TIME_ANSWER)),
        close(std::string(AnswerData::CLOSE_FRAME));
    for (const char* reply : {"[1]", "[3]", "[5]", "[1,2]", "[9]"})
        push(AnswerPack::START_ANSWER, rt::Json::parse(reply).value());
    // Five replies lead to one start and two quits, so the counts also show that the others raise
    // neither event.
    EXPECT_EQ(started.values.size(), 1u);
    ASSERT_EQ(quit.values.size(), 2u);
    EXPECT_EQ(quit.values[1].toString(), "已经领奖");
    push(AnswerPack::GET_REWARD_ANSWER, rt::Value::array({-1}));
    EXPECT_EQ(close.values.size(), 1u);
}

}  // namespace
