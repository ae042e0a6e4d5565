/*
 * Tries the good's concrete type in turn, equipment, item stack, then mate equipment, and sets
 * frame and picture from that kind's table row; a null or unmatched good blanks the cell.
 */
#include "game/view/ui/active/bagFrame/ItemIcon.h"

#include <optional>
#include <string>

#include "game/data/player/ItemData.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/data/vo/MateEquVO.h"

void ItemIcon::update(const std::shared_ptr<GoodsVO>& goods) {
    data = goods;
    if (auto equ = std::dynamic_pointer_cast<EquVO>(goods)) {
        const EquTableVO* row = EquTable::getTableVO(equ->tableId);
        setIcon(equ->quality, row ? row->icon : 0);
    } else if (auto item = std::dynamic_pointer_cast<ItemVO>(goods)) {
        const ItemTableVO* row = ItemTable::getTableVO(item->tableId);
        std::optional<std::string> count;
        // The count stays unset for a single item: num 1 passes no text, num 5 passes "5".
        if (item->num > 1) count = std::to_string(item->num);
        // A stack's quality comes from its table row, while both equipment kinds carry their own;
        // without a row, quality and picture are 0.
        setIcon(row ? row->quality : 0, row ? row->icon : 0, count, ItemData::isChip(row));
    } else if (auto mate = std::dynamic_pointer_cast<MateEquVO>(goods)) {
        const MateEquipTableVO* row = MateEquipTable::getTableVO(mate->tableId);
        setIcon(mate->quality, row ? row->icon : 0);
    } else {
        clear();
    }
}

void ItemIcon::clear() {
    data = nullptr;
    hide();
}
