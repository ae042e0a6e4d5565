#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/GoodsVO.h"
#include "game/data/vo/ItemVO.h"

// stand-in: subsystem 10 (bag)
// The model of the player's bag. So far the operations the item tooltip and
// the equipment models call: placing a piece into a cell, giving a cell to
// another piece and freeing cells. The normal cells are data (null for a free
// one), the temporary area tempData (null for a free one); the bag's size
// push, its requests and its pages come with the bag, which replaces this.
class BagData {
public:
    static constexpr std::string_view UPDATE = "bag_data_update";

    static inline std::vector<std::shared_ptr<GoodsVO>> data;
    static inline std::vector<std::shared_ptr<GoodsVO>> tempData;
    // The number of normal cells.
    static inline int maxNum = 0;

    // Moves a good of the temporary area into the first free normal cell.
    static void getGoods(const std::shared_ptr<GoodsVO>& /*goods*/) {}
    // Sells count items of the stack.
    static void sell(const std::shared_ptr<ItemVO>& /*item*/, int /*count*/ = 1) {}

    // Places a piece by its state: a normal piece into cell (when that cell
    // is free) or the first free normal cell, a temporary piece into the
    // first free temporary cell; false when there is no room. Dispatches
    // "bag_data_update" (false) after a placement.
    static bool inBagEqu(const std::shared_ptr<GoodsVO>& piece, int cell = -1);
    static bool inBagMateEqu(const std::shared_ptr<GoodsVO>& piece) { return inBagEqu(piece); }
    // Gives piece's normal cell to other, or frees it when other is null.
    static void replaceVO(const std::shared_ptr<GoodsVO>& piece, const std::shared_ptr<GoodsVO>& other);
    // Frees the normal cell, or the temporary cell, that holds goods.
    static void setNullNum(const std::shared_ptr<GoodsVO>& goods);
    static void setFalseNum(const std::shared_ptr<GoodsVO>& goods);
    // Whether any cell holds goods.
    static bool holds(const std::shared_ptr<GoodsVO>& goods);

    static void reset() {
        data.clear();
        tempData.clear();
        maxNum = 0;
    }
};
