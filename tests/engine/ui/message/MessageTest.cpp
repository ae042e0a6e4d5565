/*
 * Checks pop-up messages in two styles, chosen by whether init() is given a skin class name.
 * Skinned toasts start centred, rise by their own height, wait and return to a pool; a newer toast
 * pushes the older ones up. The plain style reuses a single text that counts frames. Both live in
 * the layer handed to init() and move only as the virtual loop runs, so the tests step the clock
 * to just before and just after each expected change.
 */
#include "engine/ui/message/Message.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/ui/message/SkinMessage.h"
#include "engine/ui/message/TxtMessage.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/Event.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/render/DisplaySnapshot.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/FontSetup.h"
#include "runtime/text/TextField.h"
#include "support/Snapshot.h"
#include "support/world/EngineWorld.h"

namespace {

// Toasts on a 960 x 640 stage with the shared skins in the process's
// registry, on the virtual loop, with the hub's "enterFrame" sent on every
// display frame as Main sends it. Time is counted from the first show at 0.
class MessageTest : public EngineWorldTest {
protected:
    // The class registry is shared by the whole process, so it is emptied before loading to keep
    // one test's skins out of the next. A failed load is fatal here, and GoogleTest then skips the
    // test body.
    void SetUp() override {
        EngineWorldTest::SetUp();
        rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf");
        auto& classes = rt::ClassRegistry::instance();
        classes.clear();
        auto loaded = classes.load(TOVAN_SOURCE_DIR "/assets/ui/common.skn");
        ASSERT_TRUE(loaded) << loaded.error();
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        layer = std::make_shared<rt::Sprite>();
        stage->addChild(layer);
        rt::RunLoop::instance().addFrameHandler(
            rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME); }));
    }

    // Moves the clock to `ms` since the start.
    void at(double ms) { rt::RunLoop::instance().advance(ms - rt::RunLoop::instance().now()); }
    size_t onScreen() const { return static_cast<size_t>(layer->numChildren()); }
    std::shared_ptr<SkinMessage> newest() const { return Message::stageList().back(); }
    // Mirrors whole-pixel centring: the difference is cut to an integer and then halved downwards,
    // so a height of 35 gives 605 and then 302.
    static double centred(const SkinMessage& toast) { return static_cast<int>(640 - toast.height()) >> 1; }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> layer;
};

TEST_F(MessageTest, OneToastRisesByItsHeightAndLeavesAfterItsStay) {
    Message::init(layer, "asset.ui.TxtTips");
    Message::show("银两不足");
    ASSERT_EQ(Message::stageList().size(), 1u);
    auto toast = newest();
    EXPECT_EQ(toast->parent(), layer.get());
    EXPECT_EQ(toast->x(), (960 - 380) / 2);
    const double start = centred(*toast);
    EXPECT_EQ(toast->y(), start);

    at(150);
    EXPECT_LT(toast->y(), start);
    EXPECT_GT(toast->y(), start - toast->height());
    // The rise lands at 300 ms and its end is seen one frame later (333 ms),
    // when the stay of a first use, 1000 ms, starts.
    at(320);
    EXPECT_EQ(toast->y(), start - toast->height());
    // 333 + 1000 puts the end of the stay at 1333 ms, between this check and the one at 1340.
    at(1320);
    EXPECT_EQ(onScreen(), 1u);
    at(1340);
    EXPECT_EQ(onScreen(), 0u);
    EXPECT_TRUE(Message::stageList().empty());
    EXPECT_EQ(Message::poolSize(), 1u);

    // Taken from the pool, the same toast stays 2000 ms.
    at(5000);
    Message::show("获得银两");
    EXPECT_EQ(newest(), toast);
    EXPECT_EQ(Message::poolSize(), 0u);
    // The same rise is followed by the longer stay, so the toast leaves 2333 ms after its show;
    // the checks sit 10 ms either side of that.
    at(5000 + 333 + 1990);
    EXPECT_EQ(onScreen(), 1u);
    at(5000 + 333 + 2010);
    EXPECT_EQ(onScreen(), 0u);
}

