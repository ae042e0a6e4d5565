#pragma once

// The activity points and their four boxes. So far whether a box can be
// claimed, which the reward shortcut's highlight asks.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class EnergeData {
public:
    static inline bool canGetBox = false;

    static bool checkHasBoxCanGet() { return canGetBox; }
};
