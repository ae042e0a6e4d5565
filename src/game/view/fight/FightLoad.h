#pragma once

#include <functional>

// stand-in: subsystem 8 (fights)
// The fight loader. Figures, style XML, effects and fires come with the
// fight loading; until then a load completes at once.
class FightLoad {
public:
    static void startLoad(std::function<void()> complete = nullptr) {
        if (complete) complete();
    }
};
