/*
 * Sends pointer, touch, key, text and wheel input into a stage and checks which object receives it
 * and in what order. SceneTree builds a small nested scene at fixed positions, and its listeners
 * write the event and its target into a log that the tests compare as a whole. Input is injected
 * step by step, and the stage carries state such as the pressed object, the focus or a running
 * drag from one call to the next. The order of the injected calls is therefore part of each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StageWorld.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SoftKeyboardEvent.h"
#include "runtime/display/TextEvent.h"
#include "runtime/display/TouchEvent.h"

namespace rt {
namespace {

using Log = std::vector<std::string>;

// stage > panel (100, 100; an invisible 200 x 200 fill) > art (plain shape) and
// button (at 100, 0 in the panel; 50 x 50) > icon (a sprite at 10, 10; 20 x 20).
struct SceneTree : test::StageWorld {
    // In stage coordinates the panel covers 100 to 300 both ways, the plain art 110 to 160, the
    // button x 200 to 250 and y 100 to 150, and the icon x 210 to 230 and y 110 to 130.
    std::shared_ptr<Sprite> panel = box(100, 100, 200, 200, 0);
    std::shared_ptr<Shape> plain = art(10, 10, 50, 50);
    std::shared_ptr<Sprite> button = box(100, 0, 50, 50);
    std::shared_ptr<Sprite> icon = box(10, 10, 20, 20);
    Log log;

    SceneTree() {
        panel->setName("panel");
        button->setName("button");
        icon->setName("icon");
        stage->addChild(panel);
        panel->addChild(plain);
        panel->addChild(button);
        button->addChild(icon);
    }
    // Points that no other object catches give the stage itself, so there is a name to read there
    // too.
    std::string targetAt(double x, double y) { return stage->hitTarget(x, y)->name(); }
    // Logs the target, not the object that the listener sits on; the tag tells where it was heard.
    // The cast needs a display object as target.
    EventListener record(const std::string& tag) {
        return eventListener([this, tag](Event& e) {
            log.push_back(tag + ":" + static_cast<DisplayObject*>(e.target())->name());
        });
    }
};

// The tree is kept apart from the test fixture so that a test can build further trees of its own.
struct Scene : ::testing::Test, SceneTree {};

TEST_F(Scene, PickRules) {
    stage->setName("stage");
    struct Case {
        const char* what;
        std::function<void(SceneTree&)> change;
        // Stage coordinates. With a scroll window starting at x = 100, the content moves left by
        // 100: the icon then covers 110 to 130, so (115, 115) hits it. With a window 120 wide from
        // 0, the panel ends at x = 220 and (230, 110) falls through to the stage.
        double x, y;
        const char* target;
    } cases[] = {
        {"a fill at alpha 0 still catches", nullptr, 250, 250, "panel"},
        {"plain art goes to its container", nullptr, 120, 120, "panel"},
        {"the deepest interactive object", nullptr, 215, 115, "icon"},
        {"a button part", nullptr, 240, 140, "button"},
        {"mouseChildren off: the container", [](SceneTree& s) { s.button->setMouseChildren(false); }, 215,
         115, "button"},
        {"mouseEnabled off lets its own art through", [](SceneTree& s) { s.panel->setMouseEnabled(false); },
         250, 250, "stage"},
        {"... and the plain art it holds", [](SceneTree& s) { s.panel->setMouseEnabled(false); }, 120, 120,
         "stage"},
        {"... but not its interactive children", [](SceneTree& s) { s.panel->setMouseEnabled(false); }, 215,
         115, "icon"},
        {"both off: nothing inside takes input",
         [](SceneTree& s) {
             s.panel->setMouseEnabled(false);
             s.panel->setMouseChildren(false);
         },
         215, 115, "stage"},
        {"invisible objects are not hit", [](SceneTree& s) { s.button->setVisible(false); }, 215, 115,
         "panel"},
        {"outside the scroll window", [](SceneTree& s) { s.panel->setScrollRect(Rectangle(0, 0, 120, 200)); },
         230, 110, "stage"},
        {"inside the scroll window, content scrolled under it",
         [](SceneTree& s) { s.panel->setScrollRect(Rectangle(100, 0, 120, 200)); }, 115, 115, "icon"},
        {"inside the mask",
         [](SceneTree& s) {
             // The mask covers 200 to 210 by 100 to 110 and lies on top of the scene. At (205,
             // 105) the button is still found, so the mask does not catch the input itself; the
             // icon begins only at 210.
             auto m = art(200, 100, 10, 10);
             s.stage->addChild(m);
             s.button->setMask(m);
         },
         205, 105, "button"},
        {"outside the mask",
         [](SceneTree& s) {
             auto m = art(200, 100, 10, 10);
             s.stage->addChild(m);
             s.button->setMask(m);
         },
         215, 115, "panel"},
        {"a bitmap is hit by its box, transparent pixels too",
         [](SceneTree& s) {
             auto b = std::make_shared<Bitmap>(std::make_shared<BitmapData>(30, 30, true, 0));
             // Puts the bitmap at x 500 to 530 on the stage, well outside the panel's own fill, so
             // only the bitmap can make the panel the target.
             b->setX(400);
             s.panel->addChild(b);
         },
         510, 110, "panel"},
    };
    for (const auto& c : cases) {
        // A new tree for each case, since the changes would otherwise add up.
        SceneTree s;
        s.stage->setName("stage");
        if (c.change) c.change(s);
        EXPECT_EQ(s.targetAt(c.x, c.y), c.target) << c.what;
    }
}

TEST_F(Scene, PressTravelsFromTheStageDownAndBack) {
    stage->setName("stage");
    // The last argument asks for the capture phase. The log follows the way of the event, not the
    // order in which the listeners were added, and the target stays the icon throughout.
    stage->addEventListener(MouseEvent::MOUSE_DOWN, record("stage capture"), true);
    panel->addEventListener(MouseEvent::MOUSE_DOWN, record("panel capture"), true);
    icon->addEventListener(MouseEvent::MOUSE_DOWN, record("icon"));
    panel->addEventListener(MouseEvent::MOUSE_DOWN, record("panel"));
    stage->addEventListener(MouseEvent::MOUSE_DOWN, record("stage"));
    stage->injectPointer(PointerPhase::Down, 215, 115);
    EXPECT_EQ(log,
              (Log{"stage capture:icon", "panel capture:icon", "icon:icon", "panel:icon", "stage:icon"}));
}

TEST_F(Scene, PositionsInStageAndTargetSpace) {
    button->setScaleX(2);
    // Starts with another type, so that "mouseDown" below proves that the listener replaced it.
    // The copy keeps the values after the event is over.
    MouseEvent seen(MouseEvent::MOUSE_UP);
    panel->addEventListener(MouseEvent::MOUSE_DOWN,
                            eventListener([&](Event& e) { seen = *e.as<MouseEvent>(); }));
    stage->injectPointer(PointerPhase::Down, 240, 125);
    EXPECT_EQ(seen.type(), "mouseDown");
    EXPECT_DOUBLE_EQ(seen.stageX, 240);
    // (240 - 220) / 2 = 10 across, because of the doubled scale; 125 - 110 = 15 down.
    EXPECT_DOUBLE_EQ(seen.localX, 10);  // in the icon, which sits at (220, 110) on a doubled button
    EXPECT_DOUBLE_EQ(seen.localY, 15);
    EXPECT_TRUE(seen.buttonDown);
    EXPECT_DOUBLE_EQ(icon->mouseX(), 10);
}

TEST_F(Scene, ClickNeedsPressAndReleaseOnOneObject) {
    stage->setName("stage");
    stage->addEventListener(MouseEvent::CLICK, record("click"));
    stage->injectPointer(PointerPhase::Down, 215, 115);
    stage->injectPointer(PointerPhase::Move, 216, 116);
    stage->injectPointer(PointerPhase::Up, 216, 116);
    stage->injectPointer(PointerPhase::Down, 215, 115);
    stage->injectPointer(PointerPhase::Up, 250, 250);  // released on the panel
    stage->injectPointer(PointerPhase::Down, 215, 115);
    // Putting the icon back at once does not restore the press, so the release at the same spot
    // gives no click.
    button->removeChild(icon.get());
    button->addChild(icon);
    stage->injectPointer(PointerPhase::Up, 215, 115);  // leaving the stage ended the press
    stage->injectPointer(PointerPhase::Down, 215, 115);
    stage->injectPointer(PointerPhase::Up, 215, 115);
    // One click from the first press, which moved a little but stayed on the icon, and one from
    // the last.
    EXPECT_EQ(log, (Log{"click:icon", "click:icon"}));
}

TEST_F(Scene, TouchPointsAndThePrimaryOne) {
    for (auto type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END}) {
        stage->addEventListener(type, eventListener([this](Event& e) {
                                    auto* t = e.as<TouchEvent>();
                                    log.push_back(e.type() + " " + std::to_string(t->touchPointID) +
                                                  (t->isPrimaryTouchPoint ? " primary" : ""));
                                }));
    }
    for (auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
        stage->addEventListener(type, eventListener([this](Event& e) { log.push_back(e.type()); }));
    }
    auto twoFingers = [this] {
        stage->injectTouch(PointerPhase::Down, 7, 215, 115);
        stage->injectTouch(PointerPhase::Down, 8, 500, 500);
        stage->injectTouch(PointerPhase::Move, 8, 501, 500);
        // Finger 9 was never pressed, so its release must not appear in the log.
        stage->injectTouch(PointerPhase::Up, 9, 1, 1);  // never came down
        // The primary finger leaves first. Finger 8 does not take over its role: its end is logged
        // without "primary", and no mouse event follows.
        stage->injectTouch(PointerPhase::Up, 7, 215, 115);
        stage->injectTouch(PointerPhase::Up, 8, 501, 500);
    };
    twoFingers();  // not in touch-point mode: the first finger is the pointer
    EXPECT_EQ(log, (Log{"mouseDown", "mouseUp", "click"}));
    log.clear();
    stage->setTouchPointMode(true);
    twoFingers();
    // For the primary finger each touch event comes before the mouse event made from it, and the
    // click comes last.
    EXPECT_EQ(log, (Log{"touchBegin 7 primary", "mouseDown", "touchBegin 8", "touchMove 8",
                        "touchEnd 7 primary", "mouseUp", "click", "touchEnd 8"}));
}

TEST_F(Scene, KeysTextAndKeyboardGoToTheFocus) {
    struct Field : Sprite {
        // Makes a press on the sprite give it the focus, as the press at (10, 510) does below.
        bool takesFocusOnPress() const override { return true; }
    };
    auto field = std::make_shared<Field>();
    field->graphics().beginFill(0);
    field->graphics().drawRect(0, 0, 100, 20);
    field->setName("field");
    field->setY(500);
    stage->setName("stage");
    stage->addChild(field);
    for (auto type :
         {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT, KeyboardEvent::KEY_DOWN, TextEvent::TEXT_INPUT,
          SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING, SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE}) {
        // One listener on the stage is enough, since these events reach it from the field; the
        // logged name shows who had the focus. The key sent before any focus goes to the stage
        // itself.
        stage->addEventListener(type, record(std::string(type)));
    }
    EXPECT_FALSE(stage->injectText("x"));  // no focus, nowhere to type
    stage->injectKey(true, 16777238);
    stage->injectPointer(PointerPhase::Down, 10, 510);
    EXPECT_EQ(stage->focus(), field.get());
    stage->injectSoftKeyboard(true);
    field->addEventListener(TextEvent::TEXT_INPUT, eventListener([](Event& e) {
                                // Refusing the text makes injectText() return false, but the event
                                // still travels on to the stage, so the log holds "textInput"
                                // twice.
                                if (e.as<TextEvent>()->text == "!") e.preventDefault();
                            }));
    EXPECT_TRUE(stage->injectText("武"));
    EXPECT_FALSE(stage->injectText("!"));
    stage->injectPointer(PointerPhase::Down, 800, 100);  // a press elsewhere takes the focus away
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(log,
              (Log{"keyDown:stage", "focusIn:field", "softKeyboardActivating:field",
                   "softKeyboardActivate:field", "textInput:field", "textInput:field", "focusOut:field"}));
    EXPECT_FALSE(stage->setFocus(std::make_shared<Sprite>().get()));  // not on this stage
    stage->setFocus(field.get());
    // Leaving the stage takes the focus away too, without a press elsewhere.
    stage->removeChild(field.get());
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST_F(Scene, WheelAndDrag) {
    int delta = 0;
    icon->addEventListener(MouseEvent::MOUSE_WHEEL,
                           eventListener([&](Event& e) { delta = e.as<MouseEvent>()->delta; }));
    stage->injectWheel(215, 115, -3);
    EXPECT_EQ(delta, -3);

    stage->injectPointer(PointerPhase::Down, 110, 110);  // 10, 10 into the panel
    // False keeps the point of the panel that was grabbed under the pointer: 160 - 10 = 150 and
    // 130 - 10 = 120. The rectangle limits the panel's position, not its area, so it can stand at
    // 300 although it is 200 wide.
    panel->startDrag(false, Rectangle(0, 0, 300, 300));
    stage->injectPointer(PointerPhase::Move, 160, 130);
    EXPECT_DOUBLE_EQ(panel->x(), 150);
    EXPECT_DOUBLE_EQ(panel->y(), 120);
    stage->injectPointer(PointerPhase::Move, 900, 900);
    EXPECT_DOUBLE_EQ(panel->x(), 300);  // held inside its bounds
    EXPECT_DOUBLE_EQ(panel->y(), 300);
    panel->stopDrag();
    // Once the drag has ended, pointer moves no longer carry the panel along.
    stage->injectPointer(PointerPhase::Move, 200, 200);
    EXPECT_DOUBLE_EQ(panel->x(), 300);
}

}  // namespace
}  // namespace rt
