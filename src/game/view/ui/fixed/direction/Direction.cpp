/*
 * Turns touches on the pad into a direction event that repeats on each display frame. A press
 * starts two listeners: announce drives onFrame, which sends the stored direction, and watchStage
 * looks for presses elsewhere. Moves only update the knob and the stored direction; sending is
 * left to the frame. Both listeners run until release or stop ends them, and the end of a touch
 * does not always lead to release.
 */
#include "game/view/ui/fixed/direction/Direction.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/Config.h"
#include "game/data/move/MoveData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "runtime/display/Event.h"
#include "runtime/io/Log.h"

namespace {

// Directions with a part toward the left or the bottom of the screen.
bool towardLeftOrBottom(int dir) {
    // Keypad numbers: 1, 2 and 3 are the bottom row, 4 and 7 the rest of the left column.
    return dir == 1 || dir == 2 || dir == 3 || dir == 4 || dir == 7;
}

}  // namespace

std::string Direction::skinUrl() {
    return Config::ASSET_UI_URL + "direction.skn";
}

Direction::Direction(rt::DisplayObjectContainer& parent) : parent_(&parent) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(CLASS_NAME),
                                                [this](auto loaded) { onSkin(loaded); });
}

Direction::~Direction() {
    skinLoad_.reset();
    if (touch_) touch_->stop();
    announce(false);
    watchStage(false);
}

void Direction::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) {
        rt::log("ui", "the direction pad's skin did not load; the pad stays off the screen");
        return;
    }
    skin_ = std::move(loaded);
    dirMc_ = skin_->getChildByName("dirMc");
    touchMc_ = skin_->getChildByName("touchMc");
    if (!dirMc_ || !touchMc_) {
        rt::log("ui", "the direction pad's skin has no dirMc or touchMc; the pad stays off the screen");
        // Dropping the skin leaves the object as if nothing had loaded: touch_ stays null, so
        // start and stop skip the parts they would need.
        skin_.reset();
        return;
    }
    home_ = {dirMc_->x(), dirMc_->y()};
    if (auto knob = std::dynamic_pointer_cast<rt::InteractiveObject>(dirMc_)) knob->setMouseEnabled(false);
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(dirMc_))
        box->setMouseChildren(false);
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(touchMc_))
        box->setMouseChildren(false);
    touch_ = std::make_shared<Touch>(touchMc_);
    // Every move counts, from the first pixel.
    touch_->moveStart = 0;
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &Direction::onBegin));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &Direction::onMove));
    touch_->addEventListener(Touch::END, rt::listener(this, &Direction::onEnd));
    touch_->start();
    // Index 0 puts the pad beneath the parent's other children.
    parent_->addChildAt(skin_, 0);
    align();
}

void Direction::start() {
    if (touch_) touch_->start();
}

void Direction::stop() {
    if (touch_) {
        touch_->stop();
        // A tween still bringing the knob back would go on moving it, so it is ended before the
        // knob is set to its rest place at once.
        QvTween::del(dirMc_);
        dirMc_->setX(home_.x);
        dirMc_->setY(home_.y);
    }
    // Sent even when no pad is loaded or held, so listeners are told to stand in every case.
    EventManager::dispatchEvent(CENTER_ACTION, rt::Value::null());
    announce(false);
    watchStage(false);
}

void Direction::align() {
    if (!skin_) return;
    skin_->setX(0);
    skin_->setY(StageManager::height);
}

void Direction::onBegin(const rt::Value&) {
    QvTween::del(dirMc_);
    dirMc_->setAlpha(1);
    announce(true);
    watchStage(true);
}

void Direction::onMove(const rt::Value&) {
    // The touch point becomes an offset in the touch area's own coordinates. An offset of (200, 0)
    // is halved to (100, 0); its length 100 exceeds 80, so it is scaled by 0.8 to (80, 0). Both
    // parts shrink by the same factor, which keeps the angle and so the direction.
    rt::Point at = touchMc_->globalToLocal({double(Touch::absStageX), double(Touch::absStageY)});
    double x = at.x / 2;
    double y = at.y / 2;
    const double length = std::hypot(x, y);
    if (length > KNOB_RADIUS) {
        x *= KNOB_RADIUS / length;
        y *= KNOB_RADIUS / length;
    }
    p_ = {x, y};
    dirMc_->setX(home_.x + x);
    dirMc_->setY(home_.y + y);
    dir_ = MoveData::toDir(x, y);
}

// Decides from the last knob offset and the last touch position whether the lift ends the hold.
// With a scale of 1 and a stage height of 640, a lift below y 630 counts as the bottom edge.
// Returning early leaves both listeners on.
void Direction::onEnd(const rt::Value&) {
    const int d = MoveData::toDir(p_.x, p_.y);
    const double rootScale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleY() : 1;
    const bool offTheEdge =
        Touch::absStageX < EDGE || Touch::absStageY > rootScale * (StageManager::height - EDGE);
    // The thumb slid off the glass while steering that way: keep walking.
    if (towardLeftOrBottom(d) && offTheEdge) return;
    release();
}

// A press on the pad itself is left to onBegin. A press anywhere else ends the hold, which is how
// a walk kept on past the edge stops.
void Direction::onStagePress(const rt::Value& event) {
    auto pointer = event.native<StagePointerEvent>();
    if (pointer && pointer->target.get() == touchMc_.get()) return;
    release();
}

// The null is sent once here because onFrame goes quiet with announce(false) and would not report
// the stop.
void Direction::release() {
    QvTween::to(dirMc_, KNOB_BACK_MS, {{"x", home_.x}, {"y", home_.y}});
    EventManager::dispatchEvent(CENTER_ACTION, rt::Value::null());
    announce(false);
    watchStage(false);
}

void Direction::onFrame(const rt::Value&) {
    // Direction 0, the state before the first move, is sent as null.
    EventManager::dispatchEvent(CENTER_ACTION, dir_ ? rt::Value(dir_) : rt::Value::null());
}

void Direction::announce(bool on) {
    // Keeps the frame listener single, however often a press arrives during a hold.
    if (on == announcing_) return;
    announcing_ = on;
    if (on) {
        EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Direction::onFrame));
    } else {
        EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Direction::onFrame));
    }
}

void Direction::watchStage(bool on) {
    if (on == watching_) return;
    watching_ = on;
    if (on) {
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                       rt::listener(this, &Direction::onStagePress));
    } else {
        EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                          rt::listener(this, &Direction::onStagePress));
    }
}
