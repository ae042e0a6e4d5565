#pragma once

#include <string_view>

// The player's VIP state as the server last pushed it. So far only the level,
// which the start-up data barrier reports to the channel adapter.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class VipData {
public:
    // Dispatched when the server's VIP state has been applied; the
    // private-chat store waits for the first one of a login.
    static constexpr std::string_view UPDATE = "vip_data_update";

    // 0 (none) to 9.
    static inline int lv = 0;
    // The level before the last update.
    static inline int oldVipLv = 0;
};
