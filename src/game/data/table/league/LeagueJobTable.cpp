/*
 * Loads the guild positions and tests whether one holds a given power. init hands onComplete to
 * the loader; onComplete empties data, stores the accepted rows with their power lists and reports
 * to TableManager. checkPower then searches the list of one position.
 */
#include "game/data/table/league/LeagueJobTable.h"

#include <algorithm>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/LeaguePack.h"

void LeagueJobTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &LeagueJobTable::onComplete, &LeaguePack::getLeagueJobTable,
                            LeaguePack::eventOf(LeaguePack::LEAGUE_JOB_TABLE), false);
}

void LeagueJobTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::isRow(r, 4) || !TableRows::numbersAt(r, {2})) return false;
        auto vo = TableRows::make<LeagueJobTableVO>();
        vo->lv = cells[0].toInt();
        vo->name = TableRows::text(cells[1]);
        vo->rate = cells[2].toInt();
        // The text "1,3" becomes the list 1, 3, which checkPower compares number by number.
        vo->power = TableRows::intList(cells[3]);
        // An empty power text is one piece that reads as 0.
        if (vo->power.empty()) vo->power.push_back(0);
        TableRows::slot(data, vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("leagueJobTable");
}

// Only the position's own list counts, nothing is taken over from other levels. The 0 put in for
// an empty text matches none of the POWER constants, which start at 1.
bool LeagueJobTable::checkPower(int positionLv, int powerId) {
    auto it = data.find(positionLv);
    if (it == data.end() || !it->second) return false;
    const auto& power = it->second->power;
    return std::find(power.begin(), power.end(), powerId) != power.end();
}
