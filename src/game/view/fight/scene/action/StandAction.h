#pragma once

#include <string_view>

#include "game/view/fight/scene/action/BaseAction.h"

// The fight stance at the end of a queue: the stand loop starts and the
// action ends at once; the loop keeps playing after it.
class StandAction : public BaseAction {
public:
    static constexpr std::string_view URL = "fightStand_6.xml";

    void play() override;
};
