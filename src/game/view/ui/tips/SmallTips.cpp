/*
 * Shows a short HTML text in a frame that fits itself round it, until the next press on the stage.
 * init() has to run first, as it makes the one frame and text field that show() refills each time.
 * The press handler takes the frame off the layer and then sends SMALL_TIPS_HIDE to whoever opened
 * the tip.
 */
#include "game/view/ui/tips/SmallTips.h"

#include "engine/event/EventManager.h"
#include "engine/touch/TouchStageEvent.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/tips/BaseTips.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

void SmallTips::init(const std::shared_ptr<rt::Sprite>& tipsLayer) {
    tipsLayer_ = tipsLayer;
    auto frame = std::dynamic_pointer_cast<rt::Sprite>(PublicAsset::tipsOutMc());
    frame_ = frame ? frame : std::make_shared<rt::Sprite>();
    frame_->setMouseEnabled(false);
    frame_->setMouseChildren(false);
    auto corner = frame_->getChildByName("mc1");
    // Without the corner piece the corner size handed to the nine-piece layout is 0.
    corner_ = corner ? static_cast<int>(corner->width()) : 0;

    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::txtMc());
    txt_ = box ? box->getChild<rt::TextField>("txt") : nullptr;
    if (txt_) {
        box->setMouseEnabled(false);
        // The field leaves its skin box because it is to live in the frame, added below.
        box->removeChild(txt_.get());
    } else {
        txt_ = std::make_shared<rt::TextField>();
    }
    txt_->setMouseEnabled(false);
    txt_->setFilters({UiConfig::TXT_SHADOW});
    txt_->setX(8);
    txt_->setY(6);
    txt_->setMultiline(true);
    txt_->setAutoSize(rt::TextFieldAutoSize::Left);
    frame_->addChild(txt_);
}

void SmallTips::show(std::string_view htmlText, double x, double y) {
    if (!frame_) return;
    txt_->setHtmlText(htmlText);
    UiConfig::setTextFont(*txt_);
    // Unwrapped first, so that the automatic size is the text's one line.
    txt_->setWidth(TXT_MIN_WIDTH);
    txt_->setHeight(TXT_MIN_HEIGHT);
    txt_->setWordWrap(false);
    if (txt_->width() > TXT_MAX_WIDTH) {
        // Wrapping first: an unwrapped automatic size would take the width
        // back to the line's.
        txt_->setWordWrap(true);
        txt_->setWidth(TXT_MAX_WIDTH);
    }
    frame_->setX(x);
    frame_->setY(y);
    // The extra 16 and 12 are twice the text's offset of 8 and 6, which leaves equal margins on
    // opposite sides.
    BaseTips::sizeNinePieces(*frame_, corner_, static_cast<int>(txt_->width()) + 16,
                             static_cast<int>(txt_->height()) + 12);
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                   rt::listener(&SmallTips::onTouchBegin));
    // The layer is held weakly, so this class does not keep it alive; once it is gone the frame is
    // not shown.
    if (auto layer = tipsLayer_.lock()) layer->addChild(frame_);
}

void SmallTips::onTouchBegin(const rt::Value&) {
    // The listener goes before the event is sent, so a tip opened in response keeps the listener
    // it registers.
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(&SmallTips::onTouchBegin));
    if (auto* parent = frame_ ? frame_->parent() : nullptr) parent->removeChild(frame_.get());
    EventManager::dispatchEvent(SMALL_TIPS_HIDE, true);
}

void SmallTips::reset() {
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(&SmallTips::onTouchBegin));
    tipsLayer_.reset();
    frame_.reset();
    txt_.reset();
    corner_ = 0;
}
