/*
 * Loads the guild buildings into a map of maps and derives the list of types to show. init hands
 * onComplete to the loader; onComplete empties data, files the accepted rows and reports to
 * TableManager. getAllBuildingList makes new records from the outer keys, so changing one leaves
 * the table as it is.
 */
#include "game/data/table/league/LeagueBuildingTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/LeagueBuildingPack.h"

void LeagueBuildingTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &LeagueBuildingTable::onComplete,
                            &LeagueBuildingPack::getBuildingTable,
                            LeagueBuildingPack::eventOf(LeagueBuildingPack::BUILDING_TABLE), false);
}

void LeagueBuildingTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 5)) return false;
        auto vo = TableRows::make<LeagueBuildingTableVO>();
        // The pointers must keep the column order; all are int, so the compiler would not notice
        // two swapped.
        int* const fields[] = {&vo->type, &vo->lv, &vo->price, &vo->time, &vo->fee};
        for (int i = 0; i < 5; ++i) *fields[i] = cells[i].toInt();
        TableRows::slot(TableRows::slot(data, vo->type), vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("leagueBuildingTable");
}

std::vector<std::shared_ptr<LeaguebuildingVO>> LeagueBuildingTable::getAllBuildingList() {
    std::vector<std::shared_ptr<LeaguebuildingVO>> list;
    for (const auto& [type, levels] : data) {
        // These types are left out of the list only; their rows stay in data. With types 1, 16 and
        // 30 delivered the list holds 1 and 30.
        if (type == 16 || type == 26 || type == 27) continue;
        auto vo = TableRows::make<LeaguebuildingVO>();
        vo->type = type;
        list.push_back(std::move(vo));
    }
    return list;
}
