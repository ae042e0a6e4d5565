#pragma once

#include <functional>

#include "runtime/value/Value.h"

// The avoid-war protection's two requests. It holds no state: the
// protection's end time comes with the own guild's record.
class LeagueAvoidWarData {
public:
    using Reply = std::function<void(const rt::Value& reply)>;

    static void init() {}
    // [code]: 0 bought, -1 wealth too low, -2 no power, -3 already protected.
    static void sendAvoidSure(Reply callBack);
    // [code]: 0 cancelled, -1 no power, 2 already ended.
    static void sendAvoidOver(Reply callBack);
};
