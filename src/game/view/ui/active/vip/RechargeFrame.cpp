#include "game/view/ui/active/vip/RechargeFrame.h"

#include <charconv>
#include <cstdio>

#include "engine/event/EventManager.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/GuidManager.h"
#include "engine/util/StringUtil.h"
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
#include "runtime/display/Event.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/Clock.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// A card field is carried as text only when the caller gave one.
rt::Value cardText(const rt::Value& card, std::string_view key) {
    const rt::Value& v = card[key];
    return v.isString() ? v : rt::Value::null();
}

}  // namespace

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
    std::snprintf(out, sizeof out, "%04d%02d%02d", date.year, date.month, date.day);
    return out;
}

RechargeFrame::RechargeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    point_ = rt::ClassRegistry::instance().create<rt::DisplayObject>(POINT_CLASS);
    if (auto mark = std::dynamic_pointer_cast<rt::InteractiveObject>(point_)) mark->setMouseEnabled(false);
    if (!skin) return;
    skin->setName("rechargeMc");
    // The entry's part name is also the chat's input event; one spelling.
    input_ = skin->getChild<rt::TextField>(ChatData::INPUTTXT);
    if (input_) {
        input_->setType(rt::TextFieldType::Input);
        input_->setRestrict(std::string("0-9"));
        input_->setMaxChars(MAX_CHARS);
    }
    desc_ = skin->getChild<rt::TextField>("descTxt");
    if (desc_) desc_->setMouseEnabled(false);
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &RechargeFrame::onClick));
}

RechargeFrame::~RechargeFrame() {
    listenEntry(false);
    if (touch_) touch_->stop();
}

void RechargeFrame::listenEntry(bool on) {
    if (!input_) return;
    const auto in = rt::eventListener(this, &RechargeFrame::onFocusIn);
    const auto out = rt::eventListener(this, &RechargeFrame::onFocusOut);
    const auto change = rt::eventListener(this, &RechargeFrame::onChange);
    if (on) {
        input_->addEventListener(rt::FocusEvent::FOCUS_IN, in);
        input_->addEventListener(rt::FocusEvent::FOCUS_OUT, out);
        input_->addEventListener(rt::Event::CHANGE, change);
    } else {
        input_->removeEventListener(rt::FocusEvent::FOCUS_IN, in);
        input_->removeEventListener(rt::FocusEvent::FOCUS_OUT, out);
        input_->removeEventListener(rt::Event::CHANGE, change);
    }
}

void RechargeFrame::show() {
    auto host = parent_.lock();
    if (!host || !skin) return;
    listenEntry(true);
    VipFrame::placeUnderHelp(*host, skin);
    touch_->start();
    shown_ = true;
    // A free amount typed last time is not kept: the page offers a tile.
    if (currSelectId == 0) currSelectId = 1;
    if (point_ && point_->parent()) point_->parent()->removeChild(point_.get());
    update();
    restorePlaceholder();
}

void RechargeFrame::hide() {
    listenEntry(false);
    if (auto& stage = StageManager::stage) stage->setFocus(stage.get());
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
    if (touch_) touch_->stop();
    shown_ = false;
}

void RechargeFrame::restorePlaceholder() {
    if (!input_) return;
    input_->setHtmlText(StringUtil::setColor(PLACEHOLDER, PLACEHOLDER_COLOR));
}

void RechargeFrame::update() {
    if (currSelectId > 0 && currSelectId < static_cast<int>(AMOUNTS.size())) {
        auto tile = skin->getChild<rt::DisplayObjectContainer>("tile_" + std::to_string(currSelectId));
        if (point_ && tile && point_->parent() == tile.get()) return;
        payRmb = AMOUNTS[currSelectId];
        restorePlaceholder();
        writeDescription();
        if (point_ && tile) tile->addChild(point_);
        return;
    }
    if (point_ && point_->parent()) point_->parent()->removeChild(point_.get());
    payRmb = 0;
    if (input_) {
        const std::string text = input_->text();
        std::from_chars(text.data(), text.data() + text.size(), payRmb);
    }
    writeDescription();
}

void RechargeFrame::writeDescription() {
    if (!desc_) return;
    desc_->setText(LanguageConfig::getMsg(MSG_EXCHANGE) + std::to_string(payRmb * INGOTS_PER_YUAN) +
                   LanguageConfig::getMsg(MSG_INGOTS));
    UiConfig::setTextFont(*desc_);
}

void RechargeFrame::onFocusIn(rt::Event&) {
    if (input_ && input_->text() == PLACEHOLDER) input_->setText("");
}

void RechargeFrame::onFocusOut(rt::Event&) {
    if (input_ && input_->text().empty()) restorePlaceholder();
}

void RechargeFrame::onChange(rt::Event&) {
    currSelectId = 0;
    update();
}

void RechargeFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "payBtn") return onPay();
        if (name.rfind("tile_", 0) == 0) {
            int n = 0;
            std::from_chars(name.data() + 5, name.data() + name.size(), n);
            if (n <= 0 || n >= static_cast<int>(AMOUNTS.size())) return;
            currSelectId = n;
            return update();
        }
    }
}

void RechargeFrame::onPay() {
    if (payRmb == 0) {
        Message::show(ZERO_TEXT);
        return;
    }
    if (!PlatformManager::platform) return;
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    pay(payRmb);
}
