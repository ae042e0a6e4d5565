#pragma once

#include <memory>

#include "game/data/vo/EquAttrs.h"
#include "game/data/vo/GoodsVO.h"
#include "runtime/value/Value.h"

// One piece of partner equipment. A loose piece lies in one bag cell by its
// state; a worn piece lies in none and exists only in the partner-equipment
// model, which refills the same object from each push.
//
// The server form, 20 positions: 0 ServerId, 1 mateId (0 nobody), 2 tableId,
// 3 quality 1-6, 4-13 maxHp normalAtt magicAtt normalDef magicDef rageAdd
// agile hit block crit, 14 addNum 0-99, 15 isWear 0/1, 16 state, 17 exp,
// 18 totalExp, 19 time in seconds.
class MateEquVO : public GoodsVO, public EquAttrs {
public:
    static constexpr size_t SERVER_SIZE = 20;

    int ServerId = 0;
    // The serverId of the partner who wears it; 0 for nobody.
    int mateId = 0;
    // The row id in MateEquipTable; the row is also the piece's level.
    int tableId = 0;
    int quality = 0;
    // The strengthening level; 0 for none.
    int addNum = 0;
    // 1 worn, 0 not.
    int isWear = 0;
    // Experience within the current level, and over all levels.
    int exp = 0;
    int totalExp = 0;

    // Reads the form into vo, or a new piece when vo is null, and returns it;
    // a form that is short, of the wrong kind or out of its ranges fills
    // nothing and gives null.
    static std::shared_ptr<MateEquVO> serverDataToVO(const rt::Value& arr,
                                                     std::shared_ptr<MateEquVO> vo = nullptr);
};
