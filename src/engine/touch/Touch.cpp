/*
 * Feeds the stage's pointer events to the hub and lets each recogniser build its gestures from
 * them. A press reaches onDown through the display tree; onDown then registers for the hub's
 * release and, if drags are wanted, its moves, and onEnd decides what to report and drops both.
 * The recognisers share the absolute position, the tap filter and the flag that a tap was already
 * reported, so the order in which they hear one press and its release matters.
 */
#include "engine/touch/Touch.h"

#include "engine/event/EventManager.h"
#include "engine/sound/IClickPlaySound.h"
#include "engine/touch/TouchStageEvent.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Event.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace {

// Positions are kept as the runtime's 32-bit integers: cut toward zero,
// wrapping as its int conversion does.
int32_t truncated(double v) {
    // For example, 12.9 becomes 12 and -12.9 becomes -12.
    return rt::Value(v).toInt();
}

// The stage's pointer event a hub payload carries, the gesture's positions
// brought up to it; null for any other payload.
std::shared_ptr<StagePointerEvent> followPointer(Touch& touch, const rt::Value& payload) {
    auto event = payload.native<StagePointerEvent>();
    if (!event) return nullptr;
    // The stage position comes from the shared fields, which may be newer than a move held back
    // for the frame; the local position is the event's own.
    touch.stageX = Touch::absStageX;
    touch.stageY = Touch::absStageY;
    touch.localX = truncated(event->localX);
    touch.localY = truncated(event->localY);
    return event;
}

std::shared_ptr<rt::DisplayObject> displayTarget(const rt::Event& event) {
    auto* object = dynamic_cast<rt::DisplayObject*>(event.target());
    // A target that is no display object, or has no shared owner, is passed on as null.
    if (!object) return nullptr;
    // The aliasing form: the object's own shared owner, no second cast.
    std::shared_ptr<rt::Object> owner = object->weak_from_this().lock();
    return owner ? std::shared_ptr<rt::DisplayObject>(owner, object) : nullptr;
}

const std::string& nameOf(const std::shared_ptr<rt::DisplayObject>& object) {
    static const std::string none;
    // The reference is good only while the object lives, so callers use it within the expression
    // that holds the lock. The fallback is static for the same reason.
    return object ? object->name() : none;
}

}  // namespace

// --- Stage side ---

void Touch::init(const std::shared_ptr<rt::Stage>& stage) {
    // Unhooked first, so a replaced stage no longer feeds the hub.
    if (auto old = stage_.lock()) listenStage(*old, false);
    stage_ = stage;
    if (stage) listenStage(*stage, true);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(&Touch::onEnterFrame));
    absStageX = absStageY = 0;
    moveEvent.reset();
    spareMove_.reset();
    onlyClick.reset();
    isClick = false;
}

void Touch::listenStage(rt::Stage& stage, bool on) {
    // One list serves both directions, so whatever is added is also removed.
    auto each = [&](std::string_view type, void (*handler)(rt::Event&)) {
        if (on) {
            stage.addEventListener(type, rt::EventListener::function(handler));
        } else {
            stage.removeEventListener(type, rt::EventListener::function(handler));
        }
    };
    each(rt::MouseEvent::MOUSE_DOWN, &Touch::onStageDown);
    each(rt::MouseEvent::MOUSE_MOVE, &Touch::onStageMove);
    each(rt::MouseEvent::MOUSE_UP, &Touch::onStageUp);
}

std::shared_ptr<StagePointerEvent> Touch::copyOf(rt::Event& event, std::shared_ptr<StagePointerEvent> into) {
    auto* mouse = event.as<rt::MouseEvent>();
    // Returns before touching `into`, so an event of another kind leaves the payload as it was.
    if (!mouse) return nullptr;
    if (!into) into = std::make_shared<StagePointerEvent>();
    into->stageX = mouse->stageX;
    into->stageY = mouse->stageY;
    into->localX = mouse->localX;
    into->localY = mouse->localY;
    into->target = displayTarget(event);
    return into;
}

void Touch::storeAbs(const StagePointerEvent& event) {
    absStageX = truncated(event.stageX);
    absStageY = truncated(event.stageY);
}

void Touch::onStageDown(rt::Event& event) {
    auto copy = copyOf(event, nullptr);
    if (!copy) return;
    // Stored before the dispatch, so hub listeners that read absStageX and absStageY see this
    // press.
    storeAbs(*copy);
    EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_BEGIN, rt::Value(copy));
}

void Touch::onStageMove(rt::Event& event) {
    if (!moveEvent) {
        // The platform reports moves far more often than frames come; the
        // payload object is reused unless a listener held on to the last one.
        if (!spareMove_ || spareMove_.use_count() > 1) spareMove_ = std::make_shared<StagePointerEvent>();
        // Further moves before the frame overwrite this same object: moves to x = 10, 14 and 19
        // within one frame reach the hub as a single event at 19.
        moveEvent = spareMove_;
    }
    if (!copyOf(event, moveEvent)) return;
    // The shared position is current at once, though the hub hears of the move only at the next
    // frame.
    storeAbs(*moveEvent);
}

void Touch::onStageUp(rt::Event& event) {
    auto copy = copyOf(event, nullptr);
    if (!copy) return;
    storeAbs(*copy);
    // Goes out at once and so overtakes a move still waiting for the frame; a gesture that ends
    // here has dropped onMove and doesn't see that move.
    EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_END, rt::Value(copy));
}

