/*
 * Shows the script's steps as white text centred on a black screen that covers the stage. show
 * draws the current step through align and starts listening for taps; a tap moves to the next step
 * or, after the last, calls hide. align is both the layout and the text update, so a stage resize
 * and a new step take the same path.
 */
#include "game/view/ui/taskEvent/Dialogue.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/TouchStageEvent.h"
#include "game/data/DecodeString.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double FIELD_HEIGHT = 300;
constexpr double FONT_SIZE = 24;
constexpr uint32_t WHITE = 0xFFFFFF;

}  // namespace

Dialogue::Dialogue() {
    parent = TaskEventMain::SPR;
    sprite_ = std::make_shared<rt::Sprite>();
    sprite_->setMouseChildren(false);
    txt_ = std::make_shared<rt::TextField>();
    // The field sizes itself to its text, which the centring in align relies on.
    txt_->setAutoSize(rt::TextFieldAutoSize::Left);
    txt_->setHeight(FIELD_HEIGHT);
    txt_->setMouseEnabled(false);
    rt::TextFormat format;
    format.font = "STXihei";
    format.size = FONT_SIZE;
    format.color = WHITE;
    txt_->setDefaultTextFormat(format);
    sprite_->addChild(txt_);
}

void Dialogue::show() {
    align();
    if (parent) parent->addChild(sprite_);
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                   rt::listener(this, &Dialogue::onTouchEnd));
}

void Dialogue::align() {
    if (!pool) return;
    // Set before the position is worked out, because width and height follow from the text.
    txt_->setHtmlText(DecodeString::decode(stepXml().text()));
    auto& g = sprite_->graphics();
    g.clear();
    g.beginFill(0, 1);
    g.drawRect(0, 0, StageManager::width, StageManager::height);
    g.endFill();
    // Whole pixels are used: a stage 1000 wide and a text 301 wide give 500 - 150 = 350.
    txt_->setX((StageManager::width >> 1) - (static_cast<int>(txt_->width()) >> 1));
    txt_->setY((StageManager::height >> 1) - (static_cast<int>(txt_->height()) >> 1));
}

void Dialogue::onTouchEnd(const rt::Value&) {
    // Taps are ignored while the loading sign is up, so no step is passed unseen behind it.
    if (SmallLoading::isShow()) return;
    ++step;
    if (step < len()) {
        align();
        return;
    }
    hide();
}

void Dialogue::hide() {
    if (!pool) return;
    if (sprite_->parent()) sprite_->parent()->removeChild(sprite_.get());
    // Removed with the sprite, or later taps on the stage would go on advancing step.
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                      rt::listener(this, &Dialogue::onTouchEnd));
    BaseTaskEvent::hide();
}
