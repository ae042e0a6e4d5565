/*
 * Rebuilds the static map of dishes by id from the table the loader passes to onTable, leaving out
 * rows of the wrong shape.
 */
#include "game/data/table/HotelFoodTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/HotelPack.h"

void HotelFoodTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &HotelFoodTable::onTable, &HotelPack::getFoodTable,
                            HotelPack::eventOf(HotelPack::GET_FOOD_TABLE), false);
}

void HotelFoodTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, "hotel_food_table", [&](const rt::Value& row) {
        const TableRows::Row cells(row);
        // Columns 2 to 5 must be numbers; 1 and 6, the name and description, are text and stay
        // outside the range.
        if (!TableRows::isRow(row, HotelFoodTableVO::ROW_SIZE) || !TableRows::numbersFrom(row, 2, 5)) {
            return false;
        }
        auto vo = TableRows::make<HotelFoodTableVO>();
        vo->id = cells[0].toInt();
        vo->name = TableRows::text(cells[1]);
        vo->icon = cells[2].toInt();
        vo->quality = cells[3].toInt();
        vo->pay = cells[4].toInt();
        vo->time = cells[5].toInt();
        vo->txt = TableRows::text(cells[6]);
        // The id is read before the assignment empties vo; a repeated id keeps the later dish.
        data[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("HotelFoodTable");
}
