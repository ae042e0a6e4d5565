/*
 * Builds a tip panel with a wrapped text and a button, places it at a given point and closes it
 * again when the tips manager reports a hide. show() lays out the rows, starts touch input and
 * hands the panel to TipsManager. A tap on the button hides the tip and opens SweepFrame, and the
 * hide event ends in dispose(), which show() can follow again.
 */
#include "game/view/ui/active/instance/SweepPointTips.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/LanguageConfig.h"
#include "game/data/player/VipData.h"
#include "game/data/table/VipTable.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/sweepFrame/SweepFrame.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"

SweepPointTips::SweepPointTips() {
    buyBtn_ = rt::ClassRegistry::instance().create<rt::DisplayObject>(BUY_CLASS);
    if (buyBtn_) buyBtn_->setName("sweepPointBtn");
}

SweepPointTips::~SweepPointTips() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &SweepPointTips::onHide));
}

void SweepPointTips::show(int x, int y) {
    // Made on the first show and not in the constructor, because shared_from_this() needs a
    // shared_ptr that already owns the object.
    if (!touch_) {
        touch_ = std::make_shared<Touch>(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
        touch_->addEventListener(Touch::CLICK, rt::listener(this, &SweepPointTips::onClick));
    }
    layout();
    // Needs the panelW of the layout just done. On a stage 960 wide a 280 wide panel gets an x of
    // at most 680. The inner max keeps the upper bound from dropping below 0, which std::clamp
    // does not allow.
    setX(std::clamp(x, 0, std::max(0, StageManager::width - panelW)));
    setY(y);
    touch_->start();
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &SweepPointTips::onHide));
    TipsManager::showTips(std::static_pointer_cast<BaseTips>(shared_from_this()));
}

void SweepPointTips::layout() {
    beginRows();
    const int daily = VipTable::allowance(&VipTableVO::sweepPoint, VipData::lv);
    const std::string text =
        LanguageConfig::getMsg(DAILY_MSG) + std::to_string(daily) + "，" + LanguageConfig::getMsg(SHORT_MSG);
    addWrapTxtRow("<FONT SIZE=\"18\" COLOR=\"#FFFFFF\">" + text + "</FONT>", TEXT_WIDTH);
    addLineRow();
    if (buyBtn_) {
        // The row width grows to the button's before finishRows(), and rowY moves past the button,
        // so the panel is measured with it.
        rowW = std::max(rowW, static_cast<int>(buyBtn_->width()));
        buyBtn_->setY(rowY);
        addChild(buyBtn_);
        rowY += static_cast<int>(buyBtn_->height());
    }
    finishRows();
    // Centring reads panelW, so it waits for finishRows(): a 300 wide panel and a 120 wide button
    // give x = 90.
    if (buyBtn_) buyBtn_->setX((panelW - buyBtn_->width()) / 2);
}

void SweepPointTips::onClick(const rt::Value& target) {
    // The tapped object may lie deep inside the button, so the walk climbs its parents until it
    // meets the button or this panel.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != this; at = at->parent()) {
        if (at != buyBtn_.get()) continue;
        TipsManager::hide();
        PopupLayer::show(FrameClass::of<SweepFrame>());
        return;
    }
}

void SweepPointTips::onHide(const rt::Value&) {
    dispose();
}

void SweepPointTips::dispose() {
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &SweepPointTips::onHide));
    if (touch_) touch_->stop();
}
