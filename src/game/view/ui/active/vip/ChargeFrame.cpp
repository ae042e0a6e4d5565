/*
 * Shows first-recharge prizes in fixed slots and turns taps on them into a prize tip or a move to
 * payment. The constructor binds the slots and one recogniser to the skin; show() attaches the
 * skin to the parent, starts the taps and fills the slots, and hide() detaches it and stops the
 * taps. The icons and chargeItems lists share the slot index, which is how a tapped icon is
 * matched to its prize.
 */
#include "game/view/ui/active/vip/ChargeFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/platform/PlatformManager.h"
#include "engine/touch/Touch.h"
#include "game/data/player/ChargeData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/task/PrizeIcon.h"
#include "game/view/ui/active/vip/RechargeFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "runtime/skin/ClassRegistry.h"

ChargeFrame::ChargeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin) return;
    skin->setName("firstPayMc");
    for (int i = 0; i < SLOTS; ++i) {
        auto slot = skin->getChild<rt::DisplayObjectContainer>("item_" + std::to_string(i));
        // A missing part still takes a place as null, so an icon's index stays its slot number:
        // without item_1, item_2 is still icons[2].
        icons.push_back(slot ? std::make_shared<PrizeIcon>(slot, skin) : nullptr);
    }
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ChargeFrame::onClick));
}

ChargeFrame::~ChargeFrame() {
    if (touch_) touch_->stop();
}

void ChargeFrame::show() {
    auto host = parent_.lock();
    if (!host || !skin) return;
    host->addChild(skin);
    touch_->start();
    showItems();
}

void ChargeFrame::hide() {
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
    if (touch_) touch_->stop();
}

void ChargeFrame::showItems() {
    chargeItems = ChargeData::data;
    for (size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i]) continue;
        // Slots past the end of the list or holding a null prize are hidden: with three prizes,
        // slots 3 and 4 vanish.
        const bool has = i < chargeItems.size() && chargeItems[i];
        icons[i]->skin()->setVisible(has);
        if (has) icons[i]->update(chargeItems[i]);
    }
}

void ChargeFrame::onClick(const rt::Value& target) {
    // The walk climbs from the tapped object to the skin, so a tap on a child of the button or of
    // an icon counts for it.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        if (at->name() == "gotoChargeBtn") return gotoCharge();
        for (size_t i = 0; i < icons.size(); ++i) {
            if (icons[i] && at == icons[i]->skin().get()) {
                if (i < chargeItems.size()) icons[i]->showTips();
                return;
            }
        }
    }
}

// A channel that pays inside its own screen is asked at once; otherwise the
// VIP window's pay page takes over.
void ChargeFrame::gotoCharge() {
    // The close event goes out before the platform is looked up, so it is sent even when there is
    // none.
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    const auto& platform = PlatformManager::platform;
    if (!platform) return;
    if (platform->isWithinPay())
        RechargeFrame::pay();
    else
        VipFrame::gotoRechargeFrame();
}
