/*
 * Shows one text as a toast whose whole course follows a frame counter. show places the field,
 * resets counter and alpha and listens to the hub's frame event; onEnterFrame then moves and fades
 * it until the last frame, where it stops listening and leaves its parent.
 */
#include "engine/ui/message/TxtMessage.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/ui/message/SkinMessage.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"

TxtMessage::TxtMessage() {
    SkinMessage::styleText(*this, P_WIDTH);
}

TxtMessage::~TxtMessage() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TxtMessage::onEnterFrame));
}

void TxtMessage::show(std::string_view text, rt::DisplayObjectContainer& parent) {
    setHtmlText(text);
    setHeight(textHeight() + HEIGHT_ADD);
    parent.addChild(std::static_pointer_cast<TxtMessage>(shared_from_this()));
    frame_ = 0;
    setAlpha(0);
    // The platform stage, not the logical one: this toast predates scaling.
    double stageWidth = StageManager::width, stageHeight = StageManager::height;
    // The field is already a child of parent here, so its own stage() can stand in when
    // StageManager has none; failing both, the logical size is used.
    if (const rt::Stage* s = StageManager::stage ? StageManager::stage.get() : stage()) {
        stageWidth = s->stageWidth();
        stageHeight = s->stageHeight();
    }
    setX(stageWidth / 2 - width() / 2);
    setY(stageHeight / 3 - height() / 2);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TxtMessage::onEnterFrame));
}

void TxtMessage::onEnterFrame(const rt::Value&) {
    ++frame_;
    // Five steps of 0.2 bring alpha from 0 to 1, and nine of SPEED lift the text by 18. Frames 10
    // to 49 match no branch, so it rests.
    if (frame_ <= 5) {
        setAlpha(alpha() + 0.2);
        setY(y() - SPEED);
    } else if (frame_ <= 9) {
        setY(y() - SPEED);
    } else if (frame_ >= 50 && frame_ < LAST_FRAME) {
        // Fades only to 0.8 before it goes.
        setY(y() - SPEED);
        setAlpha(alpha() - 0.01);
    } else if (frame_ >= LAST_FRAME) {
        EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                          rt::listener(this, &TxtMessage::onEnterFrame));
        if (auto* holder = parent()) holder->removeChild(this);
    }
}
