/*
 * Shows the help panel over a dimmed backdrop and turns taps on its two buttons into a close
 * request. show() starts the touch handling and adds both layers to the parent; hide() stops it
 * and detaches them. A button tap only dispatches CLOSE_HELPINFO_MC, so the panel stays up until
 * hide() is called. The parent is held weakly, and show() does nothing once it is gone.
 */
#include "game/view/ui/active/exchange/ExchangeHelpInfo.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/skin/ClassRegistry.h"

ExchangeHelpInfo::ExchangeHelpInfo(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(
        "asset.ui.active.exchangeMc.HelpInfoMc");
    if (!skin_) return;
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ExchangeHelpInfo::onClick));
}

ExchangeHelpInfo::~ExchangeHelpInfo() {
    if (touch_) touch_->stop();
}

bool ExchangeHelpInfo::isShowing() const {
    return skin_ && skin_->parent();
}

void ExchangeHelpInfo::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    touch_->start();
    // A second show() while the panel is up stops here, so no second backdrop is stacked on the
    // first.
    if (skin_->parent()) return;
    // The window is centred, so the backdrop starts half a stage up and left.
    const double w = StageManager::width, h = StageManager::height;
    backdrop_ = std::make_shared<rt::Shape>();
    backdrop_->graphics().beginFill(0x000000, 0.4);
    // One unit of margin on each side: an 800 by 600 stage gives a rectangle from -401, -301 sized
    // 802 by 602.
    backdrop_->graphics().drawRect(-1 - w / 2, -1 - h / 2, w + 2, h + 2);
    backdrop_->graphics().endFill();
    // Added before the skin so that it lies beneath the panel.
    parent->addChild(backdrop_);
    parent->addChild(skin_);
}

void ExchangeHelpInfo::hide() {
    if (touch_) touch_->stop();
    SkillText::detach(backdrop_);
    SkillText::detach(skin_);
}

void ExchangeHelpInfo::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (object && (object->name() == "helpCloseBtn" || object->name() == "helpTrueBtn"))
        EventManager::dispatchEvent(CLOSE_HELPINFO_MC, false);
}
