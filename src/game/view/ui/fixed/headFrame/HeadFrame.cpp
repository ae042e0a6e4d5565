/*
 * Fills the head frame with the player's level, money, bars, VIP level and icon, and runs the
 * purchase of vit from it. Nothing can be drawn until the skin arrives in onSkin, which wires up
 * the parts and calls show. From then on the events in EVENTS lead to one refresh of everything. A
 * purchase passes through testBuy, onBuyWarn, confirmed and buy in that order; the BUY_VIT_WARN
 * event joins at onBuyWarn.
 */
#include "game/view/ui/fixed/headFrame/HeadFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/AttrData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/fixed/headFrame/VitTips.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// listen adds and removes its refresh listeners by walking this one table, so an event added here
// is also taken off again.
constexpr std::string_view EVENTS[] = {
    PlayerData::LV_UPDATE, PlayerData::GOLD_UPDATE, PlayerData::LEARN_UPDATE, PlayerData::RMB_UPDATE,
    PlayerData::HP_UPDATE, PlayerData::VIT_UPDATE,  VipData::UPDATE};
constexpr int BUY_FAILED = 0;
constexpr int BUY_DONE = 1;
constexpr double TIP_OFFSET = 10;

// The frame is looked up right after the dispatch, so this counts on OPEN having put it in
// childFrame by the time the call returns. If another frame is there, the cast gives null and no
// mode is set.
void openVipFrame() {
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
    if (auto vip = std::dynamic_pointer_cast<VipFrame>(ActiveLayer::childFrame)) vip->rechargeMode = 0;
}

}  // namespace

std::string HeadFrame::skinUrl() {
    return Config::ASSET_UI_URL + "headFrame.skn";
}

HeadFrame::HeadFrame(rt::DisplayObjectContainer& parent) : parent_(&parent) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(CLASS_NAME),
                                                [this](auto loaded) { onSkin(loaded); });
}

HeadFrame::~HeadFrame() {
    skinLoad_.reset();
    // The scheduled callback holds this object, so it must not outlive it; 0 means that no wait is
    // running.
    if (buyTimeOut_) rt::RunLoop::instance().cancel(buyTimeOut_);
    listen(false);
    if (touch_) touch_->stop();
}

void HeadFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) {
        rt::log("ui", "the head frame's skin did not load; the frame stays off the screen");
        return;
    }
    skin_ = std::move(loaded);
    skin_->setMouseEnabled(false);
    updateIcon();
    hpBer_ = skin_->getChild<rt::DisplayObjectContainer>("hpBer");
    vitBer_ = skin_->getChild<rt::DisplayObjectContainer>("vitBer");
    // A press anywhere on a bar counts as the bar.
    for (const auto& bar : {hpBer_, vitBer_})
        if (bar) bar->setMouseChildren(false);
    if (auto vipBtn = skin_->getChild<rt::DisplayObjectContainer>("vipBtn")) vipBtn->setMouseChildren(false);
    if (auto buyBtn = skin_->getChild<rt::DisplayObjectContainer>("buyBtn")) buyBtn->setMouseChildren(false);
    if (hpBer_) hpBar_.setup(hpBer_);
    if (vitBer_) vitBar_.setup(vitBer_);
    vitTips_ = std::make_shared<VitTips>();
    parent_->addChild(skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &HeadFrame::onClick));
    show();
}

// Changes made while the listeners were off went unseen, so the refresh at the end brings all the
// values up to date.
void HeadFrame::show() {
    if (!skin_) return;
    touch_->start();
    listen(true);
    refresh();
}

// The skin stays on its parent; only the updates and the taps stop.
void HeadFrame::hide() {
    if (!skin_) return;
    listen(false);
    touch_->stop();
}

