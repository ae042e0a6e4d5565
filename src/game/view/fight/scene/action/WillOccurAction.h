#pragma once

#include <string_view>

#include "game/view/fight/scene/action/BaseAction.h"

// Getting up after a knock-up: the get-up animation, played once.
class WillOccurAction : public BaseAction {
public:
    static constexpr std::string_view URL = "willOccur_6.xml";

    void play() override;
};
