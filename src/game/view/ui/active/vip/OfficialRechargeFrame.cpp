#include "game/view/ui/active/vip/OfficialRechargeFrame.h"

#include <charconv>

#include "engine/event/EventManager.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/vip/PaymentModeList.h"
#include "game/view/ui/active/vip/RechargeFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "runtime/display/Event.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::shared_ptr<rt::TextField> digitsField(const std::shared_ptr<rt::DisplayObjectContainer>& holder,
                                           std::string_view name, int maxChars) {
    auto field = holder ? holder->getChild<rt::TextField>(name) : nullptr;
    if (!field) return nullptr;
    field->setType(rt::TextFieldType::Input);
    field->setRestrict(std::string("0-9"));
    if (maxChars > 0) field->setMaxChars(maxChars);
    return field;
}

}  // namespace

OfficialRechargeFrame::OfficialRechargeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    point_ = rt::ClassRegistry::instance().create<rt::DisplayObject>(RechargeFrame::POINT_CLASS);
    if (auto mark = std::dynamic_pointer_cast<rt::InteractiveObject>(point_)) mark->setMouseEnabled(false);
    if (!skin) return;
    skin->setName("officialRechargeMc");
    inputMc_ = skin->getChild<rt::DisplayObjectContainer>("inputMc");
    // The entry's part name is also the chat's input event; one spelling.
    input_ = digitsField(inputMc_, ChatData::INPUTTXT, RechargeFrame::MAX_CHARS);
    cardMc_ = skin->getChild<rt::DisplayObjectContainer>("cardnumAndpwd");
    cardnum_ = digitsField(cardMc_, "cardnum", 0);
    cardpwd_ = digitsField(cardMc_, "cardpwd", 0);
    if (cardpwd_) cardpwd_->setDisplayAsPassword(true);
    // Until a mode is chosen the page takes an amount, as modes 1 to 3 do.
    if (cardMc_) cardMc_->setVisible(false);
    desc_ = skin->getChild<rt::TextField>("descTxt");
    if (desc_) desc_->setMouseEnabled(false);
    modes_ = std::make_unique<PaymentModeList>(skin->getChild<rt::DisplayObjectContainer>("paymentMode"));
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &OfficialRechargeFrame::onClick));
}

OfficialRechargeFrame::~OfficialRechargeFrame() {
    if (listening_) listen(false);
    if (touch_) touch_->stop();
}

void OfficialRechargeFrame::listen(bool on) {
    listening_ = on;
    EventManager::listen(PaymentModeList::PAYMENT_MODE_FRAME_UPDATE,
                         rt::listener(this, &OfficialRechargeFrame::onModeChange), on);
    if (!input_) return;
    const auto in = rt::eventListener(this, &OfficialRechargeFrame::onFocusIn);
    const auto out = rt::eventListener(this, &OfficialRechargeFrame::onFocusOut);
    const auto change = rt::eventListener(this, &OfficialRechargeFrame::onChange);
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

void OfficialRechargeFrame::show() {
    auto host = parent_.lock();
    if (!host || !skin) return;
    if (!listening_) listen(true);
    VipFrame::placeUnderHelp(*host, skin);
    touch_->start();
    // The first showing chooses the first mode, which runs onModeChange.
    modes_->show();
    update();
}

void OfficialRechargeFrame::hide() {
    if (listening_) listen(false);
    if (input_) input_->setText("");
    restorePlaceholder();
    if (auto& stage = StageManager::stage) stage->setFocus(stage.get());
    clearCard();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
    if (modes_) modes_->hide();
    if (touch_) touch_->stop();
}

rt::Value OfficialRechargeFrame::getCardAndPsd(int rmb) const {
    return rt::Value::object({
        {"cardMoney", rmb},
        {"cardnum", cardnum_ ? cardnum_->text() : std::string()},
        {"cardpwd", cardpwd_ ? cardpwd_->text() : std::string()},
    });
}

void OfficialRechargeFrame::restorePlaceholder() {
    if (!input_) return;
    input_->setHtmlText(StringUtil::setColor(StringUtil::escapeHtml(LanguageConfig::getMsg(MSG_PLACEHOLDER)),
                                             RechargeFrame::PLACEHOLDER_COLOR));
}

void OfficialRechargeFrame::clearCard() {
    if (cardnum_) cardnum_->setText("");
    if (cardpwd_) cardpwd_->setText("");
}

bool OfficialRechargeFrame::cardShown() const {
    return cardMc_ && cardMc_->visible();
}

void OfficialRechargeFrame::onModeChange(const rt::Value& mode) {
    if (!mode.isNumber()) return;
    if (input_) input_->setText("");
    restorePlaceholder();
    curPayMode = mode.toInt();
    currSelectId = 2;
    clearCard();
    const bool card = isCardMode(curPayMode);
    if (inputMc_) inputMc_->setVisible(!card);
    if (cardMc_) cardMc_->setVisible(card);
    update();
}

void OfficialRechargeFrame::update() {
    const auto& amounts = RechargeFrame::AMOUNTS;
    if (currSelectId > 0 && currSelectId < static_cast<int>(amounts.size())) {
        auto tile = skin->getChild<rt::DisplayObjectContainer>("tile_" + std::to_string(currSelectId));
        if (point_ && tile && point_->parent() == tile.get()) return;
        payRmb = amounts[currSelectId];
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

void OfficialRechargeFrame::writeDescription() {
    if (!desc_) return;
    if (rechargeMode == 0)
        desc_->setText(LanguageConfig::getMsg(MSG_EXCHANGE) +
                       std::to_string(payRmb * RechargeFrame::INGOTS_PER_YUAN) +
                       LanguageConfig::getMsg(MSG_INGOTS));
    else
        desc_->setText(LanguageConfig::getMsg(MSG_MONTH_CARD));
    UiConfig::setTextFont(*desc_);
}

void OfficialRechargeFrame::onFocusIn(rt::Event&) {
    if (input_ && input_->text() == LanguageConfig::getMsg(MSG_PLACEHOLDER)) input_->setText("");
}

void OfficialRechargeFrame::onFocusOut(rt::Event&) {
    if (input_ && input_->text().empty()) restorePlaceholder();
}

void OfficialRechargeFrame::onChange(rt::Event&) {
    currSelectId = 0;
    update();
}

void OfficialRechargeFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "payBtn") return onPay();
        if (name.rfind("tile_", 0) == 0) {
            int n = 0;
            std::from_chars(name.data() + 5, name.data() + name.size(), n);
            if (n <= 0 || n >= static_cast<int>(RechargeFrame::AMOUNTS.size())) return;
            currSelectId = n;
            clearCard();
            return update();
        }
    }
}

void OfficialRechargeFrame::onPay() {
    if (payRmb == 0) {
        Message::show(LanguageConfig::getMsg(MSG_ZERO));
        return;
    }
    if (cardShown()) {
        if (!cardnum_ || cardnum_->text().empty()) {
            Message::show(LanguageConfig::getMsg(MSG_NO_CARD));
            return;
        }
        if (!cardpwd_ || cardpwd_->text().empty()) {
            Message::show(LanguageConfig::getMsg(MSG_NO_PASSWORD));
            return;
        }
    }
    if (!PlatformManager::platform) return;
    RechargeFrame::pay(payRmb, curPayMode, getCardAndPsd(payRmb), rechargeMode);
    // The fields go before the window closes, so nothing of the card stays
    // in the page after it is handed over.
    clearCard();
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}
