/*
 * Runs the amount-picker page and builds the recharge requests handed to the platform adapter.
 * show puts the skin under the window's help button and starts the touch and entry listeners; hide
 * undoes that. The pay button goes through onPay, which checks the amount, closes the window and
 * calls the static pay; pay can also be called without any page, as it takes role and server data
 * from shared state.
 */
#include "game/view/ui/active/vip/RechargeFrame.h"

#include <cstdio>

#include "engine/event/EventManager.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/GuidManager.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/vip/PayResult.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/Clock.h"
#include "runtime/text/TextField.h"

namespace {

// A card field is carried as text only when the caller gave one.
rt::Value cardText(const rt::Value& card, std::string_view key) {
    // A number or any other type that is not text becomes null and is not converted, so a card
    // number has to arrive as a string.
    const rt::Value& v = card[key];
    return v.isString() ? v : rt::Value::null();
}

}  // namespace

// Two calls with the same arguments still differ: both make new ids and a new PayResult. The uid
// joins account and role, so account 12 with role 34 gives "12!34". Without a server the id sent
// is 0, and when card is not an object cardMoney is 0 and both card texts are null.
rt::Value RechargeFrame::payRequest(int rmb, int payMode, const rt::Value& card, int rechargeMode) {
    const bool hasCard = card.isObject();
    const auto& server = LoginData::currentServer;
    const int roleId = PlayerData::uid();
    return rt::Value::object({
        {"rmb", rmb},
        {"serverId", server ? server->serverId : 0},
        {"uid", std::to_string(LoginData::accountID) + "!" + std::to_string(roleId)},
        {"accountID", static_cast<double>(LoginData::accountID)},
        {"roleId", roleId},
        {"roleName", PlayerData::name()},
        {"lv", PlayerData::lv()},
        {"vip", VipData::lv},
        {"userRmb", PlayerData::rmb()},
        {"gongName", PlayerData::guildName()},
        {"payId", GuidManager::createGUID()},
        {"itemName", ITEM_NAME},
        {"version", "1"},
        {"yearMonthDate", getYearMonthDate()},
        {"guiId", GuidManager::createGUID20()},
        {"cardMoney", hasCard ? card["cardMoney"].toInt() : 0},
        {"cardnum", hasCard ? cardText(card, "cardnum") : rt::Value::null()},
        {"cardpwd", hasCard ? cardText(card, "cardpwd") : rt::Value::null()},
        {"fun", rt::Value(std::make_shared<PayResult>())},
        {"platformId", QvConfig::PLATFORM_ID},
        {"payMode", payMode},
        {"rechargeMode", rechargeMode},
    });
}

void RechargeFrame::pay(int rmb, int payMode, const rt::Value& card, int rechargeMode) {
    const auto& platform = PlatformManager::platform;
    if (!platform) return;
    platform->pay(payRequest(rmb, payMode, card, rechargeMode));
}

std::string RechargeFrame::getYearMonthDate() {
    const rt::Calendar date = rt::Clock::local(TimeUtils::getTime());
    char out[16];
    // Zero padding keeps the text sortable and at eight characters for a four-digit year: month 3
    // and day 5 end it in "0305".
    std::snprintf(out, sizeof out, "%04d%02d%02d", date.year, date.month, date.day);
    return out;
}

RechargeFrame::RechargeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : AmountPicker(currSelectId, SKIN_CLASS, "rechargeMc"), parent_(parent) {
    // The entry's part name is also the chat's input event; one spelling.
    if (skin) input_ = digitsField(skin, ChatData::INPUTTXT, MAX_CHARS);
}

// Covers a page destroyed while still shown; after a hide the call merely repeats.
RechargeFrame::~RechargeFrame() {
    listenEntry(false);
}

void RechargeFrame::show() {
    auto host = parent_.lock();
    if (!host || !skin) return;
    // Nothing is registered until both the parent and the skin are known to exist, so a show that
    // returns early leaves no listeners behind.
    listenEntry(true);
    VipFrame::placeUnderHelp(*host, skin);
    touch_->start();
    shown_ = true;
    // A free amount typed last time is not kept: the page offers a tile.
    if (currSelectId == 0) currSelectId = 1;
    if (point_ && point_->parent()) point_->parent()->removeChild(point_.get());
    // update has to follow the change of currSelectId above, or the page would be drawn for the
    // free entry instead of the first tile.
    update();
    restorePlaceholder();
}

void RechargeFrame::hide() {
    listenEntry(false);
    // Focus goes to the stage so that the text entry does not keep it, and with it the keyboard
    // input, once the page is gone.
    if (auto& stage = StageManager::stage) stage->setFocus(stage.get());
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
    if (touch_) touch_->stop();
    shown_ = false;
}

void RechargeFrame::writeDescription() {
    if (!desc_) return;
    // An amount of 6 puts 60 between the two messages.
    desc_->setText(LanguageConfig::getMsg(MSG_EXCHANGE) + std::to_string(payRmb * INGOTS_PER_YUAN) +
                   LanguageConfig::getMsg(MSG_INGOTS));
    UiConfig::setTextFont(*desc_);
}

void RechargeFrame::onPay() {
    // Refused before the close event, so the player stays on the page and can pick another amount.
    if (payRmb == 0) {
        Message::show(ZERO_TEXT);
        return;
    }
    // pay would do nothing without an adapter, so the window is not closed for it either.
    if (!PlatformManager::platform) return;
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    pay(payRmb);
}
