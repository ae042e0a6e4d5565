/*
 * Builds two views of the recipe rows: one by the drug's item id, one grouping drugs by the item
 * that opens them. Both are cleared and filled together in onTable and share the row objects.
 */
#include "game/data/table/MakeDrugTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/PharmacyPack.h"

void MakeDrugTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &MakeDrugTable::onTable, &PharmacyPack::getTable,
                            PharmacyPack::eventOf(PharmacyPack::GET_TABLE), false);
}

void MakeDrugTable::onTable(const rt::Value& table) {
    data.clear();
    drugData.clear();
    TableRows::forEach(table, "make_drug_table", [&](const rt::Value& row) {
        const TableRows::Row cells(row);
        if (!TableRows::isRow(row, 4) || !TableRows::numbersFrom(row, 1, 3)) {
            return false;
        }
        auto vo = TableRows::make<MakeDrugTableVO>();
        vo->itemId = cells[0].toInt();
        vo->needDrug = cells[1].toInt();
        vo->lv = cells[2].toInt();
        vo->open = cells[3].toInt();
        // Copied here and moved on the next line, so this order must stay. Two rows with open 7
        // give drugData[7] two entries, while a repeated itemId keeps just its last row in data.
        data[vo->itemId] = vo;
        drugData[vo->open].push_back(std::move(vo));
        return true;
    });
    TableManager::completeNumAdd("MakeDrugTable");
}
