#pragma once

#include <memory>

#include "game/data/vo/GoodsVO.h"

// The order of the bag's tidy: equipment, then partner equipment, each by
// higher main type first, then items by the rank of their item type and by
// lower item id. A type pair without a rank ranks 0 and so sorts before every
// ranked item. A good without a table row sorts as the neutral value of its
// kind (main type 0, rank 0).
class BagSort {
public:
    // Strict ordering: true when a sorts before b.
    static bool before(const std::shared_ptr<GoodsVO>& a, const std::shared_ptr<GoodsVO>& b);
    // The rank of an item type pair; 0 for a pair not in the table.
    static int rank(int mainType, int minorType);
};
