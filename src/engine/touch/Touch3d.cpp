/*
 * Passes touches heard on the 3D root on to the hub and builds each sprite's gestures from them. A
 * press on the sprite records its touch id and registers for the hub's events, and moves and
 * releases with another id are ignored. Moves only store the position and target, which the hub's
 * frame event then tests for a drag, so several moves in one frame cost one test. The release
 * reports the outcome and drops the hub registrations.
 */
#include "engine/touch/Touch3d.h"

#include "engine/event/EventManager.h"
#include "engine/gpu/InteractiveEvent.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/system/StageManager.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"

namespace {

const std::string& nameOf(const std::shared_ptr<DisplayObject3D>& sprite) {
    static const std::string none;
    return sprite ? sprite->name : none;
}

}  // namespace

// --- Root side ---

void Touch3d::init(const std::shared_ptr<Sprite3D>& root) {
    // The old root is let go first, so only the current one feeds the hub.
    if (auto old = root_.lock()) listenRoot(*old, false);
    root_ = root;
    if (root) listenRoot(*root, true);
    if (StageManager::stage) StageManager::stage->setTouchPointMode(true);
    absStageX = absStageY = 0;
    onlyClick.reset();
}

void Touch3d::listenRoot(Sprite3D& root, bool on) {
    auto each = [&](std::string_view type, void (*handler)(const rt::Value&)) {
        if (on) {
            root.addEventListener(type, rt::listener(handler));
        } else {
            root.removeEventListener(type, rt::listener(handler));
        }
    };
    each(InteractiveEvent::TOUCH_BEGIN, &Touch3d::onRootBegin);
    each(InteractiveEvent::TOUCH_MOVE, &Touch3d::onRootMove);
    each(InteractiveEvent::TOUCH_END, &Touch3d::onRootEnd);
}

namespace {

void forward(std::string_view type, const rt::Value& payload) {
    auto event = payload.native<InteractiveEvent>();
    if (!event) return;
    // Stored before the dispatch, because onEnd takes the release position from these fields and
    // not from its event.
    Touch3d::absStageX = event->stageX;
    Touch3d::absStageY = event->stageY;
    EventManager::dispatchEvent(type, payload);
}

}  // namespace

void Touch3d::onRootBegin(const rt::Value& payload) {
    forward(STAGE_TOUCH_BEGIN, payload);
}
void Touch3d::onRootMove(const rt::Value& payload) {
    forward(STAGE_TOUCH_MOVE, payload);
}
void Touch3d::onRootEnd(const rt::Value& payload) {
    forward(STAGE_TOUCH_END, payload);
}

// --- Per sprite ---

Touch3d::Touch3d(DisplayObject3D* sprite)
    : sprite_(sprite), spriteToken_(sprite ? sprite->lifetimeToken() : std::weak_ptr<void>()) {}

Touch3d::~Touch3d() {
    stop();
}

void Touch3d::start() {
    // The token guards the raw sprite_ pointer; it counts as expired for a null sprite as well as
    // for a destroyed one.
    if (spriteToken_.expired()) return;
    sprite_->addEventListener(InteractiveEvent::TOUCH_BEGIN, rt::listener(this, &Touch3d::onBegin));
}

void Touch3d::stop() {
    if (!spriteToken_.expired()) {
        sprite_->removeEventListener(InteractiveEvent::TOUCH_BEGIN, rt::listener(this, &Touch3d::onBegin));
    }
    // Hub registrations outlive the sprite, so they are dropped outside the check above.
    EventManager::removeEventListener(STAGE_TOUCH_END, rt::listener(this, &Touch3d::onEnd));
    listenMoves(false);
    // Left set, it would make onBegin take the next press for a second finger on a running drag:
    // MOVE_BEGIN would be reported and the move listeners never registered.
    isMove = false;
}

