/*
 * Loads prices keyed by the first cell of each row. init starts the load; onTable rebuilds the map
 * and then counts the table in.
 */
#include "game/data/table/BuyVitTbale.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/AttrPack.h"

void BuyVitTbale::init() {
    const std::string event = AttrPack::eventOf(AttrPack::GET_BUY_VIT_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &BuyVitTbale::onTable, &AttrPack::getBuyVitTable, event, false);
}

void BuyVitTbale::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        const TableRows::Row cells(row);
        // Being numbers is not enough: a key of 1.5 cut to 1 would land on the first purchase's
        // row.
        if (!TableRows::numbers(row, 2) || !cells[0].isInt() || !cells[1].isInt()) return false;
        auto vo = TableRows::make<BuyVitTableVO>();
        vo->rmb = cells[1].toInt();
        data[cells[0].toInt()] = vo;
        return true;
    });
    TableManager::completeNumAdd("buy_vit_table");
}
