#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/data/vo/MateEquVO.h"

// The model of partner equipment. So far what the item tooltip hands over:
// the piece the merge popup feeds and the piece whose wearer is being
// chosen, and the sell entry point, which partner equipment fills in with
// its request.
// stand-in: subsystem 13 (partner equipment and traits)
class MateEquipData {
public:
    static inline std::shared_ptr<MateEquVO> currentEaterMateEquVO;
    static inline std::shared_ptr<MateEquVO> currentSelectMateEquVO;

    static void sell(const std::shared_ptr<MateEquVO>& /*equ*/) { StandIn::reached("MateEquipData::sell"); }
};