void HeadFrame::listen(bool on) {
    // Makes repeated calls harmless: a second show does not add the listeners twice, and the
    // destructor may call this after hide.
    if (on == listening_) return;
    listening_ = on;
    const auto onRefresh = rt::listener(this, &HeadFrame::refresh);
    for (std::string_view event : EVENTS) {
        if (on) {
            EventManager::addEventListener(event, onRefresh);
        } else {
            EventManager::removeEventListener(event, onRefresh);
        }
    }
    if (on) {
        EventManager::addEventListener(VitTips::BUY_VIT_WARN, rt::listener(this, &HeadFrame::onBuyWarn));
    } else {
        EventManager::removeEventListener(VitTips::BUY_VIT_WARN, rt::listener(this, &HeadFrame::onBuyWarn));
    }
}

// A skin without the named field is accepted and that value is simply not shown. skin_ itself must
// be set, which refresh checks first.
void HeadFrame::setText(std::string_view part, const std::string& text) {
    auto field = skin_->getChild<rt::TextField>(part);
    if (!field) return;
    field->setText(text);
    UiConfig::setTextFont(*field);
}

// Every display at once: the frame shows little, and a change of one value
// often comes with others.
void HeadFrame::refresh(const rt::Value&) {
    if (!skin_) return;
    setText("lvTxt", std::to_string(PlayerData::lv()));
    setText("goldTxt", UiConfig::setMoney(PlayerData::gold()));
    setText("learnTxt", UiConfig::setMoney(PlayerData::learn()));
    setText("rmbTxt", UiConfig::setMoney(PlayerData::rmb()));
    updateHp();
    updateVit();
    updateIcon();
    updateVip();
}

void HeadFrame::updateHp(const rt::Value&) {
    if (hpBer_) hpBar_.setValue(PlayerData::hp(), PlayerData::maxHp());
}

void HeadFrame::updateVit(const rt::Value&) {
    if (vitBer_) vitBar_.update(true);
}

void HeadFrame::updateVip(const rt::Value&) {
    auto vipBtn = skin_->getChild<rt::DisplayObjectContainer>("vipBtn");
    auto vipMc = vipBtn ? vipBtn->getChild<rt::MovieClip>("vipMc") : nullptr;
    // Movie clip frames count from 1 and VIP levels from 0, so level 0 shows frame 1 and level 3
    // shows frame 4.
    if (vipMc) vipMc->gotoAndStop(VipData::lv + 1);
}

void HeadFrame::updateIcon() {
    const int style = PlayerData::styleId();
    // refresh comes here on every event, so an unchanged style keeps its bitmap. When no bitmap
    // could be made icon_ is null, and the next refresh tries again.
    if (icon_ && iconStyle_ == style) return;
    if (icon_ && icon_->parent()) icon_->parent()->removeChild(icon_.get());
    icon_.reset();
    iconStyle_ = style;
    icon_ = rt::ClassRegistry::instance().create<rt::Bitmap>(std::string(ICON_CLASS) + std::to_string(style));
    if (!icon_) return;
    icon_->setX(ICON_X);
    icon_->setY(ICON_Y);
    // Index 0 puts the icon behind all the other parts of the skin.
    skin_->addChildAt(icon_, 0);
}

// Climbs from the pressed object to the part lying directly in the skin, since the names compared
// below belong to those parts.
void HeadFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    const rt::DisplayObject* at = object.get();
    while (at && at->parent() && at->parent() != skin_.get()) at = at->parent();
    if (!at) return;
    const std::string& name = at->name();
    if (name == "vipBtn") {
        openVipFrame();
    } else if (name == "buyBtn") {
        if (testBuy()) onBuyWarn();
    } else if (name == "hpBer" || name == "vitBer") {
        showTips();
    }
}

void HeadFrame::showTips() {
    if (!vitBer_ || !vitTips_) return;
    // The bar's own origin is its left edge: its drawn bounds move as the
    // inner bar slides.
    const rt::Rectangle box = vitBer_->getBounds(skin_.get());
    rt::Point p = skin_->localToGlobal({vitBer_->x() + TIP_OFFSET, box.y + box.height + TIP_OFFSET});
    // localToGlobal includes the scale of the root layer, while the tip is placed in unscaled
    // units: a global x of 300 under a scale of 1.5 becomes 200. A scale of 0 is skipped to avoid
    // dividing by it.
    const auto& root = ViewManager::ALL_LAYER;
    if (root && root->scaleX() != 0) p.x /= root->scaleX();
    if (root && root->scaleY() != 0) p.y /= root->scaleY();
    vitTips_->show(static_cast<int>(p.x), static_cast<int>(p.y));
}

