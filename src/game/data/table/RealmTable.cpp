/*
 * Holds the realm steps in a map of maps and answers lookups on it. init() starts the fetch and
 * onTable() fills the map; getNext() only works out the next key and leaves the search to getVO().
 */
#include "game/data/table/RealmTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/RealmPack.h"

void RealmTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &RealmTable::onTable, &RealmPack::getTable,
                            RealmPack::eventOf(RealmPack::GET_TABLE), false);
}

void RealmTable::onTable(const rt::Value& table) {
    // From here on the table counts as loaded, even if no row passes the checks below.
    data.emplace();
    TableRows::forEach(table, "realm_table", [&](const rt::Value& row) {
        const TableRows::Row cells(row);
        if (!TableRows::isRow(row, RealmTableVO::ROW_SIZE) || !TableRows::numbersFrom(row, 1, 8)) {
            return false;
        }
        auto vo = TableRows::make<RealmTableVO>();
        // The order of this list is the column order: cell f is written to fields[f], so a new
        // column must keep its place in both.
        int* const fields[] = {&vo->layer,     &vo->lv,       &vo->maxHp,     &vo->normalAtt, &vo->magicAtt,
                               &vo->normalDef, &vo->magicDef, &vo->needLearn, &vo->needLv};
        for (size_t f = 0; f < std::size(fields); ++f) *fields[f] = cells[static_cast<int>(f)].toInt();
        TableRows::slot(TableRows::slot(*data, vo->layer), vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("RealmTable");
}

std::shared_ptr<RealmTableVO> RealmTable::getVO(int layer, int lv) {
    if (!data) return nullptr;
    auto main = data->find(layer);
    // Searching with find() keeps a failed lookup from adding an empty layer to the map.
    if (main == data->end()) return nullptr;
    auto row = main->second.find(lv);
    return row == main->second.end() ? nullptr : row->second;
}

// A null result can also mean that the table has not arrived yet, since getVO() gives null for
// that too.
std::shared_ptr<RealmTableVO> RealmTable::getNext(int layer, int lv) {
    return lv >= 3 ? getVO(layer + 1, 1) : getVO(layer, lv + 1);
}
