/*
 * Slides a panel's skin between x = -WIDTH and x = 0 and ties events, taps and data to that
 * motion. allShow announces the panel, attaches it and slides it in; hide slides it out, and the
 * end of that tween detaches it and stops what show began. Until setup has given a skin, these
 * calls do nothing.
 */
#include "game/view/ui/fixed/queue/QueueSlidePanel.h"

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/tweenStyle/QvTween.h"

QueueSlidePanel::QueueSlidePanel(std::string showEvent, std::string hideEvent)
    : showEvent_(std::move(showEvent)), hideEvent_(std::move(hideEvent)) {}

QueueSlidePanel::~QueueSlidePanel() {
    if (skin_) QvTween::del(skin_.get());
    if (touch_) touch_->stop();
}

void QueueSlidePanel::setup(std::shared_ptr<rt::DisplayObjectContainer> skin,
                            rt::DisplayObjectContainer& parent) {
    skin_ = std::move(skin);
    parent_ = &parent;
    skin_->setX(-WIDTH);
    touch_ = std::make_shared<Touch>(skin_);
    align();
}

void QueueSlidePanel::align() {
    if (skin_) skin_->setY(StageManager::height >> 1);
}

void QueueSlidePanel::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    listenData(on);
}

void QueueSlidePanel::show() {
    if (!skin_ || isOn()) return;
    listen(true);
    refresh();
    parent_->addChild(skin_);
}

void QueueSlidePanel::allShow(bool fromOut) {
    if (!skin_) return;
    // Without fromOut the slide goes on from wherever setX left the skin, so a dragged panel does
    // not jump back first.
    if (fromOut && skin_->x() != 0) skin_->setX(-WIDTH);
    dispatchEvent(showEvent_, true);
    show();
    QvTween::to(skin_, SLIDE_TIME, {{"x", 0}}, rt::listener(this, &QueueSlidePanel::onInEnd));
}

// Taps count only once the panel is fully in.
void QueueSlidePanel::onInEnd(const rt::Value&) {
    touch_->start();
}

void QueueSlidePanel::hide() {
    if (!skin_) return;
    // A panel that is already off still answers with its hide event, so a listener waiting for it
    // is not left hanging.
    if (!isOn()) {
        dispatchEvent(hideEvent_, true);
        return;
    }
    QvTween::to(skin_, SLIDE_TIME, {{"x", -WIDTH}}, rt::listener(this, &QueueSlidePanel::onOutEnd));
}

void QueueSlidePanel::onOutEnd(const rt::Value&) {
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    listen(false);
    dispatchEvent(hideEvent_, true);
}

void QueueSlidePanel::setX(double v) {
    if (!skin_) return;
    // The drag distance counts from the hidden position and stops at fully in: v = 50 gives x =
    // -101, v = 200 gives 0.
    skin_->setX(v - WIDTH < 0 ? v - WIDTH : 0);
}
