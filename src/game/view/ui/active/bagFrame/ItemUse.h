#pragma once

#include <memory>

#include "game/data/vo/ItemVO.h"

// What "use" means for an item stack of the bag, by the kind of the item: a
// refusal toast, the screen where the item is spent, or the use request with
// its answer shown. Called by a double tap in the bag grid and by the item
// tooltip's use buttons. Keeps no state.
class ItemUse {
public:
    // value is not sent: a direct use always sends 0.
    static void useItem(const std::shared_ptr<ItemVO>& itemVO, int value = 0);
    // Whether the weapon that a weapon drawing makes is already owned.
    static bool checkHasOwned(const ItemVO& itemVO);
};
