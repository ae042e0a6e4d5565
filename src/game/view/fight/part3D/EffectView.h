#pragma once

#include "engine/gpu/Sprite3D.h"

// stand-in: subsystem 8 (fights)
// A sprite that shows one effect texture set. Additive drawing of sets whose
// description asks for it comes with the fight effects.
class EffectView : public Sprite3D {};
