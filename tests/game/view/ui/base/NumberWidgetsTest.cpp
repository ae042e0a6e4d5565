// Digit rows, rolling counters, the bar with its value text and the form
// lift over the on-screen keyboard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BarAddTextProgress.h"
#include "game/view/ui/base/DigitalButting.h"
#include "game/view/ui/base/GoldRoll.h"
#include "game/view/ui/base/SoftKeyboardBehavior.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "support/world/ViewWorld.h"

namespace {

class DigitalButtingTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        // A digit is shown by frame, one higher than its value: 0 is on frame 1 and 9 on frame 10.
        // Each clip therefore needs ten frames.
        auto loaded = rt::ClassRegistry::instance().loadText(R"(<skins>
  <clip class="asset.ui.active.fightMc.AddBloodMc"><frame/><frame/><frame/><frame/><frame/><frame/><frame/><frame/><frame/><frame/></clip>
  <clip class="asset.ui.digit.BigBlueMc" totalFrames="10"><frame/></clip>
</skins>)",
                                                             "/nowhere", "digits.skn");
        ASSERT_TRUE(loaded) << loaded.error();
        parent = std::make_shared<rt::Sprite>();
        // The trailing clip is not added to parent. Its x of 500 is the resting place from which
        // the shifts are measured.
        endMc = std::make_shared<rt::Shape>();
        endMc->setX(500);
    }

    // Each shown clip as (frame, x).
    std::vector<std::pair<int, double>> shown() const {
        std::vector<std::pair<int, double>> out;
        for (const auto& child : parent->children()) {
            auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child);
            if (clip) out.emplace_back(clip->currentFrame(), clip->x());
        }
        return out;
    }

    std::shared_ptr<rt::Sprite> parent;
    std::shared_ptr<rt::Shape> endMc;
};

TEST_F(DigitalButtingTest, RightGrowingRowsReuseTheirClipsAndMoveTheTrailingClip) {
    DigitalButting digits(parent);
    // The first two numbers are the starting x of a single digit and of a longer row; then come
    // the step between digits, the y, the trailing clip and that clip's step per extra digit.
    digits.setupPos(-275, -291, 29, 236, endMc, 20);
    digits.setNum(7);
    ASSERT_EQ(shown(), (std::vector<std::pair<int, double>>{{8, -275}}));
    auto firstClip = digits.numArray[0];
    EXPECT_EQ(firstClip->y(), 236);
    EXPECT_FALSE(firstClip->mouseEnabled());
    EXPECT_FALSE(firstClip->isPlaying());
    EXPECT_EQ(endMc->x(), 500);

    // Four digits start at -291 and go 29 apart, ending at -291 + 3 * 29 = -204. The trailing clip
    // moves by the three extra digits, 500 + 3 * 20 = 560.
    digits.setNum(1234);
    EXPECT_EQ(shown(), (std::vector<std::pair<int, double>>{{2, -291}, {3, -262}, {4, -233}, {5, -204}}));
    EXPECT_EQ(endMc->x(), 560);

    // Going back to one digit must keep the first clip object and put the trailing clip at 500
    // again, so its shift is counted from the resting place and does not build up over calls.
    digits.setNum(7);
    EXPECT_EQ(shown(), (std::vector<std::pair<int, double>>{{8, -275}}));
    EXPECT_EQ(digits.numArray[0], firstClip);
    EXPECT_EQ(endMc->x(), 500);
    // Zero is still a row of one digit, on frame 1, and not an empty row.
    digits.setNum(0);
    EXPECT_EQ(shown(), (std::vector<std::pair<int, double>>{{1, -275}}));
}

TEST_F(DigitalButtingTest, LeftGrowingRowsEndAtTheAnchor) {
    DigitalButting digits(parent);
    // The last argument turns the growth round: the last digit stays at 100 and the first goes to
    // 100 - 3 * 10 = 70. The trailing clip moves left as well, to 500 - 3 * 20 = 440.
    digits.setupPos(0, 100, 10, 0, endMc, 20, false);
    digits.setNum(1234);
    EXPECT_EQ(shown(), (std::vector<std::pair<int, double>>{{2, 70}, {3, 80}, {4, 90}, {5, 100}}));
    EXPECT_EQ(endMc->x(), 440);
    // Clearing also undoes the shift of the trailing clip.
    digits.clear();
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_EQ(endMc->x(), 500);
}

