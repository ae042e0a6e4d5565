#include "game/data/table/HotelFoodTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/HotelPack.h"

void HotelFoodTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &HotelFoodTable::onTable, &HotelPack::getFoodTable,
                            HotelPack::eventOf(HotelPack::GET_FOOD_TABLE), false);
}

void HotelFoodTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, "hotel_food_table", [&](const rt::Value& row) {
        if (!TableRows::isRow(row, HotelFoodTableVO::ROW_SIZE) || !TableRows::numbersFrom(row, 2, 5)) {
            return false;
        }
        auto vo = TableRows::make<HotelFoodTableVO>();
        vo->id = row[0].toInt();
        vo->name = TableRows::text(row[1]);
        vo->icon = row[2].toInt();
        vo->quality = row[3].toInt();
        vo->pay = row[4].toInt();
        vo->time = row[5].toInt();
        vo->txt = TableRows::text(row[6]);
        data[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("HotelFoodTable");
}
