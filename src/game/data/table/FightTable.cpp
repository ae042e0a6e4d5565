/*
 * Rebuilds the map of fights by id from the table the loader delivers. onTable walks the rows
 * itself, counts those it leaves out and reports the number once at the end.
 */
#include "game/data/table/FightTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/FightPack.h"
#include "runtime/io/Log.h"

void FightTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &FightTable::onTable, &FightPack::getTable,
                            FightPack::eventOf(FightPack::GET_TABLE), false);
}

void FightTable::onTable(const rt::Value& table) {
    data.clear();
    size_t skipped = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const rt::Value& row = table[i];
        // The number check covers the icon and quality; columns 1 and 4 are text.
        if (!TableRows::isRow(row, FightTableVO::ROW_SIZE) || !TableRows::numbersAt(row, {2, 3})) {
            ++skipped;
            continue;
        }
        auto vo = TableRows::make<FightTableVO>();
        vo->id = row[0].toInt();
        vo->name = TableRows::text(row[1]);
        vo->icon = row[2].toInt();
        vo->quality = row[3].toInt();
        vo->txt = TableRows::text(row[4]);
        data[vo->id] = std::move(vo);
    }
    // Logged after the loop so that many bad rows make one line; the table is still counted as
    // complete.
    if (skipped) rt::log("table", "fight_table left out " + std::to_string(skipped) + " malformed rows");
    TableManager::completeNumAdd("FightTable");
}
