#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// A duel invitation waits for the player's answer. A tap opens the answer
// dialog with the seconds left, or, when the time is over, declines the
// invitation and says so; at its expiry the invitation is declined and the
// notice goes.
class Pvp {
public:
    static constexpr int EXPIRED_MSG = 1104;

    static void init();
    // Declines the waiting invitation and lowers the notice.
    static void delPvp();

    static inline std::shared_ptr<NoticeBtn> btn;

private:
    static void onInvite(const rt::Value&);
    static void raise();
    static double secondsLeft();
    static void onClick(const rt::Value&);
};
