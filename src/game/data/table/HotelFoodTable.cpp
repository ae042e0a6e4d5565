#include "game/data/table/HotelFoodTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/HotelPack.h"
#include "runtime/io/Log.h"

void HotelFoodTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &HotelFoodTable::onTable, &HotelPack::getFoodTable,
                            HotelPack::eventOf(HotelPack::GET_FOOD_TABLE), false);
}

void HotelFoodTable::onTable(const rt::Value& table) {
    data.clear();
    size_t skipped = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const rt::Value& row = table[i];
        if (!TableRows::isRow(row, HotelFoodTableVO::ROW_SIZE) || !TableRows::numbersFrom(row, 2, 5)) {
            ++skipped;
            continue;
        }
        auto vo = std::make_shared<HotelFoodTableVO>();
        vo->id = row[0].toInt();
        vo->name = TableRows::text(row[1]);
        vo->icon = row[2].toInt();
        vo->quality = row[3].toInt();
        vo->pay = row[4].toInt();
        vo->time = row[5].toInt();
        vo->txt = TableRows::text(row[6]);
        data[vo->id] = std::move(vo);
    }
    if (skipped) rt::log("table", "hotel_food_table left out " + std::to_string(skipped) + " malformed rows");
    TableManager::completeNumAdd("HotelFoodTable");
}
