/*
 * Keeps the gild steps by quality and star and answers which step comes after a given one. init
 * passes onTable to the loader, and onTable rebuilds the map from the rows readRow accepts.
 * getQualityUpTableVO works out the next key and looks it up.
 */
#include "game/data/table/EquQualityUpTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/EquPack.h"

void EquQualityUpTable::init() {
    const std::string event = EquPack::eventOf(EquPack::GET_QUALITY_UP_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &EquQualityUpTable::onTable, &EquPack::getQualityUptable, event,
                            false);
}

std::shared_ptr<EquQualityUpTableVO> EquQualityUpTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    if (!TableRows::numbers(row, 4)) return nullptr;
    auto vo = TableRows::make<EquQualityUpTableVO>();
    vo->quality = cells[0].toInt();
    vo->star = cells[1].toInt();
    vo->num = cells[2].toInt();
    // Whole-number division drops the remainder: a cell of 2550 becomes 25, and one below 100
    // becomes 0.
    vo->rate = cells[3].toInt() / 100;
    return vo;
}

void EquQualityUpTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        TableRows::slot(data, {vo->quality, vo->star}) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("EquQualityUpTable");
}

const EquQualityUpTableVO* EquQualityUpTable::getQualityUpTableVO(int quality, int star) {
    // Start from the plain next star, then override it at the two turns: (3, 2) gives (3, 3), (3,
    // 4) gives (4, 0), and (2, 1) gives (3, 0).
    Key next{quality, star + 1};
    if (quality == 2) {
        next = {3, 0};
    } else if (star == 4) {
        next = {quality + 1, 0};
    }
    auto found = data.find(next);
    return found == data.end() ? nullptr : found->second.get();
}
