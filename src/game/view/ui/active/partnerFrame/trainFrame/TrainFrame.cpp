/*
 * Runs the training tab: it draws the chosen partner, sends training requests and shows their
 * results. show() registers the listeners and hide() removes them; between the two, a roster
 * choice or a partner update leads to update(), which redraws the avatar, bars, buttons and
 * remaining count. A click goes through onClick() to a training, whose reply reaches onCandidate()
 * and switches the button list to replace or keep. No separate flag records a waiting candidate:
 * the text of the first bar does. Most methods work on currVO_, which is empty while the tab is
 * hidden.
 */
#include "game/view/ui/active/partnerFrame/trainFrame/TrainFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RecruitData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/partner/MateBringupTable.h"
#include "game/data/table/partner/MateBringupTableVO.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/table/tableVO/VipTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/partnerFrame/PartnerList.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/active/partnerFrame/PartnerTips.h"
#include "game/view/ui/active/partnerFrame/trainFrame/TrainAttributeBar.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/Log.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int MSG_NONE_LEFT = 1278;
constexpr int MSG_SILVER = 99997;
constexpr int MSG_VIP_LOW = 917;

// A training reply: the five candidate values.
bool isCandidate(const rt::Value& reply) {
    // The whole reply is checked before a bar is touched, so a bad one can't leave some bars
    // changed and others not. Extra values beyond the fifth are accepted and ignored.
    if (!reply.isArray() || reply.size() < TrainAttributeBar::ATTRS) return false;
    for (size_t i = 0; i < TrainAttributeBar::ATTRS; ++i)
        if (!reply[i].isNumber()) return false;
    return true;
}

// Null when the table has no row for this quality and level; the callers then take the price as 0.
const MateBringupTableVO* normalRow(const PartnerVO& vo) {
    return MateBringupTable::getTableVO(vo.fightPlayerVO->quality, vo.fightPlayerVO->lv());
}

// A text that the list doesn't have on its present frame is skipped. A price the player can't pay
// is written in red.
void writePrice(const std::shared_ptr<rt::MovieClip>& list, std::string_view name, int price, bool short_) {
    auto txt = list ? list->getChild<rt::TextField>(name) : nullptr;
    if (!txt) return;
    txt->setHtmlText(short_ ? StringUtil::setColor(std::to_string(price), "#FF0000") : std::to_string(price));
}

}  // namespace

// Without a skin the constructor stops early and touch_ stays null, which is why show() and hide()
// test the skin first. The bars and the icon are bound to allLayerMc_ before it is detached; they
// stay bound to it while it is off the stage.
TrainFrame::TrainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    tips_ = std::make_shared<PartnerTips>();
    if (!skin_) return;
    // Turns off touches on the container itself only; its children still receive them.
    skin_->setMouseEnabled(false);
    allLayerMc_ = skin_->getChild<rt::DisplayObjectContainer>("allLayerMc");
    if (allLayerMc_) {
        for (int i = 1; i <= TrainAttributeBar::ATTRS; ++i)
            bars_[i] = std::make_shared<TrainAttributeBar>(
                allLayerMc_->getChild<rt::DisplayObjectContainer>("attrBarMc" + std::to_string(i)));
        icon_ = std::make_shared<IconBitmap>(ICON_SIZE - 8, ICON_SIZE - 8);
        icon_->setX(ICON_SIZE / 2);
        icon_->setY(ICON_SIZE / 2);
        if (auto host = allLayerMc_->getChild<rt::DisplayObjectContainer>("hostAvatar")) {
            host->setMouseChildren(false);
            if (auto quality = host->getChild<rt::DisplayObjectContainer>("quality"))
                if (auto holder = quality->getChild<rt::DisplayObjectContainer>("iconMc"))
                    holder->addChild(icon_);
        }
        skin_->removeChild(allLayerMc_.get());
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &TrainFrame::onClick));
}

// The frame listener is removed here because hide() doesn't do so: normally it removes itself when
// the effect has played out.
TrainFrame::~TrainFrame() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TrainFrame::onEffectFrame));
}

// Without a partner only the empty tab appears, and the content waits for a SHOW_ATTR event. The
// parent is held weakly, so if it is gone the skin is simply not attached.
void TrainFrame::show(const std::shared_ptr<PartnerVO>& vo) {
    if (!skin_) return;
    EventManager::addEventListener(PartnerData::UPDATE, rt::listener(this, &TrainFrame::update));
    EventManager::addEventListener(PartnerList::SHOW_ATTR, rt::listener(this, &TrainFrame::onShowAttr));
    EventManager::addEventListener(RecruitData::UPDATE_TRAIN_NUM,
                                   rt::listener(this, &TrainFrame::setLeftNumMc));
    if (auto parent = parent_.lock()) parent->addChild(skin_);
    touch_->start();
    if (vo) showAttr(vo);
    setLeftNumMc();
}

