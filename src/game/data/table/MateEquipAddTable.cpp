/*
 * Loads the strengthen rows into a map under a four-part key and finds them by the same four
 * numbers. onTable clears the map, has readRow build each row, and leaves out those that come back
 * null.
 */
#include "game/data/table/MateEquipAddTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/MateEquipPack.h"

void MateEquipAddTable::init() {
    const std::string event = MateEquipPack::eventOf(MateEquipPack::MATE_EQUIP_ADD_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &MateEquipAddTable::onTable, &MateEquipPack::getEquipAddTable,
                            event, false);
}

std::shared_ptr<MateEquipAddTableVO> MateEquipAddTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    if (!TableRows::numbers(row, 11)) return nullptr;
    auto vo = TableRows::make<MateEquipAddTableVO>();
    // read has to fill lv, quality, mainType and minorType, since onTable builds the key from them
    // and this method itself sets only cd.
    vo->read(cells);
    vo->cd = cells[10].toInt();
    return vo;
}

void MateEquipAddTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        TableRows::slot(data, {vo->lv, vo->quality, vo->mainType, vo->minorType}) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("MateEquipAddTable");
}

const MateEquipAddTableVO* MateEquipAddTable::getMateEquAddTableVO(int lv, int quality, int mainType,
                                                                   int minorType) {
    // The order of the four numbers must be the same as in onTable: {3, 2, 1, 4} and {3, 2, 4, 1}
    // are different keys.
    auto found = data.find({lv, quality, mainType, minorType});
    return found == data.end() ? nullptr : found->second.get();
}
