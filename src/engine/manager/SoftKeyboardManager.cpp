#include "engine/manager/SoftKeyboardManager.h"

#include <cmath>

#include "engine/manager/StageValueTween.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/SoftKeyboardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

void SoftKeyboardManager::start(rt::Stage& stage, std::shared_ptr<rt::DisplayObjectContainer> main,
                                StageValue* main3D) {
    reset();
    stage_ = &stage;
    stageAlive_ = stage.lifetimeToken();
    main_ = std::move(main);
    if (main3D) main3D_ = std::make_shared<StageValueTween>(*main3D);
    stage.addEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING,
                           rt::EventListener::function(&SoftKeyboardManager::onActivating));
    stage.addEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
                           rt::EventListener::function(&SoftKeyboardManager::onDeactivate));
}

std::shared_ptr<rt::TextField> SoftKeyboardManager::focus() {
    return focus_.lock();
}

void SoftKeyboardManager::reset() {
    if (rt::Stage* stage = liveStage()) {
        stage->removeEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING,
                                   rt::EventListener::function(&SoftKeyboardManager::onActivating));
        stage->removeEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
                                   rt::EventListener::function(&SoftKeyboardManager::onDeactivate));
    }
    setChecking(false);
    if (main_) QvTween::del(main_.get());
    if (main3D_) QvTween::del(main3D_.get());
    stage_ = nullptr;
    stageAlive_.reset();
    main_.reset();
    main3D_.reset();
    focus_.reset();
}

rt::Stage* SoftKeyboardManager::liveStage() {
    return stageAlive_.expired() ? nullptr : stage_;
}

void SoftKeyboardManager::onActivating(rt::Event& /*event*/) {
    rt::Stage* stage = liveStage();
    if (!stage) return;
    auto* field = dynamic_cast<rt::TextField*>(stage->focus());
    if (!field) return;
    focus_ = std::dynamic_pointer_cast<rt::TextField>(field->weak_from_this().lock());
    lift(*field);
    setChecking(true);
}

void SoftKeyboardManager::onDeactivate(rt::Event& /*event*/) {
    close();
}

void SoftKeyboardManager::onFrame(rt::Event& /*event*/) {
    rt::Stage* stage = liveStage();
    if (!stage) return;
    rt::InteractiveObject* now = stage->focus();
    if (now == focus_.lock().get()) return;
    if (auto* field = dynamic_cast<rt::TextField*>(now)) {
        focus_ = std::dynamic_pointer_cast<rt::TextField>(field->weak_from_this().lock());
        lift(*field);
    } else {
        close();
    }
}

void SoftKeyboardManager::lift(rt::TextField& field) {
    rt::Stage* stage = liveStage();
    if (!stage || !main_) return;
    // Measured where the field stands now, so a field a running slide has
    // already brought up moves the root no further.
    const double bottom = field.getBounds(nullptr).bottom();
    const int half = static_cast<int>(stage->fullScreenHeight()) >> 1;
    if (bottom <= half) return;
    slideTo(std::trunc(main_->y() - (bottom - half)));
}

void SoftKeyboardManager::close() {
    setChecking(false);
    slideTo(0);
}

void SoftKeyboardManager::slideTo(double y) {
    if (main_) QvTween::to(main_, TWEEN_MS, {{"y", y}});
    if (main3D_) QvTween::to(main3D_, TWEEN_MS, {{"y", y}});
}

void SoftKeyboardManager::setChecking(bool on) {
    rt::Stage* stage = liveStage();
    if (on == checking_) return;
    checking_ = on;
    if (!stage) return;
    const auto listener = rt::EventListener::function(&SoftKeyboardManager::onFrame);
    if (on) {
        stage->addEventListener(rt::Event::ENTER_FRAME, listener);
    } else {
        stage->removeEventListener(rt::Event::ENTER_FRAME, listener);
    }
}
