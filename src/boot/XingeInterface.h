#pragma once

#include "boot/BaseInterface.h"

// The push-notification service reached through the helper: every
// operation is "ane_pushService" with its operation code first.
class XingeInterface : public BaseInterface {
public:
    static constexpr int REGISTER_PUSH = 1;

    using BaseInterface::BaseInterface;

    // Registers the device without an account.
    void registerPush() { call(ANE_PUSHSERVICE, {REGISTER_PUSH}); }
};
