/*
 * Loads the box rewards and looks one up by id. init hands onComplete to the loader; onComplete
 * stores the accepted rows and reports to TableManager, and getTableVO reads the same map.
 */
#include "game/data/table/energe/EnergeRewTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/EnergePack.h"

void EnergeRewTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &EnergeRewTable::onComplete, &EnergePack::getRewTable,
                            EnergePack::eventOf(EnergePack::GET_REW_TABLE), false);
}

void EnergeRewTable::onComplete(const rt::Value& table) {
    // data is not emptied first: with ids 1 and 2 held, a delivery of 2 and 3 keeps 1, replaces 2
    // and adds 3.
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 7) || !TableRows::ids(r, {5})) return false;
        auto vo = TableRows::make<EnergeRewTableVO>();
        // The pointers follow the column order, so fields[5] puts cell 5 in rewId, the column that
        // ids checks as well.
        int* const fields[] = {&vo->id,      &vo->type,  &vo->tarId, &vo->num,
                               &vo->rewType, &vo->rewId, &vo->rewNum};
        for (int i = 0; i < 7; ++i) *fields[i] = cells[i].toInt();
        TableRows::slot(data, vo->id) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("energeRewTable");
}

std::shared_ptr<EnergeRewTableVO> EnergeRewTable::getTableVO(int id) {
    auto it = data.find(id);
    return it == data.end() ? nullptr : it->second;
}