TEST_F(DigitalButtingTest, TheFactoryOrTheBigFlagChoosesTheClip) {
    int made = 0;
    // The big flag is set here too, but the factory takes precedence and is called once for each
    // digit, so 55 makes two clips.
    DigitalButting own(parent, true, [&made] {
        ++made;
        return PublicAsset::getDigit();
    });
    own.setupPos(0, 0, 10, 0);
    own.setNum(55);
    EXPECT_EQ(made, 2);
    // Both rows draw into the same parent, so the checks read this row's own numArray and not the
    // parent's children.
    DigitalButting big(parent, true);
    big.setupPos(0, 0, 10, 0);
    big.setNum(3);
    EXPECT_EQ(big.numArray[0]->totalFrames(), 10);
    EXPECT_EQ(big.numArray[0]->currentFrame(), 4);
    // No skin loaded: nothing is drawn and nothing breaks.
    rt::ClassRegistry::instance().clear();
    DigitalButting none(parent);
    none.setNum(42);
}

class GoldRollTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        // This is static state, so it is set here and does not depend on what an earlier test
        // left.
        QvConfig::fonts = QvConfig::SIMPLIFIED;
        txt = std::make_shared<rt::TextField>();
    }
    // Frames until the roll ends, the texts shown on the way.
    int framesToEnd(GoldRoll& roll, std::vector<std::string>* texts = nullptr) {
        int frames = 0;
        while (!roll.isOver() && frames < 100) {
            EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
            ++frames;
            if (texts) texts->push_back(txt->text());
        }
        return frames;
    }
    std::shared_ptr<rt::TextField> txt;
};

TEST_F(GoldRollTest, SmallGainsCountByOneAndLargeOnesReachTheEndInTwentyFrames) {
    int done = 0;
    auto roll = std::make_shared<GoldRoll>(txt, rt::listener([&done] { ++done; }));
    EXPECT_FALSE(txt->mouseEnabled());
    roll->setValue(100);
    roll->startRoll(7);
    std::vector<std::string> texts;
    EXPECT_EQ(framesToEnd(*roll, &texts), 7);
    EXPECT_EQ(texts.front(), "101");
    EXPECT_EQ(texts.back(), "107");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(txt->getTextFormat().font, std::string(UiConfig::FONT));

    roll->setValue(0);
    roll->startRoll(1005);
    texts.clear();
    // The step is 1005 / 20 = 50 with the fraction dropped. Nineteen frames reach 950, and the
    // twentieth covers the remaining 55 in one go so that the roll ends on the exact sum.
    EXPECT_EQ(framesToEnd(*roll, &texts), 20);
    EXPECT_EQ(texts[0], "50");
    EXPECT_EQ(texts[18], "950");
    EXPECT_EQ(texts.back(), "1005");
    EXPECT_EQ(done, 2);
    // Nothing listens once it is over.
    EXPECT_EQ(EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true), 0);
}

TEST_F(GoldRollTest, ANewRollStartsFromTheRunningRollsEnd) {
    auto roll = std::make_shared<GoldRoll>(txt);
    roll->setValue(10);
    roll->startRoll(100);
    EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
    EXPECT_EQ(txt->text(), "15");
    // The first roll was heading for 10 + 100 = 110 and had shown one step of 5. A new roll first
    // completes it, so no gain is lost, and then counts from 110 to 115.
    roll->startRoll(5);
    EXPECT_EQ(txt->text(), "110");
    EXPECT_EQ(roll->prevFinalMoney, 115);
    EXPECT_EQ(framesToEnd(*roll), 5);
    EXPECT_EQ(txt->text(), "115");
}

