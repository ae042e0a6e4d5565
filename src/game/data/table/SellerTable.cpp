/*
 * Loads the goods rows and files each one by id in dataAll and, if its sheet has a tab, in that
 * tab's map as well. sheetRows() is the one place that ties a sheet number to its map, and
 * onTable() uses it both to clear the tabs and to fill them.
 */
#include "game/data/table/SellerTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/SellerPack.h"

void SellerTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &SellerTable::onTable, &SellerPack::getTable,
                            SellerPack::eventOf(SellerPack::GET_TABLE), false);
}

SellerTable::Rows* SellerTable::sheetRows(int sheet) {
    Rows* sheets[] = {&dataType_0, &dataType_1, &dataType_2, &dataType_3, &dataType_4};
    // The range test comes before the index, so a sheet number from the server cannot reach
    // outside the array.
    return sheet >= 0 && sheet < 5 ? sheets[sheet] : nullptr;
}

void SellerTable::onTable(const rt::Value& table) {
    dataAll.clear();
    for (int sheet = 0; sheet < 5; ++sheet) sheetRows(sheet)->clear();
    TableRows::forEach(table, "seller_table", [&](const rt::Value& row) {
        const TableRows::Row cells(row);
        // Cell 6 is left out of the number checks because it is read as a list by split() below.
        if (!TableRows::isRow(row, SellerTableVO::ROW_SIZE) || !TableRows::numbersFrom(row, 1, 5) ||
            !TableRows::numbersFrom(row, 7, 12)) {
            return false;
        }
        auto vo = TableRows::make<SellerTableVO>();
        vo->id = cells[0].toInt();
        vo->itemId = cells[1].toInt();
        vo->goodsType = cells[2].toInt();
        vo->type = cells[3].toInt();
        vo->mountRate = cells[4].toInt();
        vo->num = cells[5].toInt();
        vo->numRate = TableRows::split(cells[6]);
        // An empty column still gives one (empty) rate.
        if (vo->numRate.empty()) vo->numRate.emplace_back();
        vo->discount = cells[7].toInt();
        vo->discountName = cells[8].toInt();
        vo->lv = cells[9].toInt();
        vo->classType = cells[10].toInt();
        vo->sheet = cells[11].toInt();
        vo->pay = cells[12].toInt();
        // The tab takes a copy of the pointer before the next statement moves it away, so both
        // maps share one row object. In the other order the tab would store null.
        if (Rows* rows = sheetRows(vo->sheet)) (*rows)[vo->id] = vo;
        dataAll[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("SellerTable");
}
