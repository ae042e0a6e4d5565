#include "game/data/table/MineTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/MinePack.h"
#include "runtime/io/Log.h"

void MineTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &MineTable::onTable, &MinePack::getTable,
                            MinePack::eventOf(MinePack::GET_TABLE), false);
}

void MineTable::onTable(const rt::Value& table) {
    data.clear();
    size_t skipped = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const rt::Value& row = table[i];
        if (!TableRows::isRow(row, MineTableVO::ROW_SIZE) || !TableRows::numbersFrom(row, 1, 6)) {
            ++skipped;
            continue;
        }
        auto vo = std::make_shared<MineTableVO>();
        int* const fields[] = {&vo->lv,       &vo->minLv,   &vo->maxLv, &vo->minuteYield,
                               &vo->loseTime, &vo->plunder, &vo->vit};
        for (size_t f = 0; f < std::size(fields); ++f) *fields[f] = row[static_cast<int>(f)].toInt();
        if (vo->minLv > vo->maxLv || vo->maxLv - vo->minLv > MAX_RANGE) {
            ++skipped;
            continue;
        }
        for (int lv = vo->minLv; lv <= vo->maxLv; ++lv) data[lv] = vo;
    }
    if (skipped) rt::log("table", "mine_table left out " + std::to_string(skipped) + " malformed rows");
    TableManager::completeNumAdd("MineTable");
}
