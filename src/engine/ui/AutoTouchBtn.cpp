/*
 * Darkens a button while it is pressed and greys it while it is disabled, by rebuilding its filter
 * list from two flags. Being added to the stage arms the press listeners; a press sets the dark
 * flag and listens on the stage for the release, which clears the flag again. Touch and mouse have
 * separate handlers but share that one flag.
 */
#include "engine/ui/AutoTouchBtn.h"

#include <vector>

#include "runtime/display/Event.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"

AutoTouchBtn::AutoTouchBtn(std::shared_ptr<const rt::Timeline> timeline)
    : rt::MovieClip(std::move(timeline)) {
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::eventListener(this, &AutoTouchBtn::addToStage));
    addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::eventListener(this, &AutoTouchBtn::removFromStage));
    setMouseChildren(false);
}

void AutoTouchBtn::setDisable(bool b) {
    if (b == _disable) return;
    if (b) {
        setFilters(DISABLE_CMF);
    } else {
        delFilters(DISABLE_CMF);
    }
}

// The filter is compared by value and serves only as a key to a flag; one that equals neither
// constant changes no flag and merely rebuilds the list.
void AutoTouchBtn::setFilters(const rt::ColorMatrixFilter& filter) {
    if (filter == DARK_CMF) isDarkCmf_ = true;
    if (filter == DISABLE_CMF) _disable = true;
    applyFlags();
}

void AutoTouchBtn::delFilters(const rt::ColorMatrixFilter& filter) {
    if (filter == DARK_CMF) isDarkCmf_ = false;
    if (filter == DISABLE_CMF) _disable = false;
    applyFlags();
}

// Rebuilding the whole list lets one flag change without losing the other's filter: a held button
// that gets disabled has darken and grey, and its release leaves grey alone.
void AutoTouchBtn::applyFlags() {
    std::vector<rt::BitmapFilter> list;
    if (isDarkCmf_) list.emplace_back(DARK_CMF);
    if (_disable) list.emplace_back(DISABLE_CMF);
    // The qualified name picks the display object's list version rather than the flag overload of
    // this class.
    rt::DisplayObject::setFilters(std::move(list));
}

void AutoTouchBtn::addToStage(rt::Event&) {
    stage_ = stage();
    stageToken_ = stage_ ? stage_->lifetimeToken() : std::weak_ptr<void>();
    addEventListener(rt::TouchEvent::TOUCH_BEGIN, rt::eventListener(this, &AutoTouchBtn::touchBegin));
    addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::eventListener(this, &AutoTouchBtn::mouseBegin));
    if (!_disable) rt::DisplayObject::setFilters({});
}

// Undoes both the press listeners and any release listener still waiting on the stage, so that a
// button removed while held is not called by that stage later.
void AutoTouchBtn::removFromStage(rt::Event&) {
    removeEventListener(rt::TouchEvent::TOUCH_BEGIN, rt::eventListener(this, &AutoTouchBtn::touchBegin));
    removeEventListener(rt::MouseEvent::MOUSE_DOWN, rt::eventListener(this, &AutoTouchBtn::mouseBegin));
    // The stage pointer is raw, so its token is checked before every use; once the stage is gone
    // there is nothing to unregister from.
    if (holdsStage()) {
        stage_->removeEventListener(rt::TouchEvent::TOUCH_END,
                                    rt::eventListener(this, &AutoTouchBtn::touchEnd));
        stage_->removeEventListener(rt::MouseEvent::MOUSE_UP,
                                    rt::eventListener(this, &AutoTouchBtn::mouseEnd));
    }
    stage_ = nullptr;
    stageToken_.reset();
}

void AutoTouchBtn::touchBegin(rt::Event& event) {
    auto* touch = event.as<rt::TouchEvent>();
    if (!touch) return;
    touchPointID = touch->touchPointID;
    setFilters(DARK_CMF);
    if (holdsStage())
        stage_->addEventListener(rt::TouchEvent::TOUCH_END, rt::eventListener(this, &AutoTouchBtn::touchEnd));
}

void AutoTouchBtn::touchEnd(rt::Event& event) {
    auto* touch = event.as<rt::TouchEvent>();
    // Releases of other fingers arrive here too, since the listener sits on the stage. After a
    // press with id 3, a release with id 5 leaves the button dark and still listening.
    if (!touch || touch->touchPointID != touchPointID || !holdsStage()) return;
    stage_->removeEventListener(rt::TouchEvent::TOUCH_END, rt::eventListener(this, &AutoTouchBtn::touchEnd));
    delFilters(DARK_CMF);
}

void AutoTouchBtn::mouseBegin(rt::Event&) {
    setFilters(DARK_CMF);
    if (holdsStage())
        stage_->addEventListener(rt::MouseEvent::MOUSE_UP, rt::eventListener(this, &AutoTouchBtn::mouseEnd));
}

void AutoTouchBtn::mouseEnd(rt::Event&) {
    if (!holdsStage()) return;
    stage_->removeEventListener(rt::MouseEvent::MOUSE_UP, rt::eventListener(this, &AutoTouchBtn::mouseEnd));
    delFilters(DARK_CMF);
}
