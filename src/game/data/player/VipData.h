#pragma once

// The player's VIP state as the server last pushed it. So far only the level,
// which the start-up data barrier reports to the channel adapter.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class VipData {
public:
    // 0 (none) to 9.
    static inline int lv = 0;
};
