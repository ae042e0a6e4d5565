#pragma once

#include "game/view/fight/part3D/action/BaseAction.h"

// stand-in: subsystem 8 (fight playback actions)
// Getting up after a knock-up; ends when the animation has played once.
class WillOccurAction : public BaseAction {
public:
};
