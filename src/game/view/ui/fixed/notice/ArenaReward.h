#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// The arena's ranking prize: raised when the arena says it may be claimed;
// a tap claims it behind the busy indicator and flies the prizes to the bag,
// leaving the notice panel open.
class ArenaReward {
public:
    static void init();

    static inline std::shared_ptr<NoticeBtn> btn;

private:
    static void onCanReward(const rt::Value& can);
    static void onClick(const rt::Value&);
};