// Undoes show() and also detaches the content, so the next show() without a partner starts empty
// again.
void TrainFrame::hide() {
    if (!skin_) return;
    EventManager::removeEventListener(PartnerData::UPDATE, rt::listener(this, &TrainFrame::update));
    EventManager::removeEventListener(PartnerList::SHOW_ATTR, rt::listener(this, &TrainFrame::onShowAttr));
    EventManager::removeEventListener(RecruitData::UPDATE_TRAIN_NUM,
                                      rt::listener(this, &TrainFrame::setLeftNumMc));
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    touch_->stop();
    if (allLayerMc_ && allLayerMc_->parent()) allLayerMc_->parent()->removeChild(allLayerMc_.get());
    // With no partner set, a training reply that comes in after hiding is dropped by
    // onCandidate(), and a confirmation answered late no longer matches and sends nothing.
    currVO_.reset();
}

void TrainFrame::onShowAttr(const rt::Value& vo) {
    if (auto partner = vo.native<PartnerVO>()) showAttr(partner);
}

void TrainFrame::showAttr(const std::shared_ptr<PartnerVO>& vo) {
    currVO_ = vo;
    if (allLayerMc_ && !allLayerMc_->parent()) skin_->addChild(allLayerMc_);
    update();
}

// Every record push redraws, so a candidate still pending leaves the view.
void TrainFrame::update(const rt::Value&) {
    if (!currVO_ || !allLayerMc_) return;
    setAvatar();
    for (int i = 1; i <= TrainAttributeBar::ATTRS; ++i)
        if (bars_[i]) bars_[i]->update(currVO_, i);
    // Has to follow the bars: their update has just emptied the candidate texts, and
    // updateBtnList() reads one of them to choose the frame.
    updateBtnList();
    setLeftNumMc();
}

void TrainFrame::setAvatar() {
    const auto* row = MateRecruitTable::getTableVO(currVO_->tableId);
    const int icon = row ? row->icon : 0;
    // iconId_ starts at -1, which makes the first partner draw even when its icon is 0.
    if (icon == iconId_) return;
    iconId_ = icon;
    auto host = allLayerMc_->getChild<rt::DisplayObjectContainer>("hostAvatar");
    if (!host) return;
    if (auto name = host->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(PartnerLook::qualityName(row));
    if (auto quality = host->getChild<rt::MovieClip>("quality")) quality->gotoAndStop(row ? row->quality : 1);
    icon_->update(icon, {}, true);
}

// Can fall below zero if more trainings are counted than the allowance grants. The display raises
// that to 0, and both kinds of training refuse at 0 or less.
int TrainFrame::getLeftTrainNum() {
    return VipTable::allowance(&VipTableVO::mateCulture, VipData::lv) - RecruitData::getTrainNum();
}

// Counts decimal digits, from 1 up to at most 6. For 250 the limits 10 and 100 are passed and 1000
// is not, giving 3; zero and negative numbers give 1.
int TrainFrame::getNumSize(int n) {
    int size = 1;
    for (int limit = 10; size < 6 && n >= limit; limit *= 10) ++size;
    return size;
}

// Rebuilds the number from scratch, one clip per digit, after emptying the holder; otherwise the
// old digits would stay beneath the new ones. It serves both as an event listener and as a direct
// call, so the argument is ignored.
void TrainFrame::setLeftNumMc(const rt::Value&) {
    auto holder = allLayerMc_ ? allLayerMc_->getChild<rt::DisplayObjectContainer>("letfNumMc") : nullptr;
    if (!holder) return;
    while (holder->numChildren() > 0) holder->removeChildAt(0);
    const int left = std::max(0, getLeftTrainNum());
    const std::string digits = std::to_string(left);
    for (size_t i = 0; i < digits.size(); ++i) {
        auto digit = PublicAsset::getDigit();
        if (!digit) return;
        // Frame 1 shows the digit 0, so a 7 needs frame 8.
        digit->gotoAndStop(digits[i] - '0' + 1);
        digit->setX(static_cast<double>(i) * DIGIT_STEP);
        holder->addChild(digit);
    }
    if (auto label = PublicAsset::getTimeString()) {
        // The label follows the last digit: 250 has digits at 0, 26 and 52 and the label at 78.
        label->setX(getNumSize(left) * DIGIT_STEP);
        holder->addChild(label);
    }
}

std::shared_ptr<rt::MovieClip> TrainFrame::btnList() const {
    return allLayerMc_ ? allLayerMc_->getChild<rt::MovieClip>("btnList") : nullptr;
}

int TrainFrame::btnFrame() const {
    const auto list = btnList();
    return list ? list->currentFrame() : 0;
}

// Bar 1 can stand for all five because onCandidate() fills them together and update() empties them
// together. Even an unchanged value is written as ↑0, so a waiting candidate never leaves this
// text empty.
bool TrainFrame::hasCandidate() const {
    return bars_[1] && bars_[1]->attValueTxt && !bars_[1]->attValueTxt->text().empty();
}

// Chooses the frame first and looks up the button and prices after it, so the children of the
// frame now shown are the ones written. It reads currVO_ without a test, so callers make sure a
// partner is set.
void TrainFrame::updateBtnList() {
    auto list = btnList();
    if (!list) return;
    if (hasCandidate()) {
        list->gotoAndStop(CANDIDATE);
        return;
    }
    // The player's own row, not the allowance sum, says which kinds it offers.
    const VipTableVO* own = VipTable::row(VipData::lv);
    // The especial kind wins when the row offers both; a missing row falls back to normal
    // training.
    list->gotoAndStop(own && own->especial ? EXTREME : own && own->special ? SPECIAL : NORMAL);
    const auto* row = normalRow(*currVO_);
    const int pay = row ? row->pay : 0;
    // Silver equal to the price is enough: with 500 against a price of 500 the button stays
    // enabled.
    if (auto normal = list->getChild<TouchBtn>("normalBtn")) normal->setDisable(PlayerData::gold() < pay);
    writePrice(list, "spendTxt", pay, PlayerData::gold() < pay);
    writePrice(list, "specialTxt", PartnerData::SPECIAL_WASH, PlayerData::rmb() < PartnerData::SPECIAL_WASH);
    writePrice(list, "extremeTxt", PartnerData::ESPECIAL_WASH,
               PlayerData::rmb() < PartnerData::ESPECIAL_WASH);
}

void TrainFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !currVO_) return;
    const rt::DisplayObject* at = object.get();
    // The touched object may be a label or picture inside a button, so the search climbs the
    // parents until a name ends in "Btn" or is the avatar's. Reaching the skin or the top means
    // nothing clickable was hit.
    for (; at && at != skin_.get(); at = at->parent())
        if (at->name().ends_with("Btn") || at->name() == "hostAvatar") break;
    if (!at || at == skin_.get()) return;
    const std::string& name = at->name();
    if (name == "normalBtn") {
        normalTrain();
    } else if (name == "specialBtn") {
        paidTrain(false);
    } else if (name == "extremeBtn") {
        paidTrain(true);
    } else if (name == "replaceBtn") {
        saveTrain();
    } else if (name == "noBtn") {
        // Kept: the candidate only leaves the view; nothing is sent.
        update();
    } else if (name == "hostAvatar") {
        showTips();
    }
}

