#pragma once

#include <string>

#include "runtime/value/Object.h"

// The result callback a pay request carries to the channel adapter, under
// the key "fun". Adapters that report a card payment's outcome call it with
// the payment service's code; a success says nothing, because the ingots are
// only announced when the game server's notice of the recharge arrives.
class PayResult : public rt::Object {
public:
    static constexpr int SUCCESS = 200;
    static constexpr int CARD_WRONG = 104;
    static constexpr int CARD_USED = 107;
    static constexpr const char* CARD_WRONG_TEXT = "充值卡卡号或密码错误";
    static constexpr const char* CARD_USED_TEXT = "充值卡已被使用";
    static constexpr const char* FAILED_TEXT = "充值失败";

    // The toast for the code, empty for a success.
    static std::string textOf(int code);
    void operator()(int code) const;
};
