#include "game/data/table/HotelRoleTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/HotelPack.h"

void HotelRoleTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &HotelRoleTable::onTable, &HotelPack::getRoleTable,
                            HotelPack::eventOf(HotelPack::GET_ROLE_TABLE), false);
}

void HotelRoleTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, "hotel_role_table", [&](const rt::Value& row) {
        if (!TableRows::isRow(row, HotelRoleTableVO::ROW_SIZE) || !TableRows::numbersAt(row, {2, 3, 5})) {
            return false;
        }
        auto vo = TableRows::make<HotelRoleTableVO>();
        vo->id = row[0].toInt();
        vo->name = TableRows::text(row[1]);
        vo->icon = row[2].toInt();
        vo->styleId = row[3].toInt();
        vo->personality = TableRows::text(row[4]);
        vo->payRate = row[5].toInt();
        vo->txtPer = TableRows::text(row[6]);
        vo->txtOrder = TableRows::text(row[7]);
        vo->txtWait = TableRows::text(row[8]);
        vo->txtChange = TableRows::text(row[9]);
        data[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("HotelRoleTable");
}
