#pragma once

#include <string_view>

// stand-in: subsystem 18 (PvP and activities)
// The dungeon model, as far as the task events read it.
class InstanceData {
public:
    // A dungeon run ended.
    static constexpr std::string_view OVER = "instance_data_over";
    static inline int currentInstanceId = 0;
};
