/*
 * Shows frame 2 while the button is held and frame 1 otherwise, and supplies its click sound and
 * its size. The constructor stops the timeline and listens for stage changes; being added to a
 * stage arms the press handlers, and each press adds a release listener to the stage itself, so
 * lifting outside the button still ends it. Leaving the stage drops all of these, which relies on
 * the stage remembered when the button was added.
 */
#include "engine/ui/TouchBtn.h"

#include "engine/sound/SoundManager.h"
#include "runtime/display/Event.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"

TouchBtn::TouchBtn(std::shared_ptr<const rt::Timeline> timeline) : rt::MovieClip(std::move(timeline)) {
    stop();
    // The parameter has been moved from by now, so the timeline is read back through the base
    // class. An empty label keeps DEFAULT_SOUND.
    if (const std::string& label = this->timeline()->frame(1).label; !label.empty()) sound_ = label;
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::eventListener(this, &TouchBtn::addToStage));
    addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::eventListener(this, &TouchBtn::removFromStage));
    setMouseChildren(false);
}

void TouchBtn::setDisable(bool b) {
    if (b == _disable) return;
    _disable = b;
    if (b) {
        setFilters({DISABLE_CMF});
    } else {
        setFilters({});
    }
}

void TouchBtn::clickPlaySound() {
    if (sound_ == NO_SOUND) return;
    SoundManager::play(sound_, 1, SoundManager::OTHER_CHANNEL, false, true, false);
}

// Null when either level is missing, which sends width and height back to the clip's own size. The
// result is an unowned pointer into the child list, so use it at once and don't store it.
const rt::DisplayObject* TouchBtn::viewPart() const {
    auto outer = getChild<rt::DisplayObjectContainer>("viemMc");
    if (!outer) return nullptr;
    return outer->getChildByName("viemMc").get();
}

double TouchBtn::width() const {
    if (const DisplayObject* view = viewPart()) return view->width();
    return rt::MovieClip::width();
}

double TouchBtn::height() const {
    if (const DisplayObject* view = viewPart()) return view->height();
    return rt::MovieClip::height();
}

void TouchBtn::addToStage(rt::Event&) {
    stage_ = stage();
    // The token is taken together with the pointer, because holdsStage needs both to tell a live
    // stage from one already destroyed.
    stageToken_ = stage_ ? stage_->lifetimeToken() : std::weak_ptr<void>();
    addEventListener(rt::TouchEvent::TOUCH_BEGIN, rt::eventListener(this, &TouchBtn::touchBegin));
    addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::eventListener(this, &TouchBtn::mouseBegin));
    // A button taken away while held comes back up.
    gotoAndStop(1);
}

void TouchBtn::removFromStage(rt::Event&) {
    removeEventListener(rt::TouchEvent::TOUCH_BEGIN, rt::eventListener(this, &TouchBtn::touchBegin));
    removeEventListener(rt::MouseEvent::MOUSE_DOWN, rt::eventListener(this, &TouchBtn::mouseBegin));
    if (holdsStage()) {
        stage_->removeEventListener(rt::TouchEvent::TOUCH_END, rt::eventListener(this, &TouchBtn::touchEnd));
        stage_->removeEventListener(rt::MouseEvent::MOUSE_UP, rt::eventListener(this, &TouchBtn::mouseEnd));
    }
    stage_ = nullptr;
    stageToken_.reset();
}

void TouchBtn::touchBegin(rt::Event& event) {
    auto* touch = event.as<rt::TouchEvent>();
    if (!touch) return;
    // The id of the latest press is the one kept, and touchEnd matches against it; a finger lifted
    // elsewhere on the stage must not raise this button.
    touchPointID = touch->touchPointID;
    gotoAndStop(2);
    if (holdsStage())
        stage_->addEventListener(rt::TouchEvent::TOUCH_END, rt::eventListener(this, &TouchBtn::touchEnd));
}

void TouchBtn::touchEnd(rt::Event& event) {
    auto* touch = event.as<rt::TouchEvent>();
    if (!touch || touch->touchPointID != touchPointID || !holdsStage()) return;
    stage_->removeEventListener(rt::TouchEvent::TOUCH_END, rt::eventListener(this, &TouchBtn::touchEnd));
    gotoAndStop(1);
}

// A mouse press carries no id to remember, so the next mouse release on the stage ends it.
void TouchBtn::mouseBegin(rt::Event&) {
    gotoAndStop(2);
    if (holdsStage())
        stage_->addEventListener(rt::MouseEvent::MOUSE_UP, rt::eventListener(this, &TouchBtn::mouseEnd));
}

void TouchBtn::mouseEnd(rt::Event&) {
    if (!holdsStage()) return;
    stage_->removeEventListener(rt::MouseEvent::MOUSE_UP, rt::eventListener(this, &TouchBtn::mouseEnd));
    gotoAndStop(1);
}
