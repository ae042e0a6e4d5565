#pragma once

// The daily sign-in. So far whether today's sign-in is done, which the
// reward shortcut's highlight asks.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class SignInData {
public:
    static inline bool isToday = true;
};
