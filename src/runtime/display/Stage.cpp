/*
 * Turns injected input and run loop frames into events on the display tree, and notes which
 * objects need redrawing. A touch can go on to injectPointer(), which moves the dragged sprite,
 * hit-tests and sends mouse events; keys and text go by the focus instead. Listeners run inside
 * these calls and may remove objects, so pointers kept across them are guarded by a held shared
 * pointer, a lifetime token or a fresh check of stage().
 */
#include "runtime/display/Stage.h"

#include <algorithm>

#include "runtime/display/FocusEvent.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SoftKeyboardEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextEvent.h"
#include "runtime/display/TouchEvent.h"

namespace rt {

Stage::Stage(double width, double height)
    : width_(width), height_(height), fullScreenWidth_(width), fullScreenHeight_(height) {
    // The stage counts as being on itself, so the stage() checks below also hold when it is the
    // target.
    stage_ = this;
    frameHandler_ = RunLoop::instance().addFrameHandler(listener(this, &Stage::advanceFrame));
}

Stage::~Stage() {
    // The handler calls into this object, so it goes before anything is torn down.
    RunLoop::instance().removeFrameHandler(frameHandler_);
    // Members are still alive here, which the clips' farewells need.
    detachAllSilently();
}

void Stage::setStageSize(double width, double height) {
    if (width == width_ && height == height_) return;
    // Covers the old and the new size: going from 800x600 to 600x900 marks 800x900.
    dirty_.add({0, 0, std::max(width, width_), std::max(height, height_)});
    width_ = width;
    height_ = height;
    dispatchEvent(Event(Event::RESIZE));
}

void Stage::setFullScreenSize(double width, double height) {
    fullScreenWidth_ = width;
    fullScreenHeight_ = height;
}

bool Stage::setFocus(InteractiveObject* object) {
    if (object && object->stage() != this) return false;
    if (object == focus_) return true;
    InteractiveObject* old = focus_;
    // Both objects are held to the end, since a listener of the first event may release either.
    std::shared_ptr<const Object> keepOld = old ? old->weak_from_this().lock() : nullptr;
    std::shared_ptr<const Object> keepNew = object ? object->weak_from_this().lock() : nullptr;
    // Changed before the events, so their listeners already read the new focus.
    focus_ = object;
    // An object that has left this stage gets no focusOut.
    if (old && old->stage() == this) {
        FocusEvent out(FocusEvent::FOCUS_OUT);
        out.relatedObject = object;
        old->dispatchEvent(out);
    }
    // A focusOut listener may have moved the focus on already.
    if (object && focus_ == object) {
        FocusEvent in(FocusEvent::FOCUS_IN);
        in.relatedObject = old;
        object->dispatchEvent(in);
    }
    return true;
}

void Stage::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Event e(active ? Event::ACTIVATE : Event::DEACTIVATE);
    EventDispatcher::broadcast(e);
}

InteractiveObject* Stage::hitTarget(double x, double y) {
    PickResult r = pick({x, y});
    return r.target ? r.target : this;
}

void Stage::injectPointer(PointerPhase phase, double x, double y) {
    pointer_ = {x, y};
    // The dragged sprite moves before the hit test, which then sees it in its new place.
    if (phase == PointerPhase::Move) followDrag();
    InteractiveObject* target = hitTarget(x, y);
    std::shared_ptr<const Object> keep = target->weak_from_this().lock();
    switch (phase) {
        case PointerPhase::Down:
            buttonDown_ = true;
            pressed_ = target;
            // The token tells at release whether the pressed object still lives; an equal address
            // alone could belong to a newer object.
            pressedToken_ = target->lifetimeToken();
            dispatchMouse(MouseEvent::MOUSE_DOWN, target);
            // Comes after the event, so focusOnPress() sees whether a listener took the target
            // away.
            focusOnPress(target);
            break;
        case PointerPhase::Move:
            dispatchMouse(MouseEvent::MOUSE_MOVE, target);
            break;
        case PointerPhase::Up: {
            buttonDown_ = false;
            // Settled before mouseUp goes out, since pressed_ is reset first. A press on one
            // object and a release on another give no click.
            bool click = pressed_ == target && !pressedToken_.expired();
            pressed_ = nullptr;
            dispatchMouse(MouseEvent::MOUSE_UP, target);
            // A mouseUp listener that takes the target off the stage cancels the click.
            if (click && target->stage() == this) dispatchMouse(MouseEvent::CLICK, target);
            break;
        }
    }
}

