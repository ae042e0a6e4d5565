#pragma once

#include "game/data/vo/GoodsVO.h"

// One owned piece of partner equipment. So far what the item tooltip reads;
// the piece's record reader comes with partner equipment.
// stand-in: subsystem 13 (partner equipment and traits)
class MateEquVO : public GoodsVO {
public:
    // The row id in MateEquipTable.
    int tableId = 0;
    int quality = 0;
    // The strengthening level; 0 for none.
    int addNum = 0;
    int exp = 0;
    int maxHp = 0;
    int normalAtt = 0;
    int magicAtt = 0;
    int normalDef = 0;
    int magicDef = 0;
    int rageAdd = 0;
    int agile = 0;
    int hit = 0;
    int block = 0;
    int crit = 0;
};
