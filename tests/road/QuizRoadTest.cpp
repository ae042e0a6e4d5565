// The quiz road: the lottery seller's NPC dialog leads to the quiz window.
// Closing on the rules page asks the server nothing; a run started from the
// rules answers one question wrong and the rest right until the level's
// goal, ends with the experience offered, and its claim is told as a toast.
// Asked again the same day, the server refuses the quiz and no window opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/answer/AnswerData.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/tableVO/AnswerRewardTableVO.h"
#include "game/data/table/tableVO/AnswerTableVO.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/system/SystemNotice.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/answer/AnswerFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int LOTTERY_SELLER = 17;
constexpr int MSG_DONE_TODAY = 25, MSG_TIME_OVER = 26;

class QuizRoadTest : public tovan::test::LoginRoad {
protected:
    int sent(const std::string& frame) { return static_cast<int>(heardCount(frame)); }
    static std::shared_ptr<AnswerFrame> quiz() {
        return std::dynamic_pointer_cast<AnswerFrame>(ActiveLayer::childFrame);
    }
    // The seller's tap opens the activity NPC's dialog; its quiz button asks.
    void askTheSeller() {
        auto seller = std::make_shared<BuildingVO>();
        seller->tableVO = std::make_shared<BuildingTableVO>();
        seller->tableVO->type = LOTTERY_SELLER;
        BuildingView::onClickS(seller);
        ASSERT_TRUE(road.runUntil([&] { return road.find("leagueWarBtn") != nullptr; }, 3000)) << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap("leagueWarBtn"));
    }
    void openTheRules() {
        // The server's notice has scrolled past the window's title first.
        ASSERT_TRUE(road.runUntil([] { return !SystemNotice::instance() || SystemNotice::instance()->isEnd; },
                                  60000));
        ASSERT_NO_FATAL_FAILURE(askTheSeller());
        ASSERT_TRUE(road.runUntil(
            [] { return quiz() && quiz()->skin() && quiz()->skin()->parent() && !SmallLoading::isShow(); },
            5000))
            << logged();
        road.runFor(500);
    }
    // The choice that the question on screen does not hold as right, or
    // the first that it does.
    static int choice(bool right) {
        const auto& q = AnswerData::answerData;
        for (int c = 1; c <= 4; ++c) {
            const bool isRight =
                q && ("," + q->trueAnswer + ",").find("," + std::to_string(c) + ",") != std::string::npos;
            if (isRight == right) return c;
        }
        return 1;
    }
    void tapChoice(int c) {
        static const char* names[] = {"aBtnMc", "bBtnMc", "cBtnMc", "dBtnMc"};
        ASSERT_TRUE(road.tap(std::string("answerFrame.answerMc.") + names[c - 1]));
        road.runFor(500);
    }
};

TEST_F(QuizRoadTest, ARunFromTheRulesEndsWithItsExperienceAndTheDayIsThenDone) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openTheRules());
    const AnswerRewardTableVO row = AnswerFrame::levelRow();
    ASSERT_GT(row.totalNum, 1) << "the demo role of level " << PlayerData::lv() << " has a quiz row";
    EXPECT_TRUE(road.matches("quiz-rules"));

    // Nothing was begun: the rules close without a word to the server.
    ASSERT_TRUE(road.tap("answerFrame.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 2000));
    EXPECT_EQ(sent("1097/6"), 0);
    road.runFor(1000);

    ASSERT_NO_FATAL_FAILURE(openTheRules());
    ASSERT_TRUE(road.tap("answerFrame.regulationsMc.startAnswer"));
    ASSERT_TRUE(road.runUntil([] { return AnswerData::answerData != nullptr; }, 2000)) << logged();
    road.runFor(1500);
    EXPECT_TRUE(heard("1097/2"));
    EXPECT_EQ(quiz()->questionNumber(), 1);
    EXPECT_TRUE(road.matches("quiz-question"));

    ASSERT_NO_FATAL_FAILURE(tapChoice(choice(false)));
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(AnswerFrame::WRONG_MSG)));
    EXPECT_EQ(quiz()->errorNum(), 1);
    EXPECT_EQ(quiz()->questionNumber(), 2);
    for (int i = 0; i < row.totalNum; ++i) ASSERT_NO_FATAL_FAILURE(tapChoice(choice(true)));
    EXPECT_EQ(sent("1097/3"), row.totalNum + 1);

    // The goal reached: the window has closed, the server heard the end, and
    // the experience of the right answers is offered.
    EXPECT_FALSE(ActiveLayer::childFrame);
    EXPECT_TRUE(heard("1097/7"));
    ASSERT_TRUE(NormalWarn::isShowing());
    const std::string exp = std::to_string(row.totalNum * AnswerFrame::unit(row));
    EXPECT_NE(NormalWarn::text().find(exp), std::string::npos) << NormalWarn::text();
    road.runFor(3000);  // the answers' toasts have gone
    EXPECT_TRUE(road.matches("quiz-end"));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(LanguageConfig::getMsg(AnswerFrame::END_MSG)); }, 3000))
        << logged();
    road.runFor(3000);

    // Today's run is done: the server says so and the window stays shut.
    ASSERT_NO_FATAL_FAILURE(askTheSeller());
    ASSERT_TRUE(road.runUntil([&] { return toasted(LanguageConfig::getMsg(MSG_DONE_TODAY)); }, 3000))
        << logged();
    EXPECT_FALSE(ActiveLayer::childFrame);
}

// A run left on its question page is given up only once the player says so.
TEST_F(QuizRoadTest, QuittingARunAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openTheRules());
    ASSERT_TRUE(road.tap("answerFrame.regulationsMc.startAnswer"));
    road.runFor(1000);
    ASSERT_TRUE(road.tap("answerFrame.closeBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(AnswerFrame::QUIT_MSG));
    ASSERT_TRUE(road.tap("falseBtn"));
    road.runFor(500);
    EXPECT_TRUE(quiz());
    EXPECT_EQ(sent("1097/6"), 0);
    ASSERT_TRUE(road.tap("answerFrame.closeBtn"));
    road.runFor(300);
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 2000));
    road.runFor(300);
    EXPECT_EQ(sent("1097/6"), 1);
}

}  // namespace

namespace {

// The server may still refuse a run that the client began: its reason is
// told, the window closes and the player is no longer busy.
TEST_F(QuizRoadTest, ARefusedStartFreesThePlayerAgain) {
    ASSERT_NO_FATAL_FAILURE(
        answerFirst(R"([{"id":1097,"type":2,"reply":[{"id":1097,"type":2,"json":[0]}]}])"));
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openTheRules());
    ASSERT_TRUE(road.tap("answerFrame.regulationsMc.startAnswer"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(LanguageConfig::getMsg(MSG_TIME_OVER)); }, 3000))
        << logged();
    EXPECT_FALSE(ActiveLayer::childFrame);
    const std::vector<std::string> flags = heardTexts("1203/4");
    // The loading screen set and freed the flag before; the run's start set
    // it again and the refusal freed it.
    ASSERT_GE(flags.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(flags.end() - 2, flags.end()),
              (std::vector<std::string>{"[3]", "[0]"}));
    EXPECT_EQ(sent("1097/6") + sent("1097/7"), 0);
}

}  // namespace