void Stage::injectTouch(PointerPhase phase, int touchId, double x, double y) {
    bool known = std::find(touches_.begin(), touches_.end(), touchId) != touches_.end();
    if (phase == PointerPhase::Down) {
        if (known) {
            // A second Down of the same finger counts as a move, which keeps touches_ free of
            // duplicates.
            phase = PointerPhase::Move;
        } else {
            // Only a finger that lands while no other is down becomes primary. If finger 1 lifts
            // while 2 stays, finger 3 is not primary either.
            if (touches_.empty()) primaryTouch_ = touchId;
            touches_.push_back(touchId);
        }
    } else if (!known) {
        return;  // a finger that never came down
    }
    // Without touch points a finger is only the pointer, and only the first one.
    if (!touchPointMode_) {
        bool first = touchId == primaryTouch_;
        if (phase == PointerPhase::Up) {
            std::erase(touches_, touchId);
            if (first) primaryTouch_ = -1;
        }
        if (first) injectPointer(phase, x, y);
        return;
    }
    // Read now, because an Up resets primaryTouch_ before the pointer event below is sent.
    const bool primary = touchId == primaryTouch_;
    InteractiveObject* target = hitTarget(x, y);
    std::shared_ptr<const Object> keep = target->weak_from_this().lock();
    std::string_view type = phase == PointerPhase::Down   ? TouchEvent::TOUCH_BEGIN
                            : phase == PointerPhase::Move ? TouchEvent::TOUCH_MOVE
                                                          : TouchEvent::TOUCH_END;
    TouchEvent e(type);
    e.touchPointID = touchId;
    e.isPrimaryTouchPoint = primary;
    e.stageX = x;
    e.stageY = y;
    Point local = target->globalToLocal({x, y});
    e.localX = local.x;
    e.localY = local.y;
    if (phase == PointerPhase::Up) {
        std::erase(touches_, touchId);
        if (primary) primaryTouch_ = -1;
    }
    target->dispatchEvent(e);
    // Hit-tests again, so after a touch listener changes the tree the mouse event may reach
    // another object.
    if (primary) injectPointer(phase, x, y);
}

void Stage::injectWheel(double x, double y, int delta) {
    pointer_ = {x, y};
    InteractiveObject* target = hitTarget(x, y);
    std::shared_ptr<const Object> keep = target->weak_from_this().lock();
    dispatchMouse(MouseEvent::MOUSE_WHEEL, target, delta);
}

bool Stage::injectKey(bool down, uint32_t keyCode, uint32_t charCode, bool shiftKey, bool ctrlKey,
                      bool altKey) {
    KeyboardEvent e(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP);
    e.keyCode = keyCode;
    e.charCode = charCode;
    e.shiftKey = shiftKey;
    e.ctrlKey = ctrlKey;
    e.altKey = altKey;
    InteractiveObject* target = focus_ ? focus_ : this;
    return target->dispatchEvent(e);
}

bool Stage::injectText(std::string_view text) {
    if (!focus_) return false;
    TextEvent e(TextEvent::TEXT_INPUT);
    e.text = std::string(text);
    return focus_->dispatchEvent(e);
}

void Stage::injectSoftKeyboard(bool shown, Rectangle area) {
    // Set before the events go out, so their listeners read the keyboard as it is.
    softKeyboardRect_ = shown ? area : Rectangle{};
    // Chosen once: both opening events go to this object even if a listener of the first moves the
    // focus, while relatedObject is read afresh for the second.
    InteractiveObject* target = focus_ ? focus_ : this;
    std::shared_ptr<const Object> keep = target->weak_from_this().lock();
    if (shown) {
        SoftKeyboardEvent activating(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING);
        activating.relatedObject = focus_;
        target->dispatchEvent(activating);
    }
    SoftKeyboardEvent e(shown ? SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE
                              : SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE);
    e.relatedObject = focus_;
    target->dispatchEvent(e);
}

