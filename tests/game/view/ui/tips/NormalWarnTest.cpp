/*
 * Drives the confirm dialog from outside: a test puts up a question with show, taps fixed stage
 * points and checks the layout, the state and the answers the callback recorded. Most tests share
 * the one static dialog object, which outlives each question, so a question has to be answered or
 * hidden before the next show can take effect. The last test builds a separate object and attaches
 * and removes questions by hand.
 */
#include "game/view/ui/tips/NormalWarn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/render/DisplaySnapshot.h"
#include "runtime/text/TextField.h"
#include "support/Snapshot.h"

namespace {

using dialogtest::BOX_AT;
using dialogtest::CANCEL_AT;
using dialogtest::OK_AT;
using dialogtest::OUTSIDE_AT;

// One answer as the callback saw it: "ok", "cancel", then ":box" and the
// box state when the callback got one.
std::string answerOf(bool ok, std::optional<bool> box) {
    std::string s = ok ? "ok" : "cancel";
    // Tests whether a value is present before reading it, so a box that was offered but left clear
    // (":clear") stays distinct from no box at all (no suffix).
    if (box) s += *box ? ":ticked" : ":clear";
    return s;
}

class NormalWarnTest : public dialogtest::DialogFixture {
protected:
    // The callback captures this fixture, so it must not run after the test ends. Each call
    // appends one entry, which lets a test catch a double answer as well as a wrong one.
    NormalWarn::Callback recorder() {
        return [this](bool ok, std::optional<bool> box) { answers.push_back(answerOf(ok, box)); };
    }
    std::vector<std::string> answers;
};

TEST_F(NormalWarnTest, ButtonsAreLaidOutByWhichOnesTheQuestionHas) {
    struct Case {
        bool ok, cancel;
        double okX, cancelX;  // -1: not on the dialog
    } cases[] = {
        {true, true, 73, 327},
        {true, false, 190, -1},  // 250 - 60
        {false, true, -1, 200},  // 250 - 50
        {false, false, -1, -1},
    };
    // A lone button is centred on x 250, the middle of the dialog, by subtracting half its width;
    // a pair uses fixed places.
    for (const Case& c : cases) {
        NormalWarn::show("问题", {}, c.ok, c.cancel);
        auto warn = NormalWarn::instance();
        ASSERT_TRUE(warn);
        EXPECT_EQ(warn->parent(), tipsLayer().get());
        EXPECT_EQ(TipsManager::currentWarn(), warn);
        EXPECT_EQ(warn->x(), 230);
        EXPECT_EQ(warn->y(), 200);
        EXPECT_EQ(NormalWarn::hasOk(), c.ok);
        EXPECT_EQ(NormalWarn::hasCancel(), c.cancel);
        if (c.ok) {
            EXPECT_EQ(warn->trueBtn->x(), c.okX) << c.cancel;
            EXPECT_EQ(warn->trueBtn->y(), 164);
        }
        if (c.cancel) {
            EXPECT_EQ(warn->falseBtn->x(), c.cancelX) << c.ok;
            EXPECT_EQ(warn->falseBtn->y(), 164);
        }
        EXPECT_FALSE(warn->hasButton(warn->notPromptBtn));
        // Needed before the next case: show is ignored while a question is up, so the following
        // case would otherwise be checked against this layout.
        NormalWarn::hide();
        EXPECT_FALSE(warn->parent());
        EXPECT_FALSE(TipsManager::currentWarn());
    }

    // A resize re-lays out the question that is up, through the tips layer.
    NormalWarn::show("问题");
    StageManager::width = 1136;
    tipsLayer()->align();
    // With the middle at 250, the dialog is centred at 1136 / 2 - 250 = 318, just as 960 / 2 - 250
    // gives the 230 above.
    EXPECT_EQ(NormalWarn::instance()->x(), 318);
    auto cover = NormalWarn::instance()->getBounds(NormalWarn::instance().get());
    // Bounds are in the dialog's own coordinates, so -318 is the left edge of the stage. The cover
    // ends at -318 + 1138 = 820, which is stage x 1138, 2 past the right edge.
    EXPECT_EQ(cover.x, -318);
    EXPECT_EQ(cover.width, 1138);
}

TEST_F(NormalWarnTest, TextIsCentredOnTheTextArea) {
    NormalWarn::show("<FONT COLOR=\"#FF0000\">一行</FONT>");
    const auto& txt = NormalWarn::instance()->txt;
    EXPECT_EQ(txt->text(), "一行");
    EXPECT_EQ(txt->parent(), NormalWarn::instance().get());
    EXPECT_EQ(txt->width(), 350);
    // 75 + 350 / 2 = 250, so the field shares its middle with the dialog.
    EXPECT_EQ(txt->x(), 75);
    double oneLine = txt->textHeight();
    // Centring on y 80 uses the measured text height, not the field height; the extra 22 therefore
    // hangs below the text and does not shift it.
    EXPECT_DOUBLE_EQ(txt->y(), 80 - oneLine / 2);
    EXPECT_DOUBLE_EQ(txt->height(), oneLine + 22);
    NormalWarn::hide();

    // The space gives the two long runs a place to break, so the text needs more than one line and
    // must move up to keep its middle at 80.
    NormalWarn::show(std::string(60, 'W') + " " + std::string(60, 'W'));
    EXPECT_GT(txt->textHeight(), oneLine);
    EXPECT_DOUBLE_EQ(txt->y(), 80 - txt->textHeight() / 2);
}

TEST_F(NormalWarnTest, AQuestionWithBothButtonsAndTheBoxTickedLooksSo) {
    NormalWarn::show("是否花费<FONT COLOR=\"#FFC600\">50元宝</FONT>立即完成？", recorder(), true, true, true);
    tap(BOX_AT);
    EXPECT_TRUE(tovan::test::matchesSnapshot(rt::DisplaySnapshot::capture(*NormalWarn::instance()),
                                             "dialog_confirm"));
}

// The optional is empty when no box was offered. Cancelling reports the box as clear even if it
// was ticked, as the last case shows.
TEST_F(NormalWarnTest, AnswersReachTheCallbackWithTheBoxWhenItIsOffered) {
    struct Case {
        bool box;
        bool tick;
        dialogtest::Point at;
        std::string expected;
    } cases[] = {
        {false, false, OK_AT, "ok"},
        {false, false, CANCEL_AT, "cancel"},
        {true, false, OK_AT, "ok:clear"},
        {true, true, OK_AT, "ok:ticked"},
        {true, true, CANCEL_AT, "cancel:clear"},
    };
    for (const Case& c : cases) {
        NormalWarn::show("问题", recorder(), true, true, c.box);
        if (c.tick) tap(BOX_AT);
        tap(c.at);
        // Comparing the whole list also proves that one tap gives exactly one answer; clearing it
        // below keeps that true for the next case.
        EXPECT_EQ(answers, std::vector<std::string>{c.expected}) << c.expected;
        EXPECT_FALSE(NormalWarn::isShowing());
        EXPECT_FALSE(NormalWarn::instance()->parent());
        answers.clear();
    }
}

TEST_F(NormalWarnTest, TheBoxTogglesItsTickAndComesToTheTop) {
    NormalWarn::show("问题", recorder(), true, true, true);
    auto warn = NormalWarn::instance();
    const auto& box = warn->notPromptBtn;
    ASSERT_TRUE(box);
    EXPECT_EQ(box->numChildren(), 1) << "unticked: only its background";
    tap(BOX_AT);
    EXPECT_TRUE(warn->boxTicked());
    EXPECT_TRUE(box->getChildByName("mc"));
    // The highest child index is drawn last, so the ticked box lies above its siblings.
    EXPECT_EQ(warn->getChildIndex(box.get()), warn->numChildren() - 1);
    tap(BOX_AT);
    EXPECT_FALSE(warn->boxTicked());
    EXPECT_FALSE(box->getChildByName("mc"));
    EXPECT_TRUE(answers.empty());

    // A new question offers the box unticked again.
    tap(BOX_AT);
    tap(OK_AT);
    NormalWarn::show("再问", recorder(), true, true, true);
    // warn and box were taken before the second show, so these checks rely on the same dialog
    // object being reused and reset.
    EXPECT_FALSE(warn->boxTicked());
    EXPECT_FALSE(box->getChildByName("mc"));
}

TEST_F(NormalWarnTest, AQuestionAskedWhileOneIsUpIsDropped) {
    NormalWarn::show("第一", recorder());
    int secondCalls = 0;
    // The dropped question loses its callback too: the tap on OK below answers the first question
    // only.
    NormalWarn::show("第二", [&](bool, std::optional<bool>) { ++secondCalls; });
    EXPECT_EQ(NormalWarn::text(), "第一");
    tap(OK_AT);
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
    EXPECT_EQ(secondCalls, 0);

    // Answered without a callback, or hidden: the next question shows.
    NormalWarn::show("无回调");
    tap(CANCEL_AT);
    NormalWarn::show("第三");
    EXPECT_EQ(NormalWarn::text(), "第三");
    NormalWarn::hide();
    NormalWarn::show("第四");
    EXPECT_EQ(NormalWarn::text(), "第四");
    EXPECT_TRUE(NormalWarn::isShowing());
}

TEST_F(NormalWarnTest, ACallbackMayAskTheNextQuestionAtOnce) {
    NormalWarn::show("买吗", [this](bool ok, std::optional<bool>) {
        answers.push_back(ok ? "buy" : "no");
        // This nested show is accepted only if the first question no longer counts as up when its
        // callback runs. Closing must come before the call, or the new question would be dropped
        // or taken down with the old one.
        NormalWarn::show("元宝不足，是否充值", recorder(), true, true);
    });
    tap(OK_AT);
    EXPECT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), "元宝不足，是否充值");
    EXPECT_EQ(NormalWarn::instance()->parent(), tipsLayer().get());
    tap(OK_AT);
    EXPECT_EQ(answers, (std::vector<std::string>{"buy", "ok"}));
    EXPECT_FALSE(NormalWarn::isShowing());
}

