#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/TouchGesture.h"
#include "runtime/display/DisplayFwd.h"

namespace rt {
class Event;
}

// The gesture recogniser of the 2D display tree, and the source of the
// stage-wide touch events on the hub.
//
// A screen makes one per object it watches, listens for the gestures it
// needs and starts it while it shows:
//
//     touch = std::make_shared<Touch>(skin);
//     touch->addEventListener(Touch::CLICK, rt::listener(this, &BagFrame::onClick));
//     touch->start();   // on show; stop() on hide
//
// A press anywhere inside the object (on it or any descendant) starts a
// gesture; the release decides between a tap ("click", payload the pressed
// object, the deepest one under the finger), a double tap ("double_click",
// payload the first tap's object) and the end of a drag ("move_end"). Drags
// are tested once per display frame, on the coalesced stage move. A press
// inside several watched objects (a button in a list in a frame) is reported
// by each of them, but only the first to see the release plays the click
// sound of an object that has one (IClickPlaySound).
//
// Stage side (init, once): every press and release anywhere is sent on the
// hub at once as "stage_touch_begin" and "stage_touch_end", and the latest
// move of each display frame as "stage_touch_move" from the hub's
// "enterFrame" (TouchStageEvent holds the names).
//
// A recogniser holds its watched object weakly and the objects of its last
// gesture strongly; it registers on the hub only for the length of a
// gesture.
class Touch : public TouchGesture {
public:
    // The pointer's latest stage position, for tips placed by the finger.
    static inline int32_t absStageX = 0;
    static inline int32_t absStageY = 0;
    // The latest stage move not yet passed on.
    static inline std::shared_ptr<StagePointerEvent> moveEvent;
    // The guided tutorial's tap filter (see TouchGesture); none when empty.
    static inline std::optional<std::string> onlyClick;

    // Listens to the stage's pointer events and the hub's "enterFrame", and
    // puts the stage side back into its starting state.
    static void init(const std::shared_ptr<rt::Stage>& stage);

    explicit Touch(rt::DisplayObject* object);
    explicit Touch(const std::shared_ptr<rt::DisplayObject>& object) : Touch(object.get()) {}
    ~Touch() override;

    void start() override;
    // Ends watching and drops the hub registrations of a gesture under way,
    // reporting nothing; the next press starts afresh, not as the drag's
    // continuation.
    void stop() override;

    // The latest local position (press, move or release), and the first tap's.
    int32_t localX = 0;
    int32_t localY = 0;
    int32_t fLocalX = 0;
    int32_t fLocalY = 0;
    // The target of the latest move; the pressed object; the first tap's.
    // Held weakly: the watched object often owns its recogniser, and the
    // target is often that object or one of its ancestors.
    std::weak_ptr<rt::DisplayObject> target;
    std::weak_ptr<rt::DisplayObject> beginTarget;
    std::weak_ptr<rt::DisplayObject> fBeginTarget;

private:
    static void onStageDown(rt::Event& event);
    static void onStageMove(rt::Event& event);
    static void onStageUp(rt::Event& event);
    static void onEnterFrame(const rt::Value& payload);
    static std::shared_ptr<StagePointerEvent> copyOf(rt::Event& event,
                                                     std::shared_ptr<StagePointerEvent> into);
    static void storeAbs(const StagePointerEvent& event);
    static void listenStage(rt::Stage& stage, bool on);

    void onDown(rt::Event& event);
    void onMove(const rt::Value& payload);
    void onEnd(const rt::Value& payload);
    void tap();
    void listenGesture(bool on);

    // Set by the first recogniser that reports a tap of the current press,
    // cleared at each press on a watched object.
    static inline bool isClick = false;
    static inline std::weak_ptr<rt::Stage> stage_;
    // The move payload, used again once no listener kept it.
    static inline std::shared_ptr<StagePointerEvent> spareMove_;

    rt::DisplayObject* object_;
    std::weak_ptr<void> objectToken_;
};
