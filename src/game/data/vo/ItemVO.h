#pragma once

#include <memory>

#include "game/data/vo/GoodsVO.h"
#include "runtime/value/Value.h"

// One stack of items in the bag. A temporary stack's `time` is the server
// second at which it entered the temporary area; it is removed 86400 seconds
// later. BagData places stacks in cells; ItemData keeps them in its lists.
class ItemVO : public GoodsVO {
public:
    // The row id in ItemTable.
    int tableId = 0;
    int num = 0;

    // An item record [unread, tableId, num, state, time], where num is the
    // whole count of that item in that state. Fills vo (or a new stack) and
    // returns it; null, and vo untouched, when the record is malformed.
    static std::shared_ptr<ItemVO> serverDataToVO(const rt::Value& arr, std::shared_ptr<ItemVO> vo = nullptr);
};
