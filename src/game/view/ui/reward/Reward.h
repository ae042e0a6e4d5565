#pragma once

#include "runtime/value/Value.h"

// stand-in: subsystem 4 (view management and UI core)
// The reward effect that flies a list of prizes to the bag.
class Reward {
public:
    static void rewardEffect(const rt::Value& /*prizes*/) {}
};