void Touch::onEnterFrame(const rt::Value&) {
    if (!moveEvent) return;
    // Detached before the dispatch, so a move that arrives while listeners run is kept for the
    // next frame instead of being cleared with this one.
    std::shared_ptr<StagePointerEvent> event = std::move(moveEvent);
    moveEvent.reset();
    EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_MOVE, rt::Value(event));
}

// --- Per object ---

Touch::Touch(rt::DisplayObject* object)
    : object_(object), objectToken_(object ? object->lifetimeToken() : std::weak_ptr<void>()) {}

Touch::~Touch() {
    stop();
}

void Touch::start() {
    // object_ is a raw pointer, used only while the token shows the object alive. A null object
    // gives an empty token, which counts as expired.
    if (objectToken_.expired()) return;
    object_->addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::eventListener(this, &Touch::onDown));
}

void Touch::stop() {
    if (!objectToken_.expired()) {
        object_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, rt::eventListener(this, &Touch::onDown));
    }
    // Done even when the object is gone, since these registrations are on the hub and not on the
    // object.
    listenGesture(false);
    isMove = false;
}

void Touch::listenGesture(bool on) {
    if (on) {
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END, rt::listener(this, &Touch::onEnd));
        // Without onMove there is no testDrag, so a press that is filtered or wants no moves can't
        // begin a drag.
        if (needMove && !isFiltered()) {
            EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_MOVE,
                                           rt::listener(this, &Touch::onMove));
        }
        return;
    }
    // Both are removed without looking at needMove or the filter, which may have changed since the
    // press.
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END, rt::listener(this, &Touch::onEnd));
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_MOVE, rt::listener(this, &Touch::onMove));
}

void Touch::onDown(rt::Event& event) {
    auto* mouse = event.as<rt::MouseEvent>();
    if (!mouse) return;
    // The stage hears the press only after it has bubbled through the
    // watched objects, so the absolute position is brought up to date here.
    absStageX = truncated(mouse->stageX);
    absStageY = truncated(mouse->stageY);

    // Copied at the press, so a change of onlyClick before the release doesn't alter the copy this
    // gesture holds.
    localOnlyClick = onlyClick;
    isClick = false;
    beginTarget = displayTarget(event);
    target = beginTarget;
    startX = stageX = absStageX;
    startY = stageY = absStageY;
    localX = truncated(mouse->localX);
    localY = truncated(mouse->localY);

    if (needDouble) {
        const uint32_t now = clock();
        // The first tap's record is replaced only once it is stale. Otherwise this press may be
        // the second tap and has to be measured against the first.
        if (isDoubleRecordStale(now)) {
            downTime = now;
            isDouble = false;
            fStartX = absStageX;
            fStartY = absStageY;
            fLocalX = localX;
            fLocalY = localY;
            fBeginTarget = beginTarget;
        }
    }
    // Registered before BEGIN is reported, so a BEGIN listener that calls stop() really ends the
    // gesture; in the other order the registrations would come back after it.
    listenGesture(true);
    if (needBegin && !isFiltered()) dispatchEvent(BEGIN, payload(beginTarget.lock()));
}

void Touch::onMove(const rt::Value& value) {
    auto event = followPointer(*this, value);
    if (!event) return;
    target = event->target;
    testDrag(payload(event->target));
}

void Touch::onEnd(const rt::Value& value) {
    auto event = followPointer(*this, value);
    if (!event) return;
    const rt::Value releaseTarget = payload(event->target);

    // With needDouble the release is tried as a second tap first. Failing that, one that passes
    // isWithinClick sets isDouble and is reported as a click at once, without waiting for another
    // tap. With needClick also set, a double tap therefore gives "click" and then "double_click".
    if (!isMove && needDouble) {
        if (isDoubleTap(clock())) {
            downTime = 0;
            dispatchEvent(DOUBLE_CLICK, payload(fBeginTarget.lock()));
        } else if (isWithinClick()) {
            isDouble = true;
            if (needClick) tap();
        }
    } else if (!isMove && needClick && passesFilter(nameOf(beginTarget.lock()))) {
        // Once another recogniser has reported this press, its verdict stands and isWithinClick
        // isn't consulted here.
        if (isClick || isWithinClick()) tap();
    }
    if (isMove && !isFiltered()) {
        // Cleared before the dispatch, so a MOVE_END listener already finds the drag over.
        isMove = false;
        dispatchEvent(MOVE_END, releaseTarget);
    }
    if (needEnd && !isFiltered()) dispatchEvent(END, releaseTarget);
    // Reached whatever was reported above, so a later release elsewhere isn't taken for the end of
    // this press.
    listenGesture(false);
}

// A tap of this press. Once one recogniser has reported it (and played the
// sound), the outer ones report it too without asking again.
void Touch::tap() {
    // The lock keeps the pressed object alive through the sound and the dispatch, even if a
    // listener removes it from the display.
    std::shared_ptr<rt::DisplayObject> pressed = beginTarget.lock();
    if (isClick) {
        dispatchEvent(CLICK, payload(pressed));
        return;
    }
    if (!passesFilter(nameOf(pressed))) return;
    if (auto* sound = dynamic_cast<IClickPlaySound*>(pressed.get())) sound->clickPlaySound();
    isClick = true;
    dispatchEvent(CLICK, payload(pressed));
}
