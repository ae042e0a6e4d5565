#include "game/data/table/SellerTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/SellerPack.h"

void SellerTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &SellerTable::onTable, &SellerPack::getTable,
                            SellerPack::eventOf(SellerPack::GET_TABLE), false);
}

SellerTable::Rows* SellerTable::sheetRows(int sheet) {
    Rows* sheets[] = {&dataType_0, &dataType_1, &dataType_2, &dataType_3, &dataType_4};
    return sheet >= 0 && sheet < 5 ? sheets[sheet] : nullptr;
}

void SellerTable::onTable(const rt::Value& table) {
    dataAll.clear();
    for (int sheet = 0; sheet < 5; ++sheet) sheetRows(sheet)->clear();
    TableRows::forEach(table, "seller_table", [&](const rt::Value& row) {
        if (!TableRows::isRow(row, SellerTableVO::ROW_SIZE) || !TableRows::numbersFrom(row, 1, 5) ||
            !TableRows::numbersFrom(row, 7, 12)) {
            return false;
        }
        auto vo = TableRows::make<SellerTableVO>();
        vo->id = row[0].toInt();
        vo->itemId = row[1].toInt();
        vo->goodsType = row[2].toInt();
        vo->type = row[3].toInt();
        vo->mountRate = row[4].toInt();
        vo->num = row[5].toInt();
        vo->numRate = TableRows::split(row[6]);
        // An empty column still gives one (empty) rate.
        if (vo->numRate.empty()) vo->numRate.emplace_back();
        vo->discount = row[7].toInt();
        vo->discountName = row[8].toInt();
        vo->lv = row[9].toInt();
        vo->classType = row[10].toInt();
        vo->sheet = row[11].toInt();
        vo->pay = row[12].toInt();
        if (Rows* rows = sheetRows(vo->sheet)) (*rows)[vo->id] = vo;
        dataAll[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("SellerTable");
}