void Stage::advanceFrame() {
    // The clips of this frame are the ones on the stage when it began; a clip
    // that a parent's frame makes starts moving on the next one.
    ticking_.assign(clips_.begin(), clips_.end());
    for (const auto& entry : ticking_) {
        // The tick of an earlier clip may have destroyed or removed this one. The token is tested
        // first, before the pointer is used.
        if (entry.token.expired() || entry.clip->stage() != this) continue;
        entry.clip->tick();
    }
    ticking_.clear();
    // Sent after the clips have moved, so listeners find the new frames' children in place.
    Event e(Event::ENTER_FRAME);
    EventDispatcher::broadcast(e);
}

void Stage::markRendered() {
    dirty_.clear();
    // A new round makes the dirtyMark_ of every object stale at once, without visiting them.
    ++round_;
}

void Stage::noteChange(DisplayObject& object) {
    // Already noted in this round, so its bounds are not worked out again.
    if (object.dirtyMark_ == round_) return;
    // When note() answers false a new round starts: other objects will be noted again at their
    // next change, and this one takes the new number.
    if (!dirty_.note(object, DirtyRegion::visualBounds(object))) ++round_;
    object.dirtyMark_ = round_;
}

void Stage::forget(DisplayObject& object) {
    if (focus_ == &object) focus_ = nullptr;
    if (pressed_ == &object) pressed_ = nullptr;
    if (drag_.sprite == &object) drag_ = {};
}

void Stage::registerClip(MovieClip& clip) {
    clips_.push_back({&clip, clip.lifetimeToken()});
}

void Stage::unregisterClip(MovieClip& clip) {
    // Leaves ticking_ alone, as advanceFrame() may be walking it; the stage() check there skips
    // the clip.
    std::erase_if(clips_, [&clip](const ClipEntry& e) { return e.clip == &clip; });
}

void Stage::beginDrag(Sprite& sprite, bool lockCenter, const std::optional<Rectangle>& bounds) {
    // In the parent's space, like the sprite's own x and y.
    Point at = sprite.parent() ? sprite.parent()->globalToLocal(pointer_) : pointer_;
    drag_.sprite = &sprite;
    drag_.token = sprite.lifetimeToken();
    // With the pointer at x 120 and the sprite at 100 the offset is 20, so a move to 150 puts the
    // sprite at 130.
    drag_.offset = lockCenter ? Point() : at - Point(sprite.x(), sprite.y());
    drag_.bounds = bounds;
    // A centred sprite jumps to the pointer at once; otherwise the offset leaves it where it is
    // until the pointer moves.
    if (lockCenter) followDrag();
}

void Stage::endDrag(Sprite& sprite) {
    // A sprite can end only its own drag, not one that has replaced it.
    if (drag_.sprite == &sprite) drag_ = {};
}

void Stage::followDrag() {
    if (!drag_.sprite || drag_.token.expired() || drag_.sprite->stage() != this) return;
    Sprite& s = *drag_.sprite;
    Point at = (s.parent() ? s.parent()->globalToLocal(pointer_) : pointer_) - drag_.offset;
    if (drag_.bounds) {
        // std::clamp needs its upper limit not below the lower one. With left 50 and width -10 the
        // right edge is 40, so the max() pins x to 50.
        at.x = std::clamp(at.x, drag_.bounds->left(), std::max(drag_.bounds->left(), drag_.bounds->right()));
        at.y = std::clamp(at.y, drag_.bounds->top(), std::max(drag_.bounds->top(), drag_.bounds->bottom()));
    }
    s.setX(at.x);
    s.setY(at.y);
}

void Stage::dispatchMouse(std::string_view type, InteractiveObject* target, int delta) {
    MouseEvent e(type);
    e.stageX = pointer_.x;
    e.stageY = pointer_.y;
    Point local = target->globalToLocal(pointer_);
    e.localX = local.x;
    e.localY = local.y;
    e.delta = delta;
    e.buttonDown = buttonDown_;
    target->dispatchEvent(e);
}

void Stage::focusOnPress(InteractiveObject* target) {
    // A mouseDown listener removed the target, so the focus is cleared instead of going to an
    // ancestor.
    if (target->stage() != this) {
        setFocus(nullptr);
        return;
    }
    // Climbs from the target, so a press on a plain child focuses its nearest ancestor that
    // accepts it.
    for (DisplayObject* o = target; o; o = o->parent()) {
        auto* io = dynamic_cast<InteractiveObject*>(o);
        if (io && io->takesFocusOnPress()) {
            setFocus(io);
            return;
        }
    }
    setFocus(nullptr);
}

}  // namespace rt
