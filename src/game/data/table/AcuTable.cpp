/*
 * Loads the acupoint table into a map of maps and looks layers up in it. onTable gives data a
 * value before reading any row, so a table without usable rows still differs from one that has not
 * loaded, although getVO answers null for both.
 */
#include "game/data/table/AcuTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/AcuPack.h"

void AcuTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &AcuTable::onTable, &AcuPack::getTable,
                            AcuPack::eventOf(AcuPack::GET_TABLE), false);
}

void AcuTable::onTable(const rt::Value& table) {
    data.emplace();
    TableRows::forEach(table, "acu_table", [&](const rt::Value& row) {
        const TableRows::Row cells(row);
        if (!TableRows::isRow(row, AcuTableVO::ROW_SIZE) || !TableRows::numbersFrom(row, 1, 15)) {
            return false;
        }
        auto vo = TableRows::make<AcuTableVO>();
        vo->lv = cells[0].toInt();
        vo->type = cells[1].toInt();
        vo->needLv = cells[2].toInt();
        // Points count from 1 and their cells from 3: point 1 reads cell 3 and point 9 reads cell
        // 11.
        for (int point = 1; point <= 9; ++point) vo->acuObj[point] = cells[2 + point].toInt();
        vo->chain_1 = cells[12].toInt();
        vo->chain_2 = cells[13].toInt();
        vo->magicAdd = cells[14].toInt();
        vo->needLearn = cells[15].toInt();
        // The sum is kept ready: 10, 20 and a magicAdd of 5 give 35.
        vo->allChain = vo->chain_1 + vo->chain_2 + vo->magicAdd;
        // The inner slot picks the kind's map, the outer one the layer within it.
        TableRows::slot(TableRows::slot(*data, vo->type), vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("AcuTable");
}

std::shared_ptr<AcuTableVO> AcuTable::getVO(int type, int lv) {
    // An empty optional must not be dereferenced. The lookups use find, so asking for an unknown
    // kind adds nothing to the map.
    if (!data) return nullptr;
    auto kind = data->find(type);
    if (kind == data->end()) return nullptr;
    auto row = kind->second.find(lv);
    return row == kind->second.end() ? nullptr : row->second;
}
