#pragma once

#include "game/view/fight/part3D/action/BaseAction.h"

// stand-in: subsystem 8 (fight playback actions)
// The end of a killed role: its buffs go and it fades; ends at once.
class DieAction : public BaseAction {
public:
    void play() override;
};
