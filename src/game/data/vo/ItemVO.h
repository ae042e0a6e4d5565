#pragma once

#include "game/data/vo/GoodsVO.h"

// One stack of items in the bag. So far what the item tooltip reads; the
// stack's record reader comes with the bag. A temporary stack's `time` is the
// server second at which it entered the temporary area; it is removed 86400
// seconds later.
// stand-in: subsystem 10 (bag and items)
class ItemVO : public GoodsVO {
public:
    // The row id in ItemTable.
    int tableId = 0;
    int num = 0;
};