TEST_F(MessageTest, FiveToastsLeaveFourStackedEachTouchingTheNext) {
    Message::init(layer, "asset.ui.TxtTips");
    std::vector<std::shared_ptr<SkinMessage>> shown;
    for (int i = 0; i < 5; ++i) {
        Message::show("提示 " + std::to_string(i + 1));
        shown.push_back(newest());
    }
    EXPECT_EQ(onScreen(), 4u);
    EXPECT_EQ(Message::stageList(), (SkinMessage::List{shown[1], shown[2], shown[3], shown[4]}));
    // Each show adds one to the count of the toasts already up. The fifth show is the first
    // toast's fourth push, which takes it off the layer and resets its count, while the second
    // toast has been pushed three times.
    EXPECT_FALSE(shown[0]->parent()) << "pushed for the fourth time";
    EXPECT_EQ(Message::poolSize(), 1u);
    EXPECT_EQ(shown[0]->count, 0);
    EXPECT_EQ(shown[1]->count, 3);
    EXPECT_EQ(shown[4]->count, 0);

    // Late enough for the moves to have ended at 333 ms and early enough that no stay has run out,
    // so the stack is at rest.
    at(400);
    EXPECT_EQ(shown[4]->y(), centred(*shown[4]) - shown[4]->height());
    for (int i = 1; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(shown[i]->y() + shown[i]->height(), shown[i + 1]->y()) << i;
    }
    // The next show is served from the pool.
    Message::show("再一条");
    EXPECT_EQ(newest(), shown[0]);
}

TEST_F(MessageTest, PushedToastsStayShorterTheHigherTheyAre) {
    Message::init(layer, "asset.ui.TxtTips");
    std::vector<std::shared_ptr<SkinMessage>> shown;
    for (int i = 0; i < 4; ++i) {
        Message::show("提示 " + std::to_string(i + 1));
        shown.push_back(newest());
    }
    // A push sets the stay to 2000 ms less 500 for each push so far: three pushes leave 500, two
    // 1000, one 1500. The newest was never pushed and keeps the 1000 of a first use.
    EXPECT_EQ(shown[0]->hideTime, 500);
    EXPECT_EQ(shown[1]->hideTime, 1000);
    EXPECT_EQ(shown[2]->hideTime, 1500);
    EXPECT_EQ(shown[3]->hideTime, 1000);

    // Every stay starts when the moves end, at 333 ms.
    const std::vector<std::pair<double, SkinMessage::List>> expected = {
        {820, {shown[0], shown[1], shown[2], shown[3]}},
        {850, {shown[1], shown[2], shown[3]}},
        {1320, {shown[1], shown[2], shown[3]}},
        {1350, {shown[2]}},
        {1820, {shown[2]}},
        {1850, {}},
    };
    // The stays end at 333 + 500 = 833, 333 + 1000 = 1333 and 333 + 1500 = 1833 ms, and each pair
    // of times brackets one of them. The second and fourth toasts share 1333, so they go together
    // and the third is left alone.
    for (const auto& [time, list] : expected) {
        at(time);
        EXPECT_EQ(Message::stageList(), list) << time << " ms";
        EXPECT_EQ(onScreen(), list.size()) << time << " ms";
    }
    EXPECT_EQ(Message::poolSize(), 4u);
}

TEST_F(MessageTest, TheBoxFollowsTheText) {
    Message::init(layer, "asset.ui.TxtTips");
    Message::show("短");
    auto one = newest();
    const auto& field = *one->textField();
    EXPECT_EQ(field.numLines(), 1);
    const double oneLine = one->height();
    // The box is the field's height plus 14, but at least 35.
    EXPECT_DOUBLE_EQ(oneLine, std::max(35.0, field.height() + 14));

    // The long run of one letter has no break inside it, so the width checks cover more than text
    // that wraps easily.
    Message::show(std::string(30, 'W') +
                  " 这是一条很长很长的提示文字，它应该在文本框的宽度处折行，然后框也随之变高");
    auto longer = newest();
    EXPECT_GT(longer->textField()->numLines(), 1);
    EXPECT_LE(longer->textField()->textWidth(), 360);
    EXPECT_GT(longer->height(), oneLine);
    EXPECT_DOUBLE_EQ(longer->width(), 380) << "wrapped text stays inside the box";

    // An empty text falls back to the minimum height.
    Message::show("");
    EXPECT_DOUBLE_EQ(newest()->height(), 35);
}

TEST_F(MessageTest, TheNinePartsFrameTheBox) {
    Message::init(layer, "asset.ui.TxtTips");
    Message::show("获得道具");
    auto toast = newest();
    auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(toast->getChildAt(0));
    ASSERT_TRUE(skin);
    const double h = toast->height();
    auto part = [&](const char* name) { return skin->getChildByName(name); };
    // The parts are numbered like a numeric keypad, with mc7 at the top left and mc3 at the bottom
    // right. Corners take 12 px, so the middle column is 380 - 24 = 356 wide and the right one
    // starts at 368; only the middle row and column stretch.
    for (const char* name : {"mc2", "mc5", "mc8"}) EXPECT_DOUBLE_EQ(part(name)->width(), 380 - 24) << name;
    for (const char* name : {"mc3", "mc6", "mc9"}) EXPECT_DOUBLE_EQ(part(name)->x(), 380 - 12) << name;
    for (const char* name : {"mc4", "mc5", "mc6"}) EXPECT_DOUBLE_EQ(part(name)->height(), h - 24) << name;
    for (const char* name : {"mc1", "mc2", "mc3"}) EXPECT_DOUBLE_EQ(part(name)->y(), h - 12) << name;
    EXPECT_EQ(part("mc7")->x(), 0);
    EXPECT_EQ(part("mc7")->y(), 0);
}

