/*
 * Loads the guild animals into a map of maps and derives a list of their types. init hands
 * onComplete to the loader; onComplete empties data, files the accepted rows and reports to
 * TableManager. getAnimalBuildingList reads only the outer keys, so it is empty until rows have
 * arrived.
 */
#include "game/data/table/league/LeagueAnimalTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/LeagueBuildingPack.h"

void LeagueAnimalTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &LeagueAnimalTable::onComplete,
                            &LeagueBuildingPack::getAnimalTable,
                            LeagueBuildingPack::eventOf(LeagueBuildingPack::ANIMAL_TABLE), false);
}

void LeagueAnimalTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 6)) return false;
        auto vo = TableRows::make<LeagueAnimalTableVO>();
        int* const fields[] = {&vo->type, &vo->lv, &vo->exp, &vo->fee, &vo->npcId, &vo->fightId};
        for (int i = 0; i < 6; ++i) *fields[i] = cells[i].toInt();
        // A row that starts [2, 5] lands in data[2][5]. The keys are read before vo is emptied, as
        // std::move by itself moves nothing.
        TableRows::slot(TableRows::slot(data, vo->type), vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("leagueAnimalTable");
}

// Builds new records on each call, in ascending type order: rows for type 1 at levels 1 and 2 and
// for type 3 give two records, 1 and 3.
std::vector<std::shared_ptr<LeaguebuildingVO>> LeagueAnimalTable::getAnimalBuildingList() {
    std::vector<std::shared_ptr<LeaguebuildingVO>> list;
    for (const auto& [type, levels] : data) {
        auto vo = TableRows::make<LeaguebuildingVO>();
        vo->type = type;
        list.push_back(std::move(vo));
    }
    return list;
}
