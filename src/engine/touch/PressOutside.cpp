/*
 * Registers one hub listener that tells presses inside the card from presses elsewhere.
 */
#include "engine/touch/PressOutside.h"

#include "engine/event/EventManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/TouchStageEvent.h"
#include "runtime/display/DisplayObjectContainer.h"

void PressOutside::start(const rt::Object* owner, const rt::DisplayObject* card,
                         std::function<void()> onOutside) {
    if (started()) return;
    listener_ = rt::listener(owner, [card, onOutside = std::move(onOutside)](const rt::Value& event) {
        auto pressed = event.native<StagePointerEvent>();
        // Climbs from the pressed object through its parents. The card is only compared by
        // address, never dereferenced; a payload without a target counts as outside.
        for (const rt::DisplayObject* at = pressed ? pressed->target.get() : nullptr; at; at = at->parent())
            if (at == card) return;
        onOutside();
    });
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN, listener_);
}

void PressOutside::stop() {
    if (!started()) return;
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN, listener_);
    // Emptying the callback makes started() false, so start() can register again.
    listener_ = rt::Callback();
}