// The purchase limit is tested first, so a player who has used it up and is also full sees only
// that message. Reaching either limit exactly already refuses.
bool HeadFrame::testBuy() {
    if (PlayerData::buyVitNum() >= AttrData::getBuyMaxNum()) {
        Message::show(LanguageConfig::getMsg(MSG_USED_UP));
        return false;
    }
    if (PlayerData::vit() >= PlayerData::maxVit()) {
        Message::show(LanguageConfig::getMsg(MSG_VIT_FULL));
        return false;
    }
    return true;
}

void HeadFrame::onBuyWarn(const rt::Value&) {
    // The box was ticked at an earlier purchase, so the question is skipped; passing true keeps
    // the choice.
    if (isNotPrompt) {
        confirmed(true);
        return;
    }
    const std::string text = LanguageConfig::getMsg(MSG_SPEND) + std::to_string(AttrData::getBuyVitRmb()) +
                             LanguageConfig::getMsg(MSG_BUY_VIT);
    NormalWarn::show(
        text,
        [this](bool ok, std::optional<bool> box) {
            // A refusal leaves isNotPrompt as it was, and an answer without a box value counts as
            // not ticked.
            if (ok) confirmed(box.value_or(false));
        },
        true, true, true);
}

void HeadFrame::confirmed(bool box) {
    // Stored before the money is checked, so the choice holds even when this purchase stops below.
    // A price of 50 passes with exactly 50 in hand and fails with 49.
    isNotPrompt = box;
    if (PlayerData::rmb() < AttrData::getBuyVitRmb()) {
        NormalWarn::show(StringUtil::compose(LanguageConfig::markup(MSG_NO_RMB), "，",
                                             LanguageConfig::markup(MSG_RECHARGE)),
                         [](bool ok, std::optional<bool>) {
                             if (!ok) return;
                             // CLOSE goes out before the VIP frame is opened, so that it meets the
                             // frame open until now and not the new one.
                             EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                             openVipFrame();
                         });
        return;
    }
    buy();
}

// The busy indicator blocks every press until the reply, so no second
// purchase starts meanwhile; a reply that never comes ends the wait after
// BUY_TIME_OUT with the network message, and is ignored if it comes later.
void HeadFrame::buy() {
    SmallLoading::show(0);
    // Whichever of reply and timeout comes first raises buySerial_, which shuts out the other. If
    // this purchase has serial 1 and times out, the counter becomes 2, a late reply still holding
    // 1 is dropped, and the next purchase gets 3.
    const uint64_t serial = ++buySerial_;
    // Scheduled before the request is sent, so even a reply given inside buyVit finds the timer to
    // cancel.
    buyTimeOut_ = rt::RunLoop::instance().schedule(BUY_TIME_OUT, rt::listener([this, serial] {
                                                       if (serial != buySerial_) return;
                                                       ++buySerial_;
                                                       buyTimeOut_ = 0;
                                                       SmallLoading::hide();
                                                       Message::show(LanguageConfig::getMsg(MSG_TIME_OUT));
                                                   }));
    AttrData::buyVit([this, serial](const rt::Value& reply) {
        if (serial != buySerial_) return;
        ++buySerial_;
        if (buyTimeOut_) rt::RunLoop::instance().cancel(buyTimeOut_);
        buyTimeOut_ = 0;
        SmallLoading::hide();
        // The first element of the reply is the result code; a code other than these two ends the
        // wait without a message.
        const int code = reply[0].toInt();
        if (code == BUY_FAILED) Message::show(LanguageConfig::getMsg(MSG_VIT_FULL));
        if (code == BUY_DONE) Message::show(LanguageConfig::getMsg(MSG_BUY_OK));
    });
}
