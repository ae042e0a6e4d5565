#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/vip/AmountPicker.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Value.h"

class PaymentModeList;

// The card-payment page of the VIP window, for a channel that leaves both
// the amount and the way of paying to the game: the payment modes, the ten
// amount tiles, and either a free amount entry or, for the prepaid-card
// modes, the card's number and password (the chosen tile is then the card's
// face value). Its pay button hands all of it to RechargeFrame::pay and so
// to the channel adapter; the card's number and password go nowhere else:
// they are never logged or kept, and the fields are emptied whenever the
// page hides, a tile is chosen or the mode changes.
class OfficialRechargeFrame : public AmountPicker {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.vipMc.OfficialRechargeMc";
    static constexpr int MSG_PLACEHOLDER = 1058, MSG_ZERO = 1059, MSG_NO_CARD = 1060, MSG_NO_PASSWORD = 1061;
    static constexpr int MSG_EXCHANGE = 1062, MSG_INGOTS = 273, MSG_MONTH_CARD = 1284;
    // The modes that pay with a prepaid card.
    static bool isCardMode(int mode) { return mode >= 4 && mode <= 6; }

    // The chosen tile, 0 while a free amount is typed; kept across openings.
    static inline int currSelectId = 2;

    explicit OfficialRechargeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~OfficialRechargeFrame() override;

    void show();
    void hide();

    // What pay carries of the card: the amount as its face value and the
    // two fields as typed.
    rt::Value getCardAndPsd(int rmb) const;

    int curPayMode = 0;
    // Set by the VIP window before each showing: 1 buys the monthly card.
    int rechargeMode = 0;

    PaymentModeList* modeList() const { return modes_.get(); }

private:
    std::string placeholder() const override;
    void writeDescription() override;
    void onPay() override;
    void onTileChosen() override { clearCard(); }
    void clearCard();
    bool cardShown() const;
    void listen(bool on);
    void onModeChange(const rt::Value& mode);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> inputMc_;
    std::shared_ptr<rt::DisplayObjectContainer> cardMc_;
    std::shared_ptr<rt::TextField> cardnum_;
    std::shared_ptr<rt::TextField> cardpwd_;
    std::unique_ptr<PaymentModeList> modes_;
    bool listening_ = false;
};
