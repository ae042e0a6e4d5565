#pragma once

#include "game/view/fight/part3D/action/BaseAction.h"

// stand-in: subsystem 8 (fight playback actions)
// A target's step aside; ends when the attacking move has released it.
class DodgeAction : public BaseAction {
public:
};