TEST_F(GoldRollTest, ShortenedAmountsAndZeroGainsNeverRoll) {
    auto roll = std::make_shared<GoldRoll>(txt);
    // With a text of its own, the amount is shown shortened and counting up would overwrite it
    // with plain digits. The roll is over as soon as it starts and the text stays.
    for (const char* text : {"123万", "2亿"}) {
        roll->setValue(1230000, text);
        roll->startRoll(50);
        EXPECT_TRUE(roll->isOver()) << text;
        EXPECT_EQ(txt->text(), text);
    }
    roll->setValue(5);
    roll->startRoll(0);
    EXPECT_TRUE(roll->isOver());
    EXPECT_EQ(EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true), 0);
}

TEST_F(GoldRollTest, RightNowOverJumpsAndClearLeavesTheText) {
    int done = 0;
    auto roll = std::make_shared<GoldRoll>(txt, rt::listener([&done] { ++done; }));
    roll->setValue(1);
    roll->startRoll(300);
    EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
    // The jump shows the full sum, 1 + 300 = 301, but does not call the end listener; done stays
    // 0.
    roll->rightNowOver();
    EXPECT_EQ(txt->text(), "301");
    EXPECT_TRUE(roll->isOver());
    EXPECT_EQ(done, 0);
    roll->startRoll(300);
    EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
    // One frame of the second roll has added 300 / 20 = 15 to 301. clear() stops there and leaves
    // 316, where rightNowOver() would have gone on to the end.
    roll->clear();
    EXPECT_EQ(txt->text(), "316");
    EXPECT_TRUE(roll->isOver());
    EXPECT_EQ(EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true), 0);
}

// A field that something else overwrote still rolls from the number the
// roll was given: the count never comes back from the text.
TEST_F(GoldRollTest, TheCountIsKeptNotReadBackFromTheText) {
    auto roll = std::make_shared<GoldRoll>(txt);
    roll->setValue(1234567);
    EXPECT_EQ(txt->text(), "1234567");
    txt->setText("-");
    roll->startRoll(12);
    EXPECT_EQ(framesToEnd(*roll), 12);
    EXPECT_EQ(txt->text(), "1234579");
    EXPECT_EQ(roll->value(), 1234579);
    roll->startRoll(30);
    roll->setValue(7);  // a write stops the roll where it is
    EXPECT_TRUE(roll->isOver());
    EXPECT_EQ(roll->value(), 7);
    EXPECT_EQ(EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true), 0);
}

class BarAddTextProgressTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        // setup() is given only the skin, so the bar and the text reach it as named children. The
        // bar is 200 wide and its x of 10 is the full position; emptying it moves it left by up to
        // 200.
        skin = std::make_shared<rt::Sprite>();
        bar = std::make_shared<rt::Shape>();
        bar->graphics().beginFill(0x00FF00);
        bar->graphics().drawRect(0, 0, 200, 10);
        bar->setName("bar");
        bar->setX(10);
        skin->addChild(bar);
        txt = std::make_shared<rt::TextField>();
        txt->setName("txt");
        skin->addChild(txt);
    }
    std::shared_ptr<rt::Sprite> skin;
    std::shared_ptr<rt::Shape> bar;
    std::shared_ptr<rt::TextField> txt;
};

TEST_F(BarAddTextProgressTest, TheTextShowsValueOverMaximumAndTheBarFollows) {
    struct Case {
        double value, max;
        const char* suffix;
        bool showText;
        std::string text;
        double barX;
    };
    // The bar's x is 10 - 200 * (1 - value / max), so 35 of 100 gives 10 - 130 = -120. The share
    // is held between 0 and 1: 150 of 100 stays at 10 and -5 of 100 at -190. A maximum of 0 counts
    // as full. The hidden text comes after a case that left "5/10%", so it has to be emptied
    // actively.
    const std::vector<Case> cases = {
        {35, 100, "", true, "35/100", 10 - 130}, {0, 0, "", true, "0/0", 10},
        {5, 10, "%", true, "5/10%", 10 - 100},   {150, 100, "", false, "", 10},
        {-5, 100, "", true, "-5/100", 10 - 200}, {1.5, 3, "", true, "1.5/3", 10 - 100},
    };
    for (const Case& c : cases) {
        BarAddTextProgress progress;
        // A tween time of 0 makes the bar jump, so the position and the callback can be checked
        // without turning the loop.
        progress.setup(skin, 0);
        bool done = false;
        progress.setValue(c.value, c.max, c.suffix, c.showText,
                          rt::listener([&done](const rt::Value&) { done = true; }));
        EXPECT_EQ(txt->text(), c.text);
        EXPECT_EQ(bar->x(), c.barX) << c.text;
        EXPECT_TRUE(done);
        // The next progress object takes the full position from where the bar stands at setup, so
        // the bar has to be put back first.
        bar->setX(10);
    }
}

