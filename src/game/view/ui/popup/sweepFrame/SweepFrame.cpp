/*
 * Sells numbered packs of points: a tap on a pack's button leads through buy, which checks the
 * balance and asks for confirmation, to send, which makes the request. The skin loads from the
 * constructor on, and PopupCover keeps the shown state until onSkin attaches the finished popup.
 * SWEEP_DUNGEONS_INFO_SHOW is sent on closing by the button and after an accepted answer, but not
 * on the way to recharging.
 */
#include "game/view/ui/popup/sweepFrame/SweepFrame.h"

#include <optional>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/sweepFrame/SweepPoint.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"

std::string SweepFrame::skinUrl() {
    return Config::ASSET_UI_URL + "sweep.skn";
}

SweepFrame::SweepFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : cover_(parent) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

SweepFrame::~SweepFrame() {
    // The loader goes first, as its callback holds a bare pointer to this popup.
    skinLoad_.reset();
}

void SweepFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    if (!loaded) {
        PopupLayer::hide(FrameClass::of<SweepFrame>());
        return;
    }
    skin_ = std::move(loaded);
    skin_->setName("sweepPointMc");
    // Packs count from 1 like their clips, "pointMc1" to "pointMc3", so slot 0 of list_ stays
    // empty.
    for (int k = 1; k <= PACKS; ++k)
        list_[static_cast<size_t>(k)] = std::make_shared<SweepPoint>(
            skin_->getChild<rt::DisplayObjectContainer>("pointMc" + std::to_string(k)), k);
    auto touch = std::make_shared<Touch>(skin_);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &SweepFrame::onClick));
    cover_.attach(skin_, touch);
    // Any show call made before the skin was there is carried out now.
    if (cover_.showing()) show();
}

void SweepFrame::show() {
    cover_.show();
}

void SweepFrame::hide() {
    cover_.hide();
    // Closed before the skin came: the loader is dropped, so there is nothing left to wait for.
    if (!skin_) skinLoad_.reset();
}

void SweepFrame::align() {
    cover_.align();
}

void SweepFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            PopupLayer::hide(FrameClass::of<SweepFrame>());
            EventManager::dispatchEvent(SWEEP_DUNGEONS_INFO_SHOW, true);
            return;
        }
        // The pack is told by the button's parent, so a "buyBtn" without one is passed over.
        if (at->name() != "buyBtn" || !at->parent()) continue;
        const std::string& pack = at->parent()->name();
        // "pointMc2" has 8 characters and its last one gives '2' - '0' = 2. A last character that
        // is no digit gives a number outside the packs, which buy refuses.
        if (pack.size() == 8 && pack.starts_with("pointMc")) return buy(pack.back() - '0');
    }
}

// Ingots are checked before anything is asked: too few lead to recharge.
void SweepFrame::buy(int k) {
    if (k < 1 || k > PACKS) return;
    const int price = SweepPoint::priceOf(k);
    // A balance equal to the price is enough.
    if (PlayerData::rmb() < price) {
        NormalWarn::show(StringUtil::compose(LanguageConfig::markup(RechargePrompt::NO_RMB), "，",
                                             LanguageConfig::markup(RechargePrompt::RECHARGE)),
                         [](bool ok, std::optional<bool>) {
                             if (!ok) return;
                             // This popup and the current active frame are closed before VipFrame
                             // is opened.
                             PopupLayer::hide(FrameClass::of<SweepFrame>());
                             EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                             EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
                         });
        return;
    }
    if (isNotPrompt) return send(k);
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(SPEND_MSG), price, LanguageConfig::markup(BUY_MSG)),
        [this, k](bool ok, std::optional<bool> box) {
            // A refusal returns before the box is read, so a tick counts only together with a yes.
            // A missing box value counts as not ticked.
            if (!ok) return;
            isNotPrompt = box.value_or(false);
            send(k);
        },
        true, true, true);
}

void SweepFrame::send(int k) {
    const int points = SweepPoint::pointsOf(k);
    auto finish = BusyReply::begin(0);
    // The callback holds copies of finish and points and nothing of this popup, which is hidden
    // below without waiting for the answer.
    InstanceData::buySweepPoint(points, [finish, points](int result) {
        // When finish returns false the answer is dropped: no message, no points and no event.
        if (!finish()) return;
        if (result == 1) {
            Message::show(LanguageConfig::getMsg(BOUGHT_MSG));
            // Only result 1 adds the points locally: 5 held and 10 bought make 15. Other results
            // change nothing but still send the event below.
            PlayerData::setSweepPoint(PlayerData::sweepPoint() + points);
        }
        EventManager::dispatchEvent(SWEEP_DUNGEONS_INFO_SHOW, true);
    });
    PopupLayer::hide(FrameClass::of<SweepFrame>());
}
