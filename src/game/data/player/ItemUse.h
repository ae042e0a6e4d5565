#pragma once

#include <memory>

#include "game/data/vo/ItemVO.h"

// Uses an item from the bag or a tooltip. So far only the entry point the
// item tooltip calls; the uses by main type come with the bag, which fills
// it in.
class ItemUse {
public:
    static void useItem(const std::shared_ptr<ItemVO>& /*item*/, int /*value*/ = 0) {}
};
