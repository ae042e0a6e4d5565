/*
 * Keeps lists of prizes by drop id and picks out those that apply to the player. init empties the
 * map and starts the load; onTable adds the main rows and then listens for further ones, which
 * onOtherTable merges through the same addRows. getDropPrize works on a row the caller already
 * holds.
 */
#include "game/data/table/DropTable.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/DropPack.h"
#include "runtime/io/Log.h"

void DropTable::init() {
    data.clear();
    ServerTableLoader::load(SHARED_OBJ_KEY, &DropTable::onTable, &DropPack::getTable,
                            DropPack::eventOf(DropPack::GET_DROP_TABLE), false);
}

void DropTable::onTable(const rt::Value& table) {
    addRows(table);
    // Subscribing after addRows means the main rows cannot overwrite rows taken from this event.
    EventManager::addEventListener(DropPack::eventOf(DropPack::GET_OTHER_DROP_TABLE),
                                   rt::listener(&DropTable::onOtherTable));
    TableManager::completeNumAdd("drop_table");
}

void DropTable::onOtherTable(const rt::Value& rows) {
    addRows(rows);
}

void DropTable::addRows(const rt::Value& rows) {
    size_t skipped = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const rt::Value& row = rows[i];
        if (!TableRows::isRow(row, 2) || !row[1].isArray()) {
            ++skipped;
            continue;
        }
        Prizes prizes;
        const rt::Value& list = row[1];
        prizes.reserve(list.size());
        // One bad prize rejects the whole row: if the second of three fails, the first is dropped
        // too, and an earlier list under that id stays.
        bool wellFormed = true;
        for (size_t k = 0; k < list.size() && wellFormed; ++k) {
            const rt::Value& p = list[k];
            wellFormed = p.isArray() && p.size() >= 5 && TableRows::numbersFrom(p, 0, 4);
            if (wellFormed) {
                prizes.push_back(TableRows::make<PrizeVO>(p[0].toInt(), p[1].toInt(), p[2].toInt(),
                                                          p[3].toInt(), p[4].toInt()));
            }
        }
        if (!wellFormed) {
            ++skipped;
            continue;
        }
        data[row[0].toInt()] = std::move(prizes);
    }
    if (skipped) rt::log("table", "drop_table left out " + std::to_string(skipped) + " malformed rows");
}

// Keeps prizes with gangId 0 and those of the player's own gang: for gang 7, ids 0 and 7 stay and
// 3 goes. The new list shares the prize objects with the row, but sorting it leaves the row's
// order alone.
DropTable::Prizes DropTable::getDropPrize(const Prizes& row) {
    Prizes prizes;
    for (const auto& prize : row) {
        if (prize && (prize->gangId == 0 || prize->gangId == PlayerData::gangId())) prizes.push_back(prize);
    }
    sortOn(prizes);
    return prizes;
}

// The comparison dereferences both pointers, so null entries must be filtered out first, as
// getDropPrize does. Prizes with equal ids keep their order.
void DropTable::sortOn(Prizes& prizes) {
    // A strict ordering: equal ids compare as neither before the other.
    std::stable_sort(prizes.begin(), prizes.end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
}