void Touch3d::listenMoves(bool on) {
    if (on) {
        // The two belong together: onMove records where the finger is and onEnterFrame acts on it.
        EventManager::addEventListener(STAGE_TOUCH_MOVE, rt::listener(this, &Touch3d::onMove));
        EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Touch3d::onEnterFrame));
    } else {
        EventManager::removeEventListener(STAGE_TOUCH_MOVE, rt::listener(this, &Touch3d::onMove));
        EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Touch3d::onEnterFrame));
    }
}

void Touch3d::onBegin(const rt::Value& value) {
    auto event = value.native<InteractiveEvent>();
    if (!event) return;
    localOnlyClick = onlyClick;
    if (needDouble) {
        const uint32_t now = clock();
        // A record that isn't stale is kept, so that this press can complete the double tap begun
        // by the earlier one.
        if (isDoubleRecordStale(now)) {
            downTime = now;
            isDouble = false;
            fStartX = event->stageX;
            fStartY = event->stageY;
            fBeginTarget = event->target;
        }
    }
    target = beginTarget = event->target;
    // The newest finger takes the gesture over. If touch 1 presses and then touch 2, the id
    // becomes 2: moves and the release of touch 1 are skipped, and the release of touch 2 ends the
    // gesture.
    touchPointID = event->touchPointID;
    // The start moves along with the finger, so later distances are measured from the newest
    // press.
    startX = stageX = event->stageX;
    startY = stageY = event->stageY;
    EventManager::addEventListener(STAGE_TOUCH_END, rt::listener(this, &Touch3d::onEnd));
    if (needMove && !isFiltered()) {
        if (isMove) {
            // A second finger on a sprite being dragged carries the drag on.
            dispatchEvent(MOVE_BEGIN, payload(target));
        } else {
            listenMoves(true);
        }
    }
    // Reported after the registrations, so stop() called from a BEGIN listener isn't undone by
    // them.
    if (needBegin && !isFiltered()) dispatchEvent(BEGIN, payload(beginTarget));
}

void Touch3d::onMove(const rt::Value& value) {
    auto event = value.native<InteractiveEvent>();
    if (!event || event->touchPointID != touchPointID) return;
    stageX = event->stageX;
    stageY = event->stageY;
    target = event->target;
}

void Touch3d::onEnterFrame(const rt::Value&) {
    // Runs on each frame while moves are registered, even if none came since the last one; it then
    // tests the stored position again.
    testDrag(payload(target));
}

void Touch3d::onEnd(const rt::Value& value) {
    auto event = value.native<InteractiveEvent>();
    if (!event || event->touchPointID != touchPointID) return;
    stageX = absStageX;
    stageY = absStageY;
    const rt::Value releaseTarget = payload(event->target);

    // The order matters: a release accepted as the second tap reports DOUBLE_CLICK and no CLICK.
    if (needDouble) {
        if (isDoubleTap(clock())) {
            downTime = 0;
            dispatchEvent(DOUBLE_CLICK, payload(fBeginTarget));
        } else if (isWithinClick()) {
            // Set even when the filter or needClick holds the click back, so the next tap can
            // still complete a double tap.
            isDouble = true;
            if (needClick && passesFilter(nameOf(beginTarget))) dispatchEvent(CLICK, payload(beginTarget));
        }
    } else if (needClick && passesFilter(nameOf(beginTarget)) && isWithinClick()) {
        dispatchEvent(CLICK, payload(beginTarget));
    }
    if (isMove && !isFiltered()) {
        isMove = false;
        dispatchEvent(MOVE_END, releaseTarget);
    }
    if (needEnd && !isFiltered()) dispatchEvent(END, releaseTarget);
    // Only the hub side is dropped. The sprite's own TOUCH_BEGIN listener stays until stop(), so
    // the next press opens a new gesture.
    EventManager::removeEventListener(STAGE_TOUCH_END, rt::listener(this, &Touch3d::onEnd));
    listenMoves(false);
}