TEST_F(BarAddTextProgressTest, TheDefaultTweenTakesThreeHundredMillisecondsBeforeTheCallback) {
    BarAddTextProgress progress;
    progress.setup(skin);
    EXPECT_EQ(progress.tweenTime, 300);
    // setup() itself moves the bar to its empty position, before any value is set.
    EXPECT_EQ(bar->x(), 10 - 200);
    bool done = false;
    progress.setValue(50, 100, "", true, rt::listener([&done](const rt::Value&) { done = true; }));
    EXPECT_EQ(txt->getTextFormat().font, std::string(UiConfig::FONT));
    rt::RunLoop::instance().advance(150);
    EXPECT_FALSE(done);
    // Each turn moves the clock 34 ms and then sends a frame event. Twelve turns add 408 ms to the
    // first 150, well past the 300 the tween needs.
    for (int i = 0; i < 12; ++i) {
        rt::RunLoop::instance().advance(34);
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(bar->x(), 10 - 100);
}

class SoftKeyboardBehaviorTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        stage = std::make_shared<rt::Stage>(960, 640);
        form = std::make_shared<rt::Sprite>();
        form->setY(300);
        // The loop goes over the addresses of the members, so the assignment fills first and
        // second themselves and not copies.
        for (auto* field : {&first, &second}) {
            *field = std::make_shared<rt::TextField>();
            (*field)->setType(rt::TextFieldType::Input);
            form->addChild(*field);
        }
        stage->addChild(form);
    }
    void show(const std::shared_ptr<rt::TextField>& field) {
        // Focus is set before the keyboard appears, so the field being typed in is known when the
        // event arrives. The keyboard's rectangle is measured up from the stage's bottom edge.
        stage->setFocus(field.get());
        stage->injectSoftKeyboard(true, rt::Rectangle{0, 640 - keyboard, 960, keyboard});
    }

    double keyboard = 200;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> form;
    std::shared_ptr<rt::TextField> first, second;
};

TEST_F(SoftKeyboardBehaviorTest, TheFormRisesByTheKeyboardNeverAboveItsLimitAndComesBack) {
    auto behavior = std::make_shared<SoftKeyboardBehavior>();
    behavior->setup(form, 0);
    behavior->start();
    show(first);
    EXPECT_EQ(form->y(), 100);
    // Focus moving on lifts again from where it is, held at the limit.
    show(second);
    EXPECT_EQ(form->y(), 0);
    // Closing the keyboard returns the form to the place it had before the first lift, 300, and
    // not to the 100 between the two.
    stage->injectSoftKeyboard(false);
    EXPECT_EQ(form->y(), 300);

    behavior->stop();
    show(first);
    EXPECT_EQ(form->y(), 300);
}

TEST_F(SoftKeyboardBehaviorTest, StartTakesThePlaceAgainAndStopLeavesTheFormWhereItIs) {
    auto behavior = std::make_shared<SoftKeyboardBehavior>();
    // The limit is far out of reach, so only the keyboard's height decides the lift here.
    behavior->setup(form, -1000);
    behavior->start();
    show(first);
    behavior->stop();
    EXPECT_EQ(form->y(), 100);
    form->setY(250);
    // start() takes the form's present y of 250 as the new place to return to. With a keyboard of
    // 50 the form rises to 200 and comes back to 250, not to the earlier 300.
    behavior->start();
    keyboard = 50;
    show(first);
    EXPECT_EQ(form->y(), 200);
    stage->injectSoftKeyboard(false);
    EXPECT_EQ(form->y(), 250);
}

}  // namespace
