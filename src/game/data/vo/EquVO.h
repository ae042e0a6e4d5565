#pragma once

#include "game/data/vo/GoodsVO.h"

// One owned piece of the player's equipment. So far only what a reward's
// equipment tip needs: the kind, the quality and the five base attributes;
// the piece's record reader, sockets, strengthen and wash values come with
// the equipment model.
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
};
