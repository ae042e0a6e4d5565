/*
 * Lays a text out in a framed box, lets it rise into place and takes it off the display after a
 * stay. Moves go through QvTween, and the end of a move arms the run loop timer for the stay. A
 * new toast pushes the older ones, which restarts both for them. The timer and the fourth push
 * both end in remove, which resets the toast for its next use.
 */
#include "engine/ui/message/SkinMessage.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Conversions.h"

namespace {

// Integer half as the toast's arithmetic takes it: (a - b) >> 1.
int32_t half(double difference) {
    // The shift rounds down where a division by two would round towards zero: 5 gives 2, but -3
    // gives -2.
    return rt::numberToInt32(difference) >> 1;
}

}  // namespace

rt::TextFormat SkinMessage::textFormat() {
    rt::TextFormat format;
    format.bold = true;
    format.font = "STHeitiSC-Medium";
    format.size = 24;
    format.color = 16762368;
    format.letterSpacing = 2;
    return format;
}

rt::DropShadowFilter SkinMessage::shadow() {
    rt::DropShadowFilter filter;
    filter.distance = 0;
    filter.angle = 0;
    filter.color = 0x000000;
    filter.alpha = 1;
    filter.blurX = 2;
    filter.blurY = 2;
    filter.strength = 8;
    filter.quality = 1;
    return filter;
}

void SkinMessage::styleText(rt::TextField& field, double width) {
    field.setDefaultTextFormat(textFormat());
    field.setAutoSize(rt::TextFieldAutoSize::Left);
    field.setSelectable(false);
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setWidth(width);
    field.setMouseEnabled(false);
    field.setFilters({shadow()});
}

SkinMessage::SkinMessage(std::shared_ptr<rt::DisplayObject> skin) {
    setMouseEnabled(false);
    setMouseChildren(false);
    skin_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!skin_) skin_ = std::make_shared<rt::Sprite>();
    addChild(skin_);
    // Measured once, before any stretching. sizeSkin moves mc1 but does not resize it, so the size
    // holds for every later text; without mc1 both stay 0.
    if (auto corner = skin_->getChildByName("mc1")) {
        cornerWidth_ = corner->width();
        cornerHeight_ = corner->height();
    }
    txt_ = std::make_shared<rt::TextField>();
    styleText(*txt_, P_WIDTH - 2 * OUT_FRAME_DISTANCE_X);
    skin_->addChild(txt_);
}

SkinMessage::~SkinMessage() {
    cancelHide();
}

void SkinMessage::show(std::string_view text, List& stageList, rt::DisplayObjectContainer& parent) {
    layout(text);
    parent.addChild(self());
    setX(half(StageManager::width - P_WIDTH));
    const double centred = half(StageManager::height - height());
    setY(centred);
    moveTo(centred - height());

    // The list may lose a toast while it is walked: one pushed for the
    // fourth time leaves at once, and Message drops it from the list.
    if (!stageList.empty()) {
        double t = centred - height();
        int32_t hold = 1500;
        const List older = stageList;
        for (auto it = older.rbegin(); it != older.rend(); ++it) {
            // With toasts 35 high and the new one rising to y 247, the older ones go to 212, 177
            // and 142.
            t -= (*it)->height();
            (*it)->push(t, hold);
            hold -= 500;
        }
    }
    stageList.push_back(self());
}

std::shared_ptr<SkinMessage> SkinMessage::self() {
    return std::static_pointer_cast<SkinMessage>(shared_from_this());
}

void SkinMessage::layout(std::string_view text) {
    txt_->setHtmlText(text);
    txt_->setHeight(txt_->textHeight() + HEIGHT_ADD);
    // A text 24 high gives a field of 28 and a box of 42; a text 10 high would give 28, so the
    // minimum of 35 applies.
    const double h = std::max<double>(txt_->height() + 2 * OUT_FRAME_DISTANCE_Y, MIN_P_HEIGH);
    sizeSkin(P_WIDTH, h);
    txt_->setX(half(P_WIDTH - txt_->textWidth()));
    txt_->setY(half(h - txt_->textHeight()));
}

void SkinMessage::sizeSkin(double w, double h) {
    const double middleWidth = std::max(0.0, w - 2 * cornerWidth_);
    const double middleHeight = std::max(0.0, h - 2 * cornerHeight_);
    auto part = [this](int n) { return skin_->getChildByName("mc" + std::to_string(n)); };
    for (int n : {2, 5, 8}) {
        if (auto p = part(n)) p->setWidth(middleWidth);
    }
    for (int n : {3, 6, 9}) {
        if (auto p = part(n)) p->setX(w - cornerWidth_);
    }
    for (int n : {4, 5, 6}) {
        if (auto p = part(n)) p->setHeight(middleHeight);
    }
    for (int n : {1, 2, 3}) {
        if (auto p = part(n)) p->setY(h - cornerHeight_);
    }
}

void SkinMessage::push(double t, int32_t hold) {
    if (++count >= 4) return remove();
    // The old timer could otherwise remove the toast before its new stay is over. moveTo replaces
    // a running tween without its callback, so only the end of the new move arms the timer, with
    // the new hold.
    cancelHide();
    hideTime = hold;
    moveTo(t);
}

void SkinMessage::moveTo(double y) {
    QvTween::to(shared_from_this(), TIME, {{"y", y}}, rt::listener(this, &SkinMessage::onMoveEnd));
}

void SkinMessage::onMoveEnd(const rt::Value&) {
    armHide();
}

void SkinMessage::armHide() {
    cancelHide();
    hideTimer_ = rt::RunLoop::instance().schedule(hideTime, rt::listener(this, &SkinMessage::onHideTime));
}

void SkinMessage::cancelHide() {
    if (hideTimer_ == 0) return;
    rt::RunLoop::instance().cancel(hideTimer_);
    hideTimer_ = 0;
}

void SkinMessage::onHideTime() {
    // The timer has fired, so its id is forgotten before remove could cancel it.
    hideTimer_ = 0;
    remove();
}

void SkinMessage::remove() {
    cancelHide();
    // A tween left running would still call onMoveEnd and arm a timer for a toast already gone.
    QvTween::del(this);
    count = 0;
    hideTime = HIDE_TIME;
    // Without a parent nothing is dispatched, so a second call does not announce the same
    // departure twice.
    if (auto* holder = parent()) {
        // Held through the dispatch: the parent and the list may both let go.
        auto keep = self();
        holder->removeChild(this);
        EventManager::dispatchEvent(DISPOSE, rt::Value(keep));
    }
}
