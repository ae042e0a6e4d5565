#pragma once

#include <functional>
#include <map>
#include <utility>

#include "game/data/table/TableRows.h"

// One layer of one meridian kind (1 school, 2 foot): the player level its
// points need, the learn points each point costs, the value each of its nine
// points gives once open (cumulative over the layers: the gain of a layer is
// its value less the layer before's) and the layer's chain bonus in
// hundredths of a percent.
class AcuTableVO {
public:
    static constexpr int ROW_SIZE = 16;

    int lv = 0;
    int type = 0;
    int needLv = 0;
    // Point 1 to 9 -> its value: point 1 life, even points outer attack, odd
    // points above 1 inner attack. Nine nodes a row over the whole table,
    // so they come from the rows' pool rather than the general allocator.
    std::map<int, int, std::less<int>, rt::BlockAllocator<std::pair<const int, int>, TableRows::RowPool>>
        acuObj;
    int chain_1 = 0;
    int chain_2 = 0;
    int magicAdd = 0;
    int needLearn = 0;
    int allChain = 0;
};
