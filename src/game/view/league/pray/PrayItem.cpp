/*
 * Shows one offer and carries a tap on its button through to the request. onClick finds the
 * button, offer checks the price and may ask, and send announces where the effect belongs and then
 * makes the offering. iType selects the wording, the icon and the request, so it has to be set
 * before show and update. The answer to the price question is kept in a flag that all items share.
 */
#include "game/view/league/pray/PrayItem.h"

#include <optional>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/league/PrayData.h"
#include "game/data/league/PrayDataVO.h"
#include "game/data/league/PrayLogVO.h"
#include "game/data/player/PlayerData.h"
#include "game/server/pack/LeaguePack.h"
#include "game/view/league/pray/PrayFrame.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

// The texts ignore the mouse, so a tap on them reaches what lies beneath. The touch handler is
// made here but started in show, so a new item doesn't react until it is shown.
PrayItem::PrayItem(std::shared_ptr<rt::DisplayObjectContainer> skin, int grade)
    : index(grade), skin_(std::move(skin)) {
    if (!skin_) return;
    for (const char* quiet : {"nameTxt", "gxTxt", "moneyTxt"})
        if (auto field = skin_->getChild<rt::TextField>(quiet)) field->setMouseEnabled(false);
    if (auto iconMc = skin_->getChild<rt::DisplayObjectContainer>("iconMc")) {
        iconMc->setMouseChildren(false);
        icon_ = std::make_unique<BaseIcon>(iconMc);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PrayItem::onClick));
}

PrayItem::~PrayItem() {
    if (touch_) touch_->stop();
}

void PrayItem::show() {
    if (!skin_) return;
    if (auto btn = skin_->getChild<rt::DisplayObjectContainer>("sxBtn"))
        if (auto label = btn->getChild<rt::MovieClip>("nameBtn")) label->gotoAndStop(iType == 1 ? 1 : 2);
    touch_->start();
}

void PrayItem::hide() {
    if (touch_) touch_->stop();
}

void PrayItem::update(const std::shared_ptr<PrayDataVO>& offer) {
    // Stored even when null, which is what makes offer and send do nothing for an item without an
    // offer.
    offer_ = offer;
    if (!skin_) return;
    const int quality = PrayFrame::gradeQuality(index);
    if (icon_) icon_->setIcon(quality, PrayLogVO::getTypeByTypeIcon(iType, index));
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        name->setText(PrayLogVO::getTypeByTypeName(iType, index));
        name->setTextColor(UiConfig::qualityToColor(quality));
        UiConfig::setTextFont(*name);
    }
    if (!offer) return;
    if (auto gain = skin_->getChild<rt::TextField>("gxTxt")) {
        gain->setText(LanguageConfig::getMsg(iType == 1 ? PRAY_GAIN_MSG : INCENSE_GAIN_MSG) + "+" +
                      std::to_string(offer->value));
        UiConfig::setTextFont(*gain);
    }
    if (auto money = skin_->getChild<rt::TextField>("moneyTxt")) {
        money->setText(std::to_string(offer->gold));
        UiConfig::setTextFont(*money);
    }
}

void PrayItem::onClick(const rt::Value& target) {
    // The tap may land on a child of the button, such as its label, so the walk climbs from the
    // touched object until it meets sxBtn. It ends at the item's own skin, or at null, without an
    // offering.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent())
        if (at->name() == "sxBtn") return offer();
}

void PrayItem::offer() {
    if (!offer_) return;
    // A price equal to the ingots held passes: 50 against 50 goes on, 50 against 49 opens the
    // recharge question.
    if (offer_->gold > PlayerData::rmb()) return RechargePrompt::show();
    // send stores its argument in the flag, so true is passed here to keep the question ticked
    // away.
    if (isSpecialNotPrompt) return send(true);
    // The question may outlive the item. With a weak reference it doesn't keep the item alive, and
    // an answer that comes too late is dropped.
    std::weak_ptr<rt::Object> self = shared_from_this();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(CONFIRM_MSG), offer_->gold,
                            LanguageConfig::markup(INGOTS_FOR_MSG),
                            PrayLogVO::getTypeByTypeName(iType, index), "?"),
        [self](bool ok, std::optional<bool> box) {
            // A refusal changes nothing, the flag included; an acceptance that carries no box
            // state counts as unticked.
            auto me = std::static_pointer_cast<PrayItem>(self.lock());
            if (ok && me) me->send(box.value_or(false));
        },
        true, true, true);
}

void PrayItem::send(bool box) {
    if (!offer_ || !skin_) return;
    // The icon's place is relative to the skin, so the two are added: a skin at (100, 40) with its
    // icon at (20, 30) gives (120, 70). Without an icon the skin's own place is used.
    double x = skin_->x(), y = skin_->y();
    if (auto iconMc = skin_->getChild<rt::DisplayObject>("iconMc")) {
        x += iconMc->x();
        y += iconMc->y();
    }
    rt::Value at = rt::Value::array();
    at.push(x);
    at.push(y);
    // Sent ahead of the request, so listeners know the place before any reply arrives.
    EventManager::dispatchEvent(PrayFrame::PRAY_EFFECT, at);
    isSpecialNotPrompt = box;
    // The page takes the result; the wait only keeps the indicator up until
    // it comes.
    BusyReply::wait(iType == 1 ? PrayData::PRAY_MAKE : PrayData::SHANGXIANG_MAKE, {}, 0);
    LeaguePack::seedPray(iType, offer_->zitype);
}
