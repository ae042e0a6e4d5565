#include "game/view/ui/active/vip/PayBackFrame.h"

#include <algorithm>
#include <string>

#include "engine/touch/Touch.h"
#include "game/data/player/VipData.h"
#include "game/data/table/RechargPrizeTable.h"
#include "game/view/ui/active/vip/ChargeFrame.h"
#include "game/view/ui/active/vip/PayBackTile.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/active/vip/VipLevelInfo.h"
#include "runtime/skin/ClassRegistry.h"

PayBackFrame::PayBackFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin) return;
    skin->setName("payBackMc");
    for (int i = 0; i < SLOTS; ++i) {
        auto slot = skin->getChild<rt::DisplayObjectContainer>("payChoose_" + std::to_string(i));
        tiles.push_back(slot ? std::make_shared<PayBackTile>(slot) : nullptr);
    }
    // The page has no taps of its own; its recogniser only keeps its slots'
    // taps from reaching the window behind.
    touch_ = std::make_shared<Touch>(skin);
}

PayBackFrame::~PayBackFrame() {
    if (touch_) touch_->stop();
}

void PayBackFrame::show() {
    auto host = parent_.lock();
    if (!host || !skin) return;
    VipFrame::placeUnderHelp(*host, skin);
    touch_->start();
    shown_ = true;
    showTopStrip();
    update();
}

// The top strip is the first-recharge prize list until the first recharge,
// then the VIP level strip; each is made the first time it is needed and
// stands in the page's own top band.
void PayBackFrame::showTopStrip() {
    if (chargeFrame_) chargeFrame_->hide();
    if (vipLevelInfo_) vipLevelInfo_->hide();
    if (VipData::isFirstCharge == 0) {
        if (!chargeFrame_) chargeFrame_ = std::make_shared<ChargeFrame>(skin);
        chargeFrame_->show();
        return;
    }
    if (!vipLevelInfo_) vipLevelInfo_ = std::make_shared<VipLevelInfo>(skin, 2);
    vipLevelInfo_->show();
    vipLevelInfo_->updateCurrent();
}

void PayBackFrame::update() {
    const auto& rows = RechargPrizeTable::dataArr;
    filled_ = std::min({rows.size(), tiles.size(), static_cast<size_t>(SLOTS)});
    for (size_t i = 0; i < filled_; ++i)
        if (tiles[i]) tiles[i]->updateInfo(rows[i], static_cast<int>(i % TYPES));
}

void PayBackFrame::hide() {
    if (shown_ && skin) {
        closeTouch();
        if (auto* owner = skin->parent()) owner->removeChild(skin.get());
    }
    shown_ = false;
    if (touch_) touch_->stop();
}

void PayBackFrame::closeTouch() {
    for (size_t i = 0; i < filled_; ++i)
        if (tiles[i]) tiles[i]->hide();
}
