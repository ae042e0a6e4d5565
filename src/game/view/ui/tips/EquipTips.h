#pragma once

#include <memory>

#include "engine/util/StandIn.h"

class MateEquVO;

// The tip of one partner-equipment piece; in mode 1 (a worn piece) it
// carries the swap, merge and unload buttons. So far only the call of the
// partner panel's slots.
// stand-in: subsystem 13 (partner equipment and traits)
class EquipTips {
public:
    static constexpr int WORN = 1;

    void show(const std::shared_ptr<MateEquVO>& /*piece*/, double /*x*/, double /*y*/, int /*mode*/) {
        StandIn::reached("EquipTips");
    }
};
