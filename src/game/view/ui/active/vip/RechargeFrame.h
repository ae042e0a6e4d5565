#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

namespace rt {
class Event;
class TextField;
}  // namespace rt

// The amount-picker page of the VIP window: ten amount tiles and a free
// entry of up to five digits, with the ingots the amount buys; its pay
// button hands the amount to the channel. The window builds it over its own
// skin and switches it with its tabs.
//
// pay is the one way any screen asks for a recharge: it gathers the role's
// identity and the amount into a pay request and hands it to the channel
// adapter. Nothing is credited here; the game server announces the ingots.
class RechargeFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.vipMc.RechargeMc";
    static constexpr std::string_view POINT_CLASS = "asset.ui.active.vipMc.PointMc";
    // Tile n's amount in yuan; place 0 is the free entry.
    static constexpr std::array<int, 11> AMOUNTS = {0, 10, 30, 50, 100, 200, 500, 1000, 2000, 3000, 5000};
    static constexpr int INGOTS_PER_YUAN = 10;
    static constexpr int MAX_CHARS = 5;
    static constexpr const char* PLACEHOLDER = "输入1-99999的整数";
    static constexpr const char* PLACEHOLDER_COLOR = "#6B6458";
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

    int payRmb = 0;
    std::shared_ptr<rt::DisplayObjectContainer> skin;

private:
    void update();
    void writeDescription();
    void restorePlaceholder();
    void listenEntry(bool on);
    void onFocusIn(rt::Event&);
    void onFocusOut(rt::Event&);
    void onChange(rt::Event&);
    void onClick(const rt::Value& target);
    void onPay();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::TextField> input_;
    std::shared_ptr<rt::TextField> desc_;
    std::shared_ptr<rt::DisplayObject> point_;
    std::shared_ptr<Touch> touch_;
    bool shown_ = false;
};
