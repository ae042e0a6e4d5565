#pragma once

#include <memory>

#include "game/data/vo/fightReport/SuffererReportVO.h"

// stand-in: subsystem 8 (fight playback actions)
// The one hit a move lands on a sufferer until moves play their style's
// attack points frame by frame.
class StyleHits {
public:
    // The sufferer's role takes the whole reported damage as its last hit;
    // the first hit of a move also puts the sufferer's buffs on.
    static void strike(const std::shared_ptr<SuffererReportVO>& sufferer, bool addBuff);
};
