/*
 * Keeps the garden's levels in a static map by level, for getVO to search. onTable clears the map,
 * checks and converts the rows of the loader's table, and counts the table as complete even if
 * rows were left out.
 */
#include "game/data/table/HerbalGardenTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/HerbalGardenPack.h"

void HerbalGardenTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &HerbalGardenTable::onTable, &HerbalGardenPack::getTable,
                            HerbalGardenPack::eventOf(HerbalGardenPack::GET_TABLE), false);
}

void HerbalGardenTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, "herbal_garden_table", [&](const rt::Value& row) {
        const TableRows::Row cells(row);
        if (!TableRows::isRow(row, HerbalGardenTableVO::ROW_SIZE) || !TableRows::numbersFrom(row, 1, 15)) {
            return false;
        }
        auto vo = TableRows::make<HerbalGardenTableVO>();
        // The pointers stand in column order, cells 0 to 9, so an entry added or moved here shifts
        // what the later fields receive. The cells from 10 on are read singly because two of them
        // are scaled.
        int* const ints[] = {&vo->lv,     &vo->a_time, &vo->a_num,  &vo->b_time, &vo->b_num,
                             &vo->c_time, &vo->c_num,  &vo->d_time, &vo->d_num,  &vo->help};
        for (size_t f = 0; f < std::size(ints); ++f) *ints[f] = cells[static_cast<int>(f)].toInt();
        vo->help_rate = cells[10].toNumber() / 10000;
        vo->steal_time = cells[11].toInt();
        // Scaled like help_rate, in ten-thousandths: 500 gives 0.05.
        vo->steal_num = cells[12].toNumber() / 10000;
        vo->money_tree = cells[13].toInt();
        vo->watering = cells[14].toInt();
        vo->tree_time = cells[15].toInt();
        TableRows::slot(data, vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("HerbalGardenTable");
}

std::shared_ptr<HerbalGardenTableVO> HerbalGardenTable::getVO(int lv) {
    auto it = data.find(lv);
    // The caller shares ownership, so its row stays valid after a reload clears the map.
    return it == data.end() ? nullptr : it->second;
}
