/*
 * Moves a stage's focus between text fields and a plain button and checks how TextInputFocus
 * switches SDL's text input and its soft keyboard in step. Most changes are driven by setFocus();
 * update(), a run loop frame or the force switch covers changes that come without a focus event.
 * The fixture logs the soft-keyboard events, so the tests can check their order as well as the
 * final state.
 */
#include "runtime/input/TextInputFocus.h"

#include <SDL2/SDL_keyboard.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/SoftKeyboardEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"

// Text input follows the focus, checked through SDL's own state; the
// soft-keyboard events come only when a keyboard shows (forced here, as a
// desktop has none).
namespace rt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Taking the focus on a press is what marks a sprite as a text field here; the plain Sprite used
// as a button does not turn text input on by itself.
struct InputBox : Sprite {
    bool takesFocusOnPress() const override { return true; }
};

struct TextInputFocusTest : ::testing::Test {
    std::shared_ptr<Stage> stage;
    std::shared_ptr<InputBox> name = std::make_shared<InputBox>();
    std::shared_ptr<InputBox> password = std::make_shared<InputBox>();
    std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
    // Declared after the stage, so it is destroyed while the stage still exists.
    std::unique_ptr<TextInputFocus> focus;
    std::vector<std::string> log;

    TextInputFocusTest() {
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        stage = std::make_shared<Stage>(960, 640);
        stage->addChild(name);
        stage->addChild(password);
        stage->addChild(button);
        for (auto type :
             {SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE}) {
            stage->addEventListener(type, eventListener([this](Event& e) { log.push_back(e.type()); }));
        }
        SDL_StartTextInput();  // as SDL leaves it after start-up
        focus = std::make_unique<TextInputFocus>(*stage);
    }
};

TEST_F(TextInputFocusTest, TextInputIsOnOnlyWhileAFieldHasTheFocus) {
    // The fixture left SDL's text input on, so building TextInputFocus with nothing focused has to
    // have turned it off.
    EXPECT_FALSE(SDL_IsTextInputActive());
    stage->setFocus(name.get());
    EXPECT_TRUE(focus->textInputOn());
    EXPECT_TRUE(SDL_IsTextInputActive());
    stage->setFocus(password.get());
    EXPECT_TRUE(SDL_IsTextInputActive());
    stage->setFocus(button.get());
    EXPECT_FALSE(SDL_IsTextInputActive());

    button->setNeedsSoftKeyboard(true);  // a control that asks for typing
    // The button already has the focus, so no focus change reports its new need for a keyboard;
    // update() looks at it again.
    focus->update();
    EXPECT_TRUE(SDL_IsTextInputActive());
    stage->setFocus(nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(TextInputFocusTest, AFieldLeavingTheStageEndsTextInputByTheNextFrame) {
    stage->setFocus(name.get());
    stage->removeChild(name.get());  // the stage forgets the focus without a focus event
    // One virtual frame is enough for the lost focus to be noticed, since no event announces it.
    RunLoop::instance().runFrames(1);
    EXPECT_FALSE(focus->textInputOn());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(TextInputFocusTest, NoSoftKeyboardOnADesktop) {
    stage->setFocus(name.get());
    stage->setFocus(nullptr);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(focus->softKeyboardShown());
    EXPECT_TRUE(focus->softKeyboardRect().isEmpty());
}

TEST_F(TextInputFocusTest, AForcedKeyboardShowsOncePerFieldVisit) {
    focus->setForceSoftKeyboard(true);
    EXPECT_THAT(log, IsEmpty());  // no field has the focus yet
    stage->setFocus(name.get());
    // The forced keyboard takes the full width and the bottom 256 of 640 units, so its top edge is
    // at 384.
    EXPECT_EQ(focus->softKeyboardRect(), Rectangle(0, 384, 960, 256));
    EXPECT_EQ(stage->softKeyboardRect(), focus->softKeyboardRect())
        << "the stage says what the keyboard covers";
    stage->setFocus(password.get());  // from field to field the keyboard stays up
    stage->setFocus(button.get());
    stage->setFocus(password.get());
    // Turning the force off hides the keyboard while the password field keeps the focus, which
    // gives the last deactivate in the log.
    focus->setForceSoftKeyboard(false);
    EXPECT_TRUE(stage->softKeyboardRect().isEmpty());
    EXPECT_THAT(log, ElementsAre("softKeyboardActivate", "softKeyboardDeactivate", "softKeyboardActivate",
                                 "softKeyboardDeactivate"));
    EXPECT_TRUE(SDL_IsTextInputActive());  // the physical keyboard still types
}

TEST_F(TextInputFocusTest, AListenerMovingTheFocusSeesTheKeyboardAsItIs) {
    focus->setForceSoftKeyboard(true);
    // The focus moves to the button while the activate event is still being dispatched. The
    // deactivate has to follow it exactly once, and the outer focus change must not leave the
    // keyboard or text input on afterwards.
    stage->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
                            eventListener([this](Event&) { stage->setFocus(button.get()); }));
    stage->setFocus(name.get());
    EXPECT_THAT(log, ElementsAre("softKeyboardActivate", "softKeyboardDeactivate"));
    EXPECT_FALSE(focus->softKeyboardShown());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace rt
