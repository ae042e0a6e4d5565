/*
 * Keeps the training rows in a map keyed by quality and level. init hands the loader onTable,
 * which empties the map, passes the rows through readRow and then reports the table to
 * TableManager. getTableVO reads the same map, so it returns null until a table has arrived.
 */
#include "game/data/table/partner/MateBringupTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/PartnerPack.h"

void MateBringupTable::init() {
    const std::string event = PartnerPack::eventOf(PartnerPack::MATE_BRINGUP_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &MateBringupTable::onTable, &PartnerPack::getMateBringupTable,
                            event, false);
}

std::shared_ptr<MateBringupTableVO> MateBringupTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // A row that fails the check gives null, which onTable answers with false, storing nothing.
    if (!TableRows::numbers(row, 8)) return nullptr;
    auto vo = TableRows::make<MateBringupTableVO>();
    vo->lv = cells[0].toInt();
    vo->quality = cells[1].toInt();
    vo->maxHp = cells[2].toInt();
    vo->normalAtt = cells[3].toInt();
    vo->magicAtt = cells[4].toInt();
    vo->normalDef = cells[5].toInt();
    vo->magicDef = cells[6].toInt();
    vo->pay = cells[7].toInt();
    return vo;
}

void MateBringupTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        // The key puts quality first although the row starts with the level: a row beginning [5,
        // 3] is stored under {3, 5}. getTableVO must build its key in the same order.
        TableRows::slot(data, {vo->quality, vo->lv}) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("mateBringupTable");
}

// The pointer is borrowed from data, which onTable clears, so look the row up again after a reload
// instead of keeping it.
const MateBringupTableVO* MateBringupTable::getTableVO(int quality, int lv) {
    auto found = data.find({quality, lv});
    return found == data.end() ? nullptr : found->second.get();
}
