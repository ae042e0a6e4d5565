#pragma once

#include <memory>

#include "game/data/vo/MateEquVO.h"

// The model of partner equipment. So far what the item tooltip hands over:
// the piece the merge popup feeds and the piece whose wearer is being
// chosen, and the sell entry point, which partner equipment fills in with
// its request.
class MateEquipData {
public:
    static inline std::shared_ptr<MateEquVO> currentEaterMateEquVO;
    static inline std::shared_ptr<MateEquVO> currentSelectMateEquVO;

    static void sell(const std::shared_ptr<MateEquVO>& /*equ*/) {}
};
