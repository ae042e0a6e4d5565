/*
 * Keeps the farmers in a two-step map, quality first and level second, and picks the row an
 * upgrade leads to. onTable rebuilds the map from the loader's table, leaving out rows that fail
 * the checks. getNextLvTableVO settles which key to read and leaves the search to getVO.
 */
#include "game/data/table/FarmerTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/HerbalGardenPack.h"

void FarmerTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &FarmerTable::onTable, &HerbalGardenPack::getFarmerTable,
                            HerbalGardenPack::eventOf(HerbalGardenPack::GET_FARMER_TABLE), false);
}

void FarmerTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, "farmer_table", [&](const rt::Value& row) {
        const TableRows::Row cells(row);
        // Columns 2 to 10 must be numbers; column 1 is the name and stays outside that range.
        if (!TableRows::isRow(row, FarmerTableVO::ROW_SIZE) || !TableRows::numbersFrom(row, 2, 10)) {
            return false;
        }
        auto vo = TableRows::make<FarmerTableVO>();
        vo->quality = cells[0].toInt();
        vo->name = TableRows::text(cells[1]);
        vo->lv = cells[2].toInt();
        vo->up_time = cells[3].toInt();
        vo->up_money = cells[4].toInt();
        vo->time = cells[5].toInt();
        // The cell counts ten-thousandths: 2500 gives 0.25.
        vo->rate = cells[6].toNumber() / 10000;
        vo->pay_1 = cells[7].toInt();
        vo->pay_2 = cells[8].toInt();
        vo->pay_3 = cells[9].toInt();
        vo->icon = cells[10].toInt();
        TableRows::slot(TableRows::slot(data, vo->quality), vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("FarmerTable");
}

std::shared_ptr<FarmerTableVO> FarmerTable::getVO(int quality, int lv) {
    // find at both steps keeps a failed lookup from adding empty entries, as operator[] would.
    auto q = data.find(quality);
    if (q == data.end()) return nullptr;
    auto row = q->second.find(lv);
    return row == q->second.end() ? nullptr : row->second;
}

std::shared_ptr<FarmerTableVO> FarmerTable::getNextLvTableVO(int quality, int lv) {
    // lv is the level wanted, already one up: (2, 6) gives (3, 1) and (2, 4) gives itself. The top
    // must be tested first, or (4, 6) would look for quality 5.
    if (quality >= TOP_QUALITY && lv >= TOP_LV) return getVO(TOP_QUALITY, TOP_LV);
    if (lv > TOP_LV) return getVO(quality + 1, 1);
    return getVO(quality, lv);
}
