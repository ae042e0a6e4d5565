#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/data/vo/PrizeVO.h"

// stand-in: subsystem 8 (fights)
// The drop table: the prizes of each drop id.
class DropTable {
public:
    static inline std::unordered_map<int, std::vector<std::shared_ptr<PrizeVO>>> data;

    // Sorts prizes by prize id, ascending.
    static void sortOn(std::vector<std::shared_ptr<PrizeVO>>& prizes) {
        std::stable_sort(prizes.begin(), prizes.end(),
                         [](const auto& a, const auto& b) { return a->id < b->id; });
    }
};
