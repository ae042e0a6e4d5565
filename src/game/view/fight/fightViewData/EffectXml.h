#pragma once

// One skill effect of a style: which effect texture starts on which frame of
// the move, and where it starts and travels to. A point is 0 for the
// attacker, 10 for the scene's origin, otherwise a target key.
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
