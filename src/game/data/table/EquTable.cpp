/*
 * Keeps the equipment kinds by id and finds them by id or by type and level. init gives the loader
 * onTable, which empties the static map and fills it with the rows readRow accepts. Both lookups
 * read that map, so they find nothing before the first table.
 */
#include "game/data/table/EquTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/EquPack.h"

void EquTable::init() {
    const std::string event = EquPack::eventOf(EquPack::GET_EUQ_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &EquTable::onTable, &EquPack::getTable, event, false);
}

std::shared_ptr<EquTableVO> EquTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // Columns 1 and 8 hold the name and the description, so they are excepted from the number
    // check; 2 and 14, the icon and avatar, must also pass the id check. Moving a column means
    // changing these lists together with the reads below.
    if (!TableRows::numbers(row, 16, {1, 8}) || !TableRows::ids(row, {2, 14})) return nullptr;
    auto vo = TableRows::make<EquTableVO>();
    vo->id = cells[0].toInt();
    vo->name = TableRows::text(cells[1]);
    vo->icon = cells[2].toInt();
    vo->lv = cells[3].toInt();
    vo->quality = cells[4].toInt();
    vo->mainType = cells[5].toInt();
    vo->minorType = cells[6].toInt();
    vo->price = cells[7].toInt();
    vo->txt = TableRows::text(cells[8]);
    vo->maxHp = cells[9].toInt();
    vo->normalAtt = cells[10].toInt();
    vo->magicAtt = cells[11].toInt();
    vo->normalDef = cells[12].toInt();
    vo->magicDef = cells[13].toInt();
    vo->avatarId = cells[14].toInt();
    vo->holeNum = cells[15].toInt();
    return vo;
}

void EquTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        data[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("EquTable");
}

std::optional<std::string> EquTable::getEquByType(int main_Type, int minor_Type, int needLv) {
    // A linear scan, since the map is keyed by id alone. The level must match exactly, and if
    // several kinds match, the map's unspecified order decides whose name is returned.
    for (const auto& [id, row] : data) {
        if (row->mainType == main_Type && row->minorType == minor_Type && row->lv == needLv) return row->name;
    }
    return std::nullopt;
}

const EquTableVO* EquTable::getTableVO(int id) {
    auto found = data.find(id);
    // Borrowed from the map: do not hold it across another onTable, which clears the rows.
    return found == data.end() ? nullptr : found->second.get();
}
