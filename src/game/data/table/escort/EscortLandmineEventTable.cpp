/*
 * Fills the landmine events, keyed by event id, from the server's table. init hands onComplete to
 * the loader; onComplete empties data, turns each accepted row into an object and reports to
 * TableManager. The number ranges it checks have to agree with the cells its two loops convert.
 */
#include "game/data/table/escort/EscortLandmineEventTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/EscortPack.h"

void EscortLandmineEventTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &EscortLandmineEventTable::onComplete,
                            &EscortPack::getLandmineEventTable,
                            EscortPack::eventOf(EscortPack::RECV_LANDMINE_EVENT_TABLE), false);
}

void EscortLandmineEventTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::isRow(r, 15) || !TableRows::numbersFrom(r, 3, 7) || !TableRows::numbersFrom(r, 9, 14))
            return false;
        auto vo = TableRows::make<EscortLandmineEventTableVO>();
        vo->eventId = cells[0].toInt();
        vo->name = TableRows::text(cells[1]);
        vo->txt = TableRows::text(cells[2]);
        int* const ints[] = {&vo->icon, &vo->lv, &vo->must, &vo->appearNum, &vo->weight};
        for (int i = 0; i < 5; ++i) *ints[i] = cells[3 + i].toInt();
        // Column 8 lies outside both checked number ranges and is stored as delivered, without
        // toInt.
        vo->fightId = cells[8];
        // Two sets of type, id and num: cells 9 to 11 go to the _1 fields, cells 12 to 14 to the
        // _2 fields.
        int* const triples[] = {&vo->typeId_1, &vo->id_1, &vo->num_1, &vo->typeId_2, &vo->id_2, &vo->num_2};
        for (int i = 0; i < 6; ++i) *triples[i] = cells[9 + i].toInt();
        TableRows::slot(data, vo->eventId) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("escortLandmineEventTable");
}
