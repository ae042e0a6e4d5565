/*
 * Builds a three-part key for each good and compares the keys, so the kind decides first, then a
 * value from the good's table row, then the item id. Keys are worked out anew for each comparison,
 * so a changed table row counts at once and there is nothing to keep in step.
 */
#include "game/data/player/BagSort.h"

#include <tuple>

#include "game/data/table/EquTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/data/vo/MateEquVO.h"

namespace {

struct Rank {
    int mainType;
    int minorType;
    int rank;
};

// The tidy ranks of the item types; a lower rank sorts first.
constexpr Rank TIDY_DATA[] = {
    {3, 1, 10},  {12, 9, 20},  {13, 1, 30},  {4, 1, 40},   {4, 2, 50},   {4, 3, 60},   {6, 1, 70},
    {6, 2, 80},  {6, 3, 90},   {6, 4, 100},  {6, 5, 110},  {2, 1, 120},  {2, 2, 130},  {7, 1, 140},
    {8, 1, 150}, {10, 1, 160}, {9, 1, 170},  {11, 1, 180}, {3, 2, 190},  {3, 3, 200},  {3, 4, 210},
    {3, 8, 220}, {3, 9, 230},  {3, 5, 240},  {3, 6, 250},  {3, 7, 260},  {1, 3, 270},  {1, 2, 280},
    {1, 4, 290}, {1, 1, 300},  {12, 1, 310}, {12, 2, 320}, {12, 3, 330}, {12, 4, 340}, {12, 5, 350},
};

constexpr int EQUIPMENT = 0;
constexpr int PARTNER_EQUIPMENT = 1;
constexpr int ITEM = 2;

// (kind, first key, second key): smaller sorts first.
std::tuple<int, int, int> key(const GoodsVO& goods) {
    if (auto* equ = dynamic_cast<const EquVO*>(&goods)) {
        // The main type is negated because tuples compare upward: 5 becomes -5 and sorts before
        // -3.
        const EquTableVO* row = EquTable::getTableVO(equ->tableId);
        return {EQUIPMENT, -(row ? row->mainType : 0), 0};
    }
    if (auto* mate = dynamic_cast<const MateEquVO*>(&goods)) {
        const MateEquipTableVO* row = MateEquipTable::getTableVO(mate->tableId);
        return {PARTNER_EQUIPMENT, -(row ? row->mainType : 0), 0};
    }
    if (auto* item = dynamic_cast<const ItemVO*>(&goods)) {
        const ItemTableVO* row = ItemTable::getTableVO(item->tableId);
        // The pair (12, 9) ranks 20 and goes ahead of (4, 1) with 40. Two stacks of one item get
        // equal keys, so neither is before the other.
        return {ITEM, row ? BagSort::rank(row->mainType, row->minorType) : 0, item->tableId};
    }
    return {ITEM + 1, 0, 0};
}

}  // namespace

int BagSort::rank(int mainType, int minorType) {
    for (const Rank& r : TIDY_DATA)
        if (r.mainType == mainType && r.minorType == minorType) return r.rank;
    return 0;
}

bool BagSort::before(const std::shared_ptr<GoodsVO>& a, const std::shared_ptr<GoodsVO>& b) {
    // Empty cells go behind goods. Two empty cells give false both ways, which a strict ordering
    // needs.
    if (!a || !b) return a && !b;
    return key(*a) < key(*b);
}
