#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class AnswerRewardTableVO;
class Touch;

// The daily quiz window. Its opener asks the server whether a run may start
// and then dispatches the answer's outcome: the rules page waits for the
// start button, a run going on resumes on its question page, or a finished
// run's reward is offered. Until that outcome the busy indicator covers the
// window; an outcome that comes while the skin still loads is kept and
// applied once the window shows.
//
// A run draws its questions from the quiz model and checks every answer
// itself; it ends on the level's goal of right or wrong answers or when its
// seconds run out, then the window closes, tells the server the run is over
// and offers the experience earned. Every opening starts afresh: nothing of
// an earlier run survives it.
class AnswerFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.AnswerMc";
    static constexpr int HELP = 114002;
    static constexpr int QUIT_MSG = 646, RIGHT_MSG = 647, WRONG_MSG = 648, DONE_MSG = 653, END_MSG = 660,
                         EXP_MSG = 661, SECONDS_MSG = 662, TIME_UP_MSG = 663, GOT_MSG = 99991;

    explicit AnswerFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~AnswerFrame() override;

    // The level's rules as the rules page writes them; the goals of a level
    // without a row are all 0.
    static std::string rulesText(const AnswerRewardTableVO& row);
    static std::string countsText(int right, int error);
    // Experience of one right answer.
    static int unit(const AnswerRewardTableVO& row);
    // The row of the player's level, read afresh at each use.
    static AnswerRewardTableVO levelRow();

    int rightNum() const { return rightNum_; }
    int errorNum() const { return errorNum_; }
    int questionNumber() const { return questionNum_; }
    bool isRevert() const { return isRevert_; }

private:
    void build() override;
    void wanted() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void forget() override;
    void closed() override;
    void listenOutcomes(bool on);
    void listenRun(bool on);
    void resetRun();
    void endBusy();
    void showPage(bool answering);
    void onAllow(const rt::Value&);
    void onRestore(const rt::Value& counts);
    void onConfirmReward(const rt::Value& right);
    void apply(std::string_view event, const rt::Value& payload);
    void onStarted(const rt::Value&);
    void onRefused(const rt::Value& message);
    void onRewardGranted(const rt::Value&);
    void onClick(const rt::Value& target);
    void start();
    void answer(int choice);
    void nextQuestion();
    void drawQuestion();
    void drawNumber();
    void drawCounts();
    void startCountdown(double seconds);
    void stopCountdown();
    void onTick(const rt::Value&);
    void endRun(int reasonMsg);
    void quit();
    void openHelp();
    void close();

    std::shared_ptr<rt::DisplayObjectContainer> rules_, page_;
    std::shared_ptr<Touch> touch_;
    std::function<bool()> busy_;
    // An outcome that came before the skin: its event and payload.
    std::string pendingEvent_;
    rt::Value pendingPayload_;
    int rightNum_ = 0, errorNum_ = 0, questionNum_ = 1;
    // Server milliseconds at which the run's time is up.
    double answerTimeDesc_ = 0;
    bool isRevert_ = false, counting_ = false;
};