// The daily count is tested before the silver, so a player lacking both sees the message about the
// count.
void TrainFrame::normalTrain() {
    if (getLeftTrainNum() <= 0) {
        Message::show(LanguageConfig::getMsg(MSG_NONE_LEFT));
        return;
    }
    const auto* row = normalRow(*currVO_);
    const int pay = row ? row->pay : 0;
    // Tested again here even though the button is disabled when silver is short, as the amount can
    // change after the last redraw.
    if (PlayerData::gold() < pay) {
        Message::show(LanguageConfig::getMsg(MSG_SILVER));
        return;
    }
    // The price comes off the local silver when the request goes out, not when the reply arrives.
    PlayerData::setGold(PlayerData::gold() - pay);
    auto done = BusyReply::begin(0);
    PartnerData::train(currVO_->serverId, [this, done](const rt::Value& reply) {
        // done() is asked first, and a reply it turns down is not drawn.
        if (done()) onCandidate(reply);
    });
}

// Tests the VIP level for extreme training, then the daily count, and only then asks for
// confirmation. The ingots are tested later in sendPaid(), which both the direct and the confirmed
// way pass through.
void TrainFrame::paidTrain(bool extreme) {
    if (extreme && VipData::lv < EXTREME_VIP) {
        Message::show(LanguageConfig::getMsg(MSG_VIP_LOW));
        return;
    }
    if (getLeftTrainNum() <= 0) {
        Message::show(LanguageConfig::getMsg(MSG_NONE_LEFT));
        return;
    }
    const int price = extreme ? PartnerData::ESPECIAL_WASH : PartnerData::SPECIAL_WASH;
    // Refers to one of the two static flags, so it is still valid when the dialog answers after
    // this method has returned.
    bool& notPrompt = extreme ? isExtremeNotPrompt : isSpecialNotPrompt;
    if (notPrompt) {
        sendPaid(extreme, price);
        return;
    }
    const std::string text =
        LanguageConfig::getMsg(428) + std::to_string(price) + LanguageConfig::getMsg(extreme ? 918 : 916);
    const auto vo = currVO_;
    NormalWarn::show(
        text,
        [this, vo, extreme, price, &notPrompt](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // Written only on a yes, so refusing leaves the flag as it was. A missing box value
            // counts as not ticked.
            notPrompt = box.value_or(false);
            // Another partner may have been chosen while the dialog was open; the training is then
            // not sent, since the player agreed to it for the earlier one.
            if (vo == currVO_) sendPaid(extreme, price);
        },
        true, true, true);
}

