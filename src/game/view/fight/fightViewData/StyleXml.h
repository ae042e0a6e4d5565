#pragma once

#include <map>
#include <vector>

#include "game/view/fight/fightViewData/EffectXml.h"

// stand-in: subsystem 8 (fights)
// One role style file as read: the action texture set the figure plays, the
// distance of its target, and its effects grouped by the display frame they
// start on, each list in document order.
struct StyleXml {
    int actionId = 0;
    int show = 0;
    int relativePos = 0;
    int moveSpeed = 0;
    std::map<int, std::vector<EffectXml>> effectObj;
};
