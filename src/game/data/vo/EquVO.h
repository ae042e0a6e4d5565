#pragma once

#include <array>

#include "game/data/vo/GoodsVO.h"

// One owned piece of the player's equipment. So far what the item tooltip
// reads: the kind, the quality, the base, washed and bonus attributes, the
// strengthening level and the sockets; the piece's record reader comes with
// the equipment model.
// stand-in: subsystem 11 (equipment and smithy)
class EquVO : public GoodsVO {
public:
    // The row id in EquTable.
    int tableId = 0;
    int quality = 0;
    int maxHp = 0;
    int normalAtt = 0;
    int magicAtt = 0;
    int normalDef = 0;
    int magicDef = 0;
    // The strengthening level; 0 for none.
    int addNum = 0;
    // What washing added to the base attributes.
    int succinctMaxHp = 0;
    int succinctNormalAtt = 0;
    int succinctMagicAtt = 0;
    int succinctNormalDef = 0;
    int succinctMagicDef = 0;
    int agile = 0;
    int hit = 0;
    int crit = 0;
    int block = 0;
    int rageAdd = 0;
    // Per socket: the item id of the inlaid gem, 0 opened and empty, -1 not
    // opened yet. A piece made from a prize has no socket opened.
    std::array<int, 5> gemList{-1, -1, -1, -1, -1};
    bool isWear = false;
};
