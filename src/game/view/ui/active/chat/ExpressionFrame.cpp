/*
 * Keeps two inputs in step with the panel: a touch on its own skin, which feeds onClick, and a
 * stage-wide press listener, which feeds onStageTouch and decides when to close. show starts both
 * and hide stops both. The parent, the input field and the chat window are held weakly, so each is
 * locked and checked before use.
 */
#include "game/view/ui/active/chat/ExpressionFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

ExpressionFrame::ExpressionFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
                                 std::shared_ptr<rt::DisplayObjectContainer> parent,
                                 std::shared_ptr<rt::TextField> inputTxt)
    : skin_(std::move(skin)), parent_(parent), inputTxt_(inputTxt) {
    stageHalfHeight_ = StageManager::height >> 1;
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ExpressionFrame::onClick));
}

ExpressionFrame::~ExpressionFrame() {
    if (touch_) touch_->stop();
    listenStage(false);
}

bool ExpressionFrame::isShow() const {
    return skin_ && skin_->parent();
}

void ExpressionFrame::listenStage(bool on) {
    // Repeated calls with the same state do nothing, so hide and the destructor can both switch
    // the listener off.
    if (on == listening_) return;
    listening_ = on;
    const auto callback = rt::listener(this, &ExpressionFrame::onStageTouch);
    if (on) {
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN, callback);
    } else {
        EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN, callback);
    }
}

void ExpressionFrame::show(const std::shared_ptr<rt::DisplayObject>& chatFrameSkin) {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    // Only a panel that was off the stage slides the window. With a half height of 400 and a panel
    // 250 high the window goes to y 150. The del before it drops a slide still running from the
    // last close, which would otherwise also be moving y.
    if (!isShow() && chatFrameSkin) {
        chatFrameSkin_ = chatFrameSkin;
        QvTween::del(chatFrameSkin.get());
        QvTween::to(chatFrameSkin, MOVE_TIME, {{"y", stageHalfHeight_ - skin_->height()}});
    }
    touch_->start();
    parent->addChild(skin_);
    listenStage(true);
}

void ExpressionFrame::hide() {
    listenStage(false);
    if (touch_) touch_->stop();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

void ExpressionFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    const size_t at = name.find("expr");
    // Two characters must follow "expr": "expr07" has length 6 and yields "#07", while "expr7" has
    // length 5 and is ignored.
    if (at == std::string::npos || name.size() < at + 6) return;
    auto input = inputTxt_.lock();
    if (!input) return;
    // Appended by the program, so the typing limit does not apply.
    input->setText(input->text() + "#" + name.substr(at + 4, 2));
}

void ExpressionFrame::onStageTouch(const rt::Value& event) {
    auto pressed = event.native<StagePointerEvent>();
    auto target = pressed ? pressed->target : nullptr;
    // The panel stays attached here, so a show that follows finds it shown, skips the slide and
    // only listens again.
    if (target && target->name() == "expressionBtn") {
        // The button's own tap opens the panel again.
        listenStage(false);
        return;
    }
    // Walks up from the pressed part, so a press on anything inside the panel keeps it open; a
    // press without a target falls through and closes it.
    for (const rt::DisplayObject* at = target.get(); at; at = at->parent())
        if (at == skin_.get()) return;
    hide();
    if (auto window = chatFrameSkin_.lock()) {
        QvTween::del(window.get());
        QvTween::to(window, MOVE_TIME, {{"y", stageHalfHeight_}});
    }
}
