/*
 * Rebuilds the static map of guests by id from the table the loader passes to onTable, leaving out
 * rows of the wrong shape.
 */
#include "game/data/table/HotelRoleTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/HotelPack.h"

void HotelRoleTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &HotelRoleTable::onTable, &HotelPack::getRoleTable,
                            HotelPack::eventOf(HotelPack::GET_ROLE_TABLE), false);
}

void HotelRoleTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, "hotel_role_table", [&](const rt::Value& row) {
        const TableRows::Row cells(row);
        // Numbers and texts alternate here, so the numeric columns are named one by one: icon,
        // style and pay rate. A new numeric column has to join this list, or its cell is converted
        // unchecked.
        if (!TableRows::isRow(row, HotelRoleTableVO::ROW_SIZE) || !TableRows::numbersAt(row, {2, 3, 5})) {
            return false;
        }
        auto vo = TableRows::make<HotelRoleTableVO>();
        vo->id = cells[0].toInt();
        vo->name = TableRows::text(cells[1]);
        vo->icon = cells[2].toInt();
        vo->styleId = cells[3].toInt();
        vo->personality = TableRows::text(cells[4]);
        vo->payRate = cells[5].toInt();
        vo->txtPer = TableRows::text(cells[6]);
        vo->txtOrder = TableRows::text(cells[7]);
        vo->txtWait = TableRows::text(cells[8]);
        vo->txtChange = TableRows::text(cells[9]);
        // A repeated id keeps the later guest.
        data[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("HotelRoleTable");
}
