#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/data/vo/ItemVO.h"

// Uses an item from the bag or a tooltip. So far only the entry point the
// item tooltip calls; the uses by main type come with the bag, which fills
// it in.
// stand-in: subsystem 10 (bag and items)
class ItemUse {
public:
    static void useItem(const std::shared_ptr<ItemVO>& /*item*/, int /*value*/ = 0) {
        StandIn::reached("ItemUse");
    }
};
