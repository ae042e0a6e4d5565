#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/vip/AmountPicker.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Value.h"

// The amount-picker page of the VIP window: ten amount tiles and a free
// entry of up to five digits, with the ingots the amount buys; its pay
// button hands the amount to the channel. The window builds it over its own
// skin and switches it with its tabs.
//
// pay is the one way any screen asks for a recharge: it gathers the role's
// identity and the amount into a pay request and hands it to the channel
// adapter. Nothing is credited here; the game server announces the ingots.
class RechargeFrame : public AmountPicker {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.vipMc.RechargeMc";
    static constexpr int INGOTS_PER_YUAN = 10;
    static constexpr const char* PLACEHOLDER = "输入1-99999的整数";
    static constexpr const char* ZERO_TEXT = "充值金额不能为0";
    static constexpr const char* ITEM_NAME = "元宝";
    static constexpr int MSG_EXCHANGE = 1062, MSG_INGOTS = 273;

    // The chosen tile, 0 while a free amount is typed; kept across openings.
    static inline int currSelectId = 1;

    // Builds the request and hands it to the adapter; without one it does
    // nothing. card, when given, carries cardMoney, cardnum and cardpwd.
    static void pay(int rmb = 0, int payMode = 0, const rt::Value& card = rt::Value(), int rechargeMode = 0);
    // The request pay hands over, built afresh each call.
    static rt::Value payRequest(int rmb, int payMode, const rt::Value& card, int rechargeMode);
    // The server's date in the device's time zone: yyyymmdd.
    static std::string getYearMonthDate();

    explicit RechargeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~RechargeFrame() override;

    void show();
    void hide();

private:
    std::string placeholder() const override { return PLACEHOLDER; }
    void writeDescription() override;
    void onPay() override;

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    bool shown_ = false;
};
