#pragma once

// stand-in: subsystem 8 (fights)
// One effect of a role style: which effect plays, from which display frame
// of the attack, and where it starts and ends. Point codes name a base point
// (Effect::EFFECT_POS); the offsets are added to it.
struct EffectXml {
    int id = 0;
    int frame = 0;
    int startPoint = 0;
    int startPointX = 0;
    int startPointY = 0;
    int endPoint = 0;
    int endPointX = 0;
    int endPointY = 0;
};
