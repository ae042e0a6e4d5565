#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// Pay-back prizes waiting to be taken; lowered only once none waits. It
// leads to the VIP window.
class RechargePrize {
public:
    static void init();

    static inline std::shared_ptr<NoticeBtn> btn;

private:
    static void onUpdate(const rt::Value& waiting);
    static void lowerIfTaken();
    static void onClick(const rt::Value&);
};
