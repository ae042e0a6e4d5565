#pragma once

#include "game/view/fight/scene/action/FlyAction.h"

// A hit on a role already in the air: the knock-up again from the present
// height, on the fall-down set the role already shows, starting from the
// rising pose (frame 9), which holds until the fall begins.
class FlySufHitAction : public FlyAction {
public:
    void play() override;

protected:
    void startAction() override;
};
