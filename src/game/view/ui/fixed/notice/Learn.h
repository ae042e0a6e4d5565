#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// Qi circulation: raised once the wait for the next run is over while the
// day's allowance is not used up (function 30401 open); it leads to the
// circulation window. A wait still to run is timed to its end.
class Learn {
public:
    static void init();

    static inline std::shared_ptr<NoticeBtn> btn;
    static constexpr int FUN_ID = 30401;
    static inline bool isAddTime = false;

private:
    static void check(const rt::Value& = rt::Value());
    static void timeOver();
    static void onClick(const rt::Value&);
};
