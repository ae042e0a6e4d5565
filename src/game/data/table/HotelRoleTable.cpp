#include "game/data/table/HotelRoleTable.h"

#include <string>

#include "game/data/table/RowRead.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/HotelPack.h"
#include "runtime/io/Log.h"

void HotelRoleTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &HotelRoleTable::onTable, &HotelPack::getRoleTable,
                            HotelPack::eventOf(HotelPack::GET_ROLE_TABLE), false);
}

void HotelRoleTable::onTable(const rt::Value& table) {
    data.clear();
    size_t skipped = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const rt::Value& row = table[i];
        if (!RowRead::isRow(row, HotelRoleTableVO::ROW_SIZE) || !RowRead::numbersAt(row, {2, 3, 5})) {
            ++skipped;
            continue;
        }
        auto vo = std::make_shared<HotelRoleTableVO>();
        vo->id = row[0].toInt();
        vo->name = RowRead::text(row[1]);
        vo->icon = row[2].toInt();
        vo->styleId = row[3].toInt();
        vo->personality = RowRead::text(row[4]);
        vo->payRate = row[5].toInt();
        vo->txtPer = RowRead::text(row[6]);
        vo->txtOrder = RowRead::text(row[7]);
        vo->txtWait = RowRead::text(row[8]);
        vo->txtChange = RowRead::text(row[9]);
        data[vo->id] = std::move(vo);
    }
    if (skipped) rt::log("table", "hotel_role_table left out " + std::to_string(skipped) + " malformed rows");
    TableManager::completeNumAdd("HotelRoleTable");
}
