#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/SellerVO.h"
#include "runtime/value/Value.h"

// The travelling businessman: today's window, which the game clock turns
// into daily arrival and departure timers, and the goods on sale, which his
// dialog asks for before it opens the shop. The model is passive: it stores
// what the server sends and tells the dialog, the clock and the shop by hub
// events. The first window of a login (1043/6) reports "SellerData" to the
// start-up data barrier; later windows of the login are not read.
class SellerData {
public:
    static constexpr EventName OPEN_BUSINESS = "seller_data_open_business";
    static constexpr EventName SHOW_BUSINESS = "seller_data_show_business";
    static constexpr EventName UPDATA_BUSINESS = "seller_data_updata_business";

    // [arrival, departure] in seconds on the server clock; empty until the
    // first window of the login is in.
    static inline std::vector<double> sellerTime;
    static inline std::unordered_map<int, std::shared_ptr<SellerVO>> sellerVoByIdKey;

    static void init();
    static void sellerGetData();
    static void sellerBuy(int type, int id, int num);
    static void initData(const rt::Value& arr);
    static void updataSellerInfo(const rt::Value& arr);

private:
    static void onShowTime(const rt::Value& window);

    static inline bool reported_ = false;
};
