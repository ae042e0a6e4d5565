/*
 * Loads the guild member levels and looks one up. init hands onComplete to the loader; onComplete
 * empties data, stores the accepted rows by lv and reports to TableManager, and getByLvlData reads
 * the result.
 */
#include "game/data/table/league/LeagueMemberTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/LeaguePack.h"

void LeagueMemberTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &LeagueMemberTable::onComplete, &LeaguePack::getLeagueMemberTable,
                            LeaguePack::eventOf(LeaguePack::LEAGUE_MEMBER_TABLE), false);
}

void LeagueMemberTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        // Columns 2 and 3, point and rate, are checked as numbers by name since column 1 holds
        // text.
        if (!TableRows::isRow(r, 4) || !TableRows::numbersAt(r, {2, 3})) return false;
        auto vo = TableRows::make<LeagueMemberTableVO>();
        vo->lv = cells[0].toInt();
        vo->name = TableRows::text(cells[1]);
        vo->point = cells[2].toInt();
        vo->rate = cells[3].toInt();
        TableRows::slot(data, vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("leagueMemberTable");
}

// Exact match only: with levels 1 and 3 stored, 2 gives null and not the row below it.
std::shared_ptr<LeagueMemberTableVO> LeagueMemberTable::getByLvlData(int lvl) {
    auto it = data.find(lvl);
    return it == data.end() ? nullptr : it->second;
}
