/*
 * Loads the achievement table through ServerTableLoader and files each well-formed row by its id.
 * onTable empties the map first, so rows of an earlier table do not linger, and it reports
 * completion even when rows were left out.
 */
#include "game/data/table/AchieveTable.h"

#include "game/data/table/PrizeText.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/AchievePack.h"

void AchieveTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &AchieveTable::onTable, &AchievePack::getTargetTable,
                            AchievePack::eventOf(AchievePack::RECV_TARGET_TABLE), false);
}

void AchieveTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        // Cells 1, 3 and 8 are listed apart because they are read as text below.
        if (!TableRows::numbers(r, 11, {1, 3, 8}) || !TableRows::ids(r, {9})) return false;
        const auto prizes = PrizeText::parseColumn(cells[8]);
        // drop holds a single prize, so a row whose column gives none or several is left out.
        if (prizes.size() != 1) return false;
        auto vo = TableRows::make<AchieveTableVO>();
        vo->id = cells[0].toInt();
        vo->lv = TableRows::text(cells[1]);
        vo->preTask = cells[2].toInt();
        vo->txt = TableRows::text(cells[3]);
        vo->classId = cells[4].toInt();
        vo->type = cells[5].toInt();
        vo->targetId = cells[6].toInt();
        vo->num = cells[7].toInt();
        vo->drop = prizes[0];
        vo->needItem = cells[9].toInt();
        vo->link = cells[10].toInt();
        // std::move is only a cast here, so vo->id can still be read to find the slot; the pointer
        // moves in the assignment itself.
        TableRows::slot(data, vo->id) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("achieveTable");
}