// If the ingots don't suffice nothing is deducted or sent, and the player is offered the way to
// the VIP frame instead.
void TrainFrame::sendPaid(bool extreme, int price) {
    if (PlayerData::rmb() < price) {
        NormalWarn::show(
            StringUtil::compose(LanguageConfig::markup(99995), "，", LanguageConfig::markup(430)),
            [this](bool ok, std::optional<bool>) {
                if (ok) rechargeHandOff();
            });
        return;
    }
    PlayerData::setRmb(PlayerData::rmb() - price);
    auto done = BusyReply::begin(0);
    auto reply = [this, done](const rt::Value& candidate) {
        if (done()) onCandidate(candidate);
    };
    if (extreme)
        PartnerData::especialTrain(currVO_->serverId, reply);
    else
        PartnerData::specialTrain(currVO_->serverId, reply);
}

void TrainFrame::onCandidate(const rt::Value& reply) {
    if (!currVO_) return;
    if (!isCandidate(reply)) {
        rt::log("partner", "training reply dropped: not five candidate values");
        return;
    }
    for (int i = 1; i <= TrainAttributeBar::ATTRS; ++i)
        if (bars_[i]) bars_[i]->updateWashValue(reply);
    // Comes after the bars, because the text just written into the first one is what moves the
    // list to its candidate frame.
    updateBtnList();
}

// Sends only the partner's id, not the candidate values. The answer just plays the effect;
// redrawing the values is left to update(), through the PartnerData::UPDATE event.
void TrainFrame::saveTrain() {
    auto done = BusyReply::begin(0);
    PartnerData::saveTrain(currVO_->serverId, [this, done] {
        if (!done()) return;
        showEffect();
    });
}

void TrainFrame::rechargeHandOff() {
    // The close goes out before the open, so that it is aimed at the present window and not at the
    // one requested next.
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
}

// The effect clip is created on first use and kept for later ones.
void TrainFrame::showEffect() {
    if (!effect_) effect_ = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::strenEffect());
    auto host = allLayerMc_ ? allLayerMc_->getChild<rt::DisplayObjectContainer>("hostAvatar") : nullptr;
    if (!effect_ || !host) return;
    if (auto quality = host->getChildByName("quality")) {
        // The effect is a child of allLayerMc_ while quality is placed inside the avatar, so both
        // offsets are added to reach the same spot.
        effect_->setX(host->x() + quality->x());
        effect_->setY(host->y() + quality->y());
    }
    if (auto clickable = std::dynamic_pointer_cast<rt::InteractiveObject>(effect_))
        clickable->setMouseEnabled(false);
    allLayerMc_->addChild(effect_);
    effect_->gotoAndPlay(1);
    SoundManager::play("sound/strengthen.mp3", 1, SoundManager::OTHER_CHANNEL, false, true);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TrainFrame::onEffectFrame));
}

void TrainFrame::onEffectFrame(const rt::Value&) {
    // Waits for the last frame; without the stop that follows, the clip would loop.
    if (!effect_ || effect_->currentFrame() < effect_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TrainFrame::onEffectFrame));
    effect_->stop();
    if (effect_->parent()) effect_->parent()->removeChild(effect_.get());
}

void TrainFrame::showTips() {
    auto host = allLayerMc_->getChild<rt::DisplayObjectContainer>("hostAvatar");
    auto quality = host ? host->getChildByName("quality") : nullptr;
    if (!quality) return;
    if (!selected_) selected_ = PublicAsset::iconSelected();
    if (selected_) {
        if (auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(quality))
            holder->addChild(selected_);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->gotoAndPlay(1);
    }
    // Global coordinates include the layer's scale while the tips are placed in unscaled units. At
    // x 300 and scale 1.5 the corner is at 200, and the icon's width of 80 puts the tips at 280.
    const rt::Point at = quality->localToGlobal({0, 0});
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &TrainFrame::onTipsHide));
    tips_->show(currVO_, static_cast<int>(at.x / scale) + ICON_SIZE, static_cast<int>(at.y / scale),
                PartnerTips::PASS_ON_SELF);
}

// Listens for one hiding only; the next showTips() registers it again. The selection mark is kept
// for reuse, just taken off the icon.
void TrainFrame::onTipsHide(const rt::Value&) {
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &TrainFrame::onTipsHide));
    if (!selected_) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    if (selected_->parent()) selected_->parent()->removeChild(selected_.get());
}
