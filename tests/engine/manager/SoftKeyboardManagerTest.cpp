#include "engine/manager/SoftKeyboardManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/event/EventManager.h"
#include "engine/gpu/StageValue.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TextInputFocus.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/text/TextField.h"
#include "support/world/EngineWorld.h"

// The UI root and the GPU scene sliding above a keyboard that shows on a
// screen 800 high (the middle at 400), with the runtime's keyboard forced on
// as a phone would show it.
namespace {

class SoftKeyboardManagerTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        stage = std::make_shared<rt::Stage>(1280, 800);
        stage->setFullScreenSize(1280, 800);
        stage->addChild(main);
        low = field(560);     // 560 to 600
        high = field(260);    // 260 to 300
        lowest = field(610);  // 610 to 650
        main->addChild(button);
        // The game's frame: tweens step on the hub's "enterFrame".
        loop.addFrameHandler(rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME); }));
        keyboard = std::make_unique<rt::TextInputFocus>(*stage);
        keyboard->setForceSoftKeyboard(true);
        SoftKeyboardManager::start(*stage, main, &scene);
    }
    void TearDown() override {
        keyboard.reset();
        EngineWorldTest::TearDown();
    }

    std::shared_ptr<rt::TextField> field(double y) {
        auto f = std::make_shared<rt::TextField>();
        f->setType(rt::TextFieldType::Input);
        f->setY(y);
        f->setWidth(200);
        f->setHeight(40);
        main->addChild(f);
        return f;
    }
    void focus(rt::InteractiveObject* object) {
        stage->setFocus(object);
        keyboard->update();
    }
    // Long enough for a 300 ms slide and the focus check of the next frame.
    void settle() { loop.runFrames(12); }

    rt::RunLoop& loop = rt::RunLoop::instance();
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> main = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> button = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::TextField> low, high, lowest;
    std::unique_ptr<rt::TextInputFocus> keyboard;
    StageValue scene;
};

TEST_F(SoftKeyboardManagerTest, AFieldBelowTheMiddleIsLiftedOver300MsAndDroppedOnClose) {
    focus(low.get());
    EXPECT_EQ(SoftKeyboardManager::focus(), low);
    EXPECT_TRUE(SoftKeyboardManager::isChecking());
    loop.runFrames(5);  // about half way
    EXPECT_LT(main->y(), -50);
    EXPECT_GT(main->y(), -150);
    EXPECT_DOUBLE_EQ(scene.y, main->y());
    settle();
    EXPECT_DOUBLE_EQ(main->y(), -200);
    EXPECT_DOUBLE_EQ(scene.y, -200);

    focus(nullptr);  // the keyboard closes
    settle();
    EXPECT_DOUBLE_EQ(main->y(), 0);
    EXPECT_DOUBLE_EQ(scene.y, 0);
    EXPECT_FALSE(SoftKeyboardManager::isChecking());
}

TEST_F(SoftKeyboardManagerTest, TheFocusCheckFollowsFieldsAndClosesOnAnythingElse) {
    focus(high.get());
    settle();
    EXPECT_DOUBLE_EQ(main->y(), 0) << "a field above the middle moves nothing";
    EXPECT_TRUE(SoftKeyboardManager::isChecking());

    // From field to field the keyboard stays up; the frame's check lifts.
    stage->setFocus(lowest.get());
    settle();
    EXPECT_EQ(SoftKeyboardManager::focus(), lowest);
    EXPECT_DOUBLE_EQ(main->y(), -250);
    EXPECT_DOUBLE_EQ(scene.y, -250);

    // Measured where it now stands: a lifted field is lifted no further.
    stage->setFocus(low.get());
    settle();
    EXPECT_DOUBLE_EQ(main->y(), -250);

    // A button: the check closes before the runtime's keyboard does.
    stage->setFocus(button.get());
    settle();
    EXPECT_DOUBLE_EQ(main->y(), 0);
    EXPECT_DOUBLE_EQ(scene.y, 0);
    EXPECT_FALSE(SoftKeyboardManager::isChecking());
}

TEST_F(SoftKeyboardManagerTest, EveryLaterKeyboardClosesTheSameWay) {
    for (int round = 0; round < 3; ++round) {
        focus(low.get());
        settle();
        ASSERT_DOUBLE_EQ(main->y(), -200) << round;
        focus(nullptr);
        settle();
        EXPECT_DOUBLE_EQ(main->y(), 0) << round;
        EXPECT_DOUBLE_EQ(scene.y, 0) << round;
    }
}

TEST_F(SoftKeyboardManagerTest, NothingMovesOnADesktopWithoutAnOnScreenKeyboard) {
    keyboard->setForceSoftKeyboard(false);
    focus(low.get());
    settle();
    EXPECT_DOUBLE_EQ(main->y(), 0);
    EXPECT_FALSE(SoftKeyboardManager::isChecking());
}

}  // namespace
