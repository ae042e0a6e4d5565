#pragma once

#include "game/view/fight/part3D/action/BaseAction.h"

// The fight stance at the end of a chain: sets the stand animation and ends
// at once.
class StandAction : public BaseAction {
public:
    void play() override;
};
