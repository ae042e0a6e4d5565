/*
 * Loads the partner-equipment rows into a map by id. init names onTable as the loader's callback;
 * onTable empties the map, passes the rows through readRow and stores those that are well formed.
 * The table is counted in after the rows, so the map is already filled at that point.
 */
#include "game/data/table/MateEquipTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/MateEquipPack.h"

void MateEquipTable::init() {
    const std::string event = MateEquipPack::eventOf(MateEquipPack::MATE_EQUIP_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &MateEquipTable::onTable, &MateEquipPack::getEquipTable, event,
                            false);
}

std::shared_ptr<MateEquipTableVO> MateEquipTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // Columns 1, 3 and 4 are read as text and so are exempt from the number check. The icon in
    // column 2 has the extra id check. A failure returns null before any object is made, and
    // onTable skips the row.
    if (!TableRows::numbers(row, 17, {1, 3, 4}) || !TableRows::ids(row, {2})) return nullptr;
    auto vo = TableRows::make<MateEquipTableVO>();
    vo->id = cells[0].toInt();
    vo->name = TableRows::text(cells[1]);
    vo->icon = cells[2].toInt();
    vo->txt_1 = TableRows::text(cells[3]);
    vo->txt_2 = TableRows::text(cells[4]);
    vo->quality = cells[5].toInt();
    vo->mainType = cells[6].toInt();
    vo->minorType = cells[7].toInt();
    vo->basicExp = cells[8].toInt();
    vo->needExp = cells[9].toInt();
    vo->price = cells[10].toInt();
    vo->buyPrice = cells[11].toInt();
    vo->maxHP = cells[12].toInt();
    vo->normalAtt = cells[13].toInt();
    vo->magicAtt = cells[14].toInt();
    vo->normalDef = cells[15].toInt();
    vo->magicDef = cells[16].toInt();
    return vo;
}

void MateEquipTable::onTable(const rt::Value& table) {
    dataById.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        // With a repeated id the later row wins.
        dataById[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("MateEquipTable");
}

// Null for an unknown id. The map owns the row, so look it up again after a reload instead of
// keeping the pointer.
const MateEquipTableVO* MateEquipTable::getTableVO(int id) {
    auto found = dataById.find(id);
    return found == dataById.end() ? nullptr : found->second.get();
}
