#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class OfficialRechargeFrame;
class PayBackFrame;
class RechargeFrame;
class Touch;
class VipInfoFrame;

// The VIP window: three pages behind three tabs, my VIP (the level strip,
// the gifts and privileges of each level), pay (only for a channel that
// leaves the payment to the game: the amount picker, or the card-payment
// page when the channel leaves the way of paying to the game too) and pay-back (the tiers, the
// page it opens on). Built at its first opening and kept; a later opening
// shows the page it showed last. Screens send the player to a page through
// gotoRechargeFrame and gotoPayBackFrame.
class VipFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.VipMc";
    static constexpr int HELP_ID = 127001;
    // The window's page area, where the pay-back page's own skin is placed.
    static constexpr double PAGE_X = -440, PAGE_Y = -188;

    explicit VipFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~VipFrame() override;

    static std::string skinUrl();
    // Puts a page's skin into the window's skin just under its help button,
    // so the button stays over every page; a skin without one takes the page
    // on top.
    static void placeUnderHelp(rt::DisplayObjectContainer& host,
                               const std::shared_ptr<rt::DisplayObject>& page);
    // Opens the window on its pay page in that recharge mode.
    static void gotoRechargeFrame(int rechargeMode = 0);
    // Opens the window on its pay-back page.
    static void gotoPayBackFrame();

    void gotoPage(int mode = 0);
    void gotoBackPage();

    // The mode the pay page hands the channel: 0 a recharge, 1 a monthly-
    // card purchase.
    int rechargeMode = 0;

    // The name of the current tab: "myTagBtn", "payTagBtn" or "backBtn".
    const std::string& currentTab() const { return tab_; }
    const std::shared_ptr<VipInfoFrame>& infoPage() const { return info_; }
    const std::shared_ptr<RechargeFrame>& payPage() const { return pay_; }
    const std::shared_ptr<OfficialRechargeFrame>& cardPayPage() const { return cardPay_; }
    const std::shared_ptr<PayBackFrame>& payBackPage() const { return payBack_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void forget() override;
    void switchTo(const std::string& tab);
    void hidePage(const std::string& tab);
    void onClick(const rt::Value& target);
    void goPay();
    void help();
    void showPayPage();
    bool hasPayPage() const { return pay_ || cardPay_; }

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<VipInfoFrame> info_;
    std::shared_ptr<RechargeFrame> pay_;
    std::shared_ptr<OfficialRechargeFrame> cardPay_;
    std::shared_ptr<PayBackFrame> payBack_;
    std::shared_ptr<rt::DisplayObject> infoMc_;
    std::string tab_ = "backBtn";
    // The page shown now: a tab name, or "myTagBtn" before the first switch.
    std::string page_ = "myTagBtn";
    bool pendingPay_ = false;
};
