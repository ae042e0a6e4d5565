#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// The world boss has come (function 40112 open): a tap lowers it and goes
// to the boss's entrance. While the function is closed its news is ignored.
class Boss {
public:
    static void init();

    static inline std::shared_ptr<NoticeBtn> btn;
    static constexpr int FUN_ID = 40112;
    static constexpr int BOSS_BUILDING_TYPE = 19;

private:
    static void onStart(const rt::Value& started);
    static void onClick(const rt::Value&);
};
