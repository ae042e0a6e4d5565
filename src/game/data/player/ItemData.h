#pragma once

#include <span>
#include <string>

#include "game/LanguageConfig.h"
#include "game/data/table/tableVO/ItemTableVO.h"

// The model of the player's items. So far only the item names that rewards
// and tips show; the stacks, counts and item messages come with the bag.
// stand-in: subsystem 10 (bag and items)
class ItemData {
public:
    // The row's name, followed by "fragment" or "scroll remnant" for the
    // fragment kinds; for a missing row, the text that says there is no such
    // item.
    static std::string getItemName(const ItemTableVO* row) {
        if (!row) return LanguageConfig::getMsg(173);
        if (row->mainType == 3) {
            switch (row->minorType) {
                case 2:
                case 3:
                case 4:
                case 8:
                    return row->name + LanguageConfig::getMsg(174);
                case 5:
                case 6:
                case 7:
                    return row->name + LanguageConfig::getMsg(175);
                default:
                    break;
            }
        }
        return row->name;
    }

    // The count of that item over the stacks of the bag's normal area. The
    // stacks come with the bag, which fills this in; until then none is held.
    static int getItemNum(int /*tableId*/) { return 0; }
    // The counts of several item ids together.
    static int getItemNumFromIdList(std::span<const int> ids) {
        int num = 0;
        for (int id : ids) num += getItemNum(id);
        return num;
    }
};
