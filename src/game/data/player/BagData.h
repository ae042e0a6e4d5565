#pragma once

#include <memory>

#include "game/data/vo/GoodsVO.h"
#include "game/data/vo/ItemVO.h"

// The model of the player's bag. So far only the two operations the item
// tooltip calls; the cells, the temporary area and the bag's requests come
// with the bag, which fills these in.
class BagData {
public:
    // Moves a good of the temporary area into the first free normal cell.
    static void getGoods(const std::shared_ptr<GoodsVO>& /*goods*/) {}
    // Sells count items of the stack.
    static void sell(const std::shared_ptr<ItemVO>& /*item*/, int /*count*/ = 1) {}
    // Tidies the normal cells.
    static void tidy() {}
};