TEST_F(MessageTest, ToastsTakeNoPresses) {
    auto below = std::make_shared<rt::Sprite>();
    below->graphics().beginFill(0x000000);
    below->graphics().drawRect(0, 0, 960, 640);
    layer->addChild(below);
    Message::init(layer, "asset.ui.TxtTips");
    Message::show("挡不住");
    auto toast = newest();
    // The point is halfway across the toast and 10 px down, inside even the smallest box, so the
    // press has to pass through the toast to reach the sprite below.
    EXPECT_EQ(stage->hitTarget(toast->x() + 190, toast->y() + 10), below.get());
}

TEST_F(MessageTest, AMissingSkinClassStillShowsTheText) {
    Message::init(layer, "asset.ui.NoSuchTips");
    Message::show("没有框");
    ASSERT_EQ(Message::stageList().size(), 1u);
    EXPECT_EQ(newest()->textField()->text(), "没有框");
    // The field keeps its usual nesting, text in skin in toast, so code that walks up from it need
    // not treat a missing class specially.
    EXPECT_EQ(newest()->textField()->parent()->parent(), newest().get()) << "in an empty skin";
    at(2000);
    EXPECT_TRUE(Message::stageList().empty());
}

TEST_F(MessageTest, NothingBeforeInitOrAfterTheLayerIsGone) {
    Message::show("无处");
    EXPECT_EQ(onScreen(), 0u);
    Message::init(layer, "asset.ui.TxtTips");
    // The stage and the fixture both own the layer, so both must let go before it can be
    // destroyed. From here onScreen() would read a null layer, which is why the last check uses
    // the toast list.
    stage->removeChild(layer.get());
    layer.reset();
    Message::show("无处");
    EXPECT_TRUE(Message::stageList().empty());
}

TEST_F(MessageTest, PlainToastFadesInRisesAndGoesAfterSeventyFrames) {
    Message::init(layer);
    Message::show("连接中");
    auto txt = Message::txtMessage();
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->parent(), layer.get());
    EXPECT_EQ(txt->alpha(), 0);
    // 480 - 160 puts the 320 px wide text at x = 320.
    EXPECT_DOUBLE_EQ(txt->x(), 960 / 2.0 - 320 / 2.0);
    const double top = 640 / 3.0 - txt->height() / 2;
    EXPECT_DOUBLE_EQ(txt->y(), top);

    auto frames = [](int n) { rt::RunLoop::instance().runFrames(n); };
    frames(5);
    EXPECT_NEAR(txt->alpha(), 1, 1e-9);
    // Nine frames in, the text has risen 18 px, and it holds there through frame 49.
    frames(4);
    EXPECT_DOUBLE_EQ(txt->y(), top - 18);
    frames(40);
    EXPECT_DOUBLE_EQ(txt->y(), top - 18);

    // A new text restarts the one toast.
    Message::show("重新连接");
    // The restart puts the frame count and alpha back to zero on the same object, so the second
    // run is timed from its own first frame.
    EXPECT_EQ(Message::txtMessage(), txt);
    EXPECT_EQ(txt->text(), "重新连接");
    EXPECT_EQ(txt->frameCount(), 0);
    EXPECT_EQ(txt->alpha(), 0);
    frames(69);
    EXPECT_NEAR(txt->alpha(), 0.8, 1e-3);
    // The start is worked out again because it depends on the height of the new text. The second
    // rise has added 40 px by frame 69.
    EXPECT_DOUBLE_EQ(txt->y(), 640 / 3.0 - txt->height() / 2 - 18 - 40);
    EXPECT_EQ(txt->parent(), layer.get());
    frames(1);
    EXPECT_FALSE(txt->parent());
    // Further frames must leave the count at 70; a higher number would mean the removed toast was
    // still listening.
    frames(5);
    EXPECT_EQ(txt->frameCount(), 70) << "it stepped no further";
}

TEST_F(MessageTest, ToastLooksAsDrawn) {
    auto backdrop = std::make_shared<rt::Shape>();
    backdrop->graphics().beginFill(0x4A6A5A);
    backdrop->graphics().drawRect(0, 0, 960, 640);
    layer->addChild(backdrop);
    Message::init(layer, "asset.ui.TxtTips");
    Message::show("获得<font color=\"#00FF00\">回春丹</font>x2");
    // At 400 ms the rise is over and the stay has not ended, so the picture does not depend on a
    // position in mid-move.
    at(400);
    EXPECT_TRUE(tovan::test::matchesSnapshot(rt::DisplaySnapshot::capture(*newest()), "widget_toast"));
}

}  // namespace
