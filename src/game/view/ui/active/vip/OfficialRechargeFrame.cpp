/*
 * Runs a payment page on top of AmountPicker, which handles the tiles and the free entry and calls
 * back here for the texts and the pay button. The mode list reports its choice through
 * EventManager; onModeChange then resets the amount and decides whether the amount entry or the
 * card fields are visible. onPay checks what is visible and passes amount, mode and card on. The
 * event listeners are on only between show() and hide(), with listening_ recording it.
 */
#include "game/view/ui/active/vip/OfficialRechargeFrame.h"

#include "engine/event/EventManager.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/vip/PaymentModeList.h"
#include "game/view/ui/active/vip/RechargeFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

OfficialRechargeFrame::OfficialRechargeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : AmountPicker(currSelectId, SKIN_CLASS, "officialRechargeMc"), parent_(parent) {
    // Without a skin the parts and the mode list stay null, which is why show() turns back early
    // and hide() tests each one.
    if (!skin) return;
    inputMc_ = skin->getChild<rt::DisplayObjectContainer>("inputMc");
    // The entry's part name is also the chat's input event; one spelling.
    input_ = digitsField(inputMc_, ChatData::INPUTTXT, MAX_CHARS);
    cardMc_ = skin->getChild<rt::DisplayObjectContainer>("cardnumAndpwd");
    cardnum_ = digitsField(cardMc_, "cardnum", 0);
    cardpwd_ = digitsField(cardMc_, "cardpwd", 0);
    if (cardpwd_) cardpwd_->setDisplayAsPassword(true);
    // Until a mode is chosen the page takes an amount, as modes 1 to 3 do.
    if (cardMc_) cardMc_->setVisible(false);
    modes_ = std::make_unique<PaymentModeList>(skin->getChild<rt::DisplayObjectContainer>("paymentMode"));
}

OfficialRechargeFrame::~OfficialRechargeFrame() {
    // A page destroyed while still showing has its listeners registered; after hide() they are
    // already off.
    if (listening_) listen(false);
}

void OfficialRechargeFrame::listen(bool on) {
    listening_ = on;
    EventManager::listen(PaymentModeList::PAYMENT_MODE_FRAME_UPDATE,
                         rt::listener(this, &OfficialRechargeFrame::onModeChange), on);
    listenEntry(on);
}

void OfficialRechargeFrame::show() {
    auto host = parent_.lock();
    if (!host || !skin) return;
    // The listeners must be on before modes_->show(), or the mode event of the first showing would
    // be missed. The flag keeps a repeated show() from registering them twice.
    if (!listening_) listen(true);
    VipFrame::placeUnderHelp(*host, skin);
    touch_->start();
    // The first showing chooses the first mode, which runs onModeChange.
    modes_->show();
    // Later showings keep their mode and send no mode event, so this call is what redraws the
    // choice then.
    update();
}

void OfficialRechargeFrame::hide() {
    // The listeners come off first, so emptying the entry and moving the focus below do not run
    // the entry's handlers; the hint is therefore put back by hand.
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

std::string OfficialRechargeFrame::placeholder() const {
    return LanguageConfig::getMsg(MSG_PLACEHOLDER);
}

void OfficialRechargeFrame::clearCard() {
    if (cardnum_) cardnum_->setText("");
    if (cardpwd_) cardpwd_->setText("");
}

bool OfficialRechargeFrame::cardShown() const {
    return cardMc_ && cardMc_->visible();
}

void OfficialRechargeFrame::onModeChange(const rt::Value& mode) {
    // A value that is not a number leaves the mode, the choice and the fields as they are.
    if (!mode.isNumber()) return;
    if (input_) input_->setText("");
    restorePlaceholder();
    curPayMode = mode.toInt();
    // Tile 2 is 30 yuan in AMOUNTS, so each mode change drops a typed amount and starts again from
    // 30. A card mode needs this, because its free entry is hidden.
    currSelectId = 2;
    clearCard();
    // Mode 3 shows the amount entry and hides the card fields; mode 4 does the reverse.
    const bool card = isCardMode(curPayMode);
    if (inputMc_) inputMc_->setVisible(!card);
    if (cardMc_) cardMc_->setVisible(card);
    update();
}

void OfficialRechargeFrame::writeDescription() {
    if (!desc_) return;
    // The ingot count comes from payRmb, which has to be current before this runs; the monthly
    // card's text names no amount.
    if (rechargeMode == 0)
        desc_->setText(LanguageConfig::getMsg(MSG_EXCHANGE) +
                       std::to_string(payRmb * RechargeFrame::INGOTS_PER_YUAN) +
                       LanguageConfig::getMsg(MSG_INGOTS));
    else
        desc_->setText(LanguageConfig::getMsg(MSG_MONTH_CARD));
    UiConfig::setTextFont(*desc_);
}

void OfficialRechargeFrame::onPay() {
    if (payRmb == 0) {
        Message::show(LanguageConfig::getMsg(MSG_ZERO));
        return;
    }
    // The visibility set by onModeChange decides whether card details are required, so an
    // amount-only mode is not held up by empty hidden fields.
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
    // Without a platform nothing is sent, and the page stays open with its fields as typed.
    if (!PlatformManager::platform) return;
    // getCardAndPsd reads the fields at this point, so it has to come before clearCard().
    RechargeFrame::pay(payRmb, curPayMode, getCardAndPsd(payRmb), rechargeMode);
    // The fields go before the window closes, so nothing of the card stays
    // in the page after it is handed over.
    clearCard();
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}
