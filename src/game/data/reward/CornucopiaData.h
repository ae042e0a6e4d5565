#pragma once

#include <string_view>

// The month card of the simplified-script edition. So far whether its
// shortcut should be highlighted (not started, run out, or today's prize
// not taken) and the event its prize sends.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class CornucopiaData {
public:
    static constexpr std::string_view GET_PRIZE = "get_cornucopia_prize";
    static inline bool selectMc = false;

    static bool checkSelectMc() { return selectMc; }
};