TEST_F(NormalWarnTest, ClickFalseBtnCancelsOnlyAQuestionThatIsUp) {
    // With no question up this must do nothing, even before the first show of the test.
    NormalWarn::clickFalseBtn();
    EXPECT_FALSE(NormalWarn::isShowing());
    NormalWarn::show("问题", recorder());
    NormalWarn::clickFalseBtn();
    EXPECT_EQ(answers, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(NormalWarn::isShowing());
    NormalWarn::clickFalseBtn();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NormalWarnTest, TheDialogSwallowsTouchesOutsideItsButtons) {
    auto below = std::make_shared<rt::Sprite>();
    below->graphics().beginFill(0xFFFFFF);
    below->graphics().drawRect(0, 0, 960, 640);
    below->graphics().endFill();
    UiLayer::instance->addChildAt(below, 0);
    int presses = 0;
    below->addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::eventListener([&](rt::Event&) { ++presses; }));
    // A control tap: it proves the sprite below does receive presses here, so the count staying at
    // 1 later means the dialog stopped them.
    tap(OUTSIDE_AT);
    EXPECT_EQ(presses, 1);

    // With neither button there is nothing to tap that could answer, so the question has to
    // survive all three taps.
    NormalWarn::show("问题", recorder(), false, false);
    tap(OUTSIDE_AT);
    tap({959, 639});
    tap(OK_AT);  // no button there now
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(NormalWarn::isShowing());
}

TEST_F(NormalWarnTest, AnInstanceOfItsOwnStaysUntilItsOwnerRemovesIt) {
    auto own = std::make_shared<NormalWarn>();
    own->showFrame("自己的", recorder(), true, false, false);
    ViewManager::ALL_LAYER->addChild(own);
    // A lone OK button is centred on the dialog's middle, which is stage x 230 + 250 = 480; OK_AT
    // would suit the two-button layout instead.
    const dialogtest::Point centredOk{480, 380};
    tap(centredOk);
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
    // Unlike the shared dialog, this one stays on its layer after an answer.
    EXPECT_EQ(own->parent(), ViewManager::ALL_LAYER.get());
    tap(centredOk);  // the callback is spent
    EXPECT_EQ(answers.size(), 1u);

    // showFrame arms the same object with a fresh callback, and hideFrame discards it without
    // calling it, so the tap adds no answer.
    own->showFrame("再一次", recorder(), true, false, false);
    own->hideFrame();
    tap(centredOk);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(NormalWarn::instance()) << "the shared instance is not made for it";
}

}  // namespace
