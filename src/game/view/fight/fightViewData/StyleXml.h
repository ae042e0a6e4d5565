#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/view/fight/fightViewData/AtkPointXml.h"
#include "game/view/fight/fightViewData/EffectXml.h"

// One attack of a figure as its style file describes it: the animation, whether
// the attacker runs to its target, and the effects and hits by frame. A
// target key is the sufferer's seat minus the first sufferer's seat, plus 4.
struct StyleXml {
    static constexpr int RUN = 0;
    static constexpr int ON_SITE = 1;
    // The sufferer key of a normal attack's hits and of a style's first target.
    static constexpr int FIRST_TARGET = 4;

    int actionId = 0;
    int show = RUN;
    int relativePos = 0;
    int moveSpeed = 0;
    // Frame to the effects starting on it, in document order.
    std::map<int, std::vector<EffectXml>> effectObj;
    // Frame to target key to the hit; a later hit of the same frame and
    // target replaces the earlier.
    std::map<int, std::map<int, std::shared_ptr<AtkPointXml>>> atkPointObj;
};
