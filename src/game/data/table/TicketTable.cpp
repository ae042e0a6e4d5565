/*
 * Fetches the ticket table and rebuilds the map of its rows by type.
 */
#include "game/data/table/TicketTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/server/pack/TicketPack.h"

void TicketTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &TicketTable::onComplete, &TicketPack::getTicketTable,
                            TicketPack::eventOf(TicketPack::GET_DATA), false);
}

void TicketTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        // Only the first column's type is checked; in the other two, a value that is neither text
        // nor number splits into an empty list.
        if (!TableRows::isRow(r, 3)) return false;
        auto vo = TableRows::make<TicketVO>();
        vo->type = cells[0].toInt();
        vo->drop = TableRows::split(cells[1]);
        // Split at semicolons only, so "1,2;3,4" gives "1,2" and "3,4", each piece with its comma
        // still inside.
        vo->getTicket = TableRows::split(cells[2], ';');
        TableRows::slot(data, vo->type) = std::move(vo);
        return true;
    });
}
