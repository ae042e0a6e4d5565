/*
 * Loads the tasks and looks one up by id. init hands onComplete to the loader; onComplete merges
 * the accepted rows into data and reports to TableManager, and getTableVO reads the result.
 */
#include "game/data/table/energe/EnergeTaskTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/EnergePack.h"

void EnergeTaskTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &EnergeTaskTable::onComplete, &EnergePack::getTaskTable,
                            EnergePack::eventOf(EnergePack::GET_TASK_TABLE), false);
}

void EnergeTaskTable::onComplete(const rt::Value& table) {
    // Without a clear before it, a row from an earlier delivery stays until its id comes again, so
    // getTableVO still finds an id that a later delivery lacks.
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        // Columns 1 and 7 are listed apart because name and txt are read as text, the rest as
        // whole numbers.
        if (!TableRows::numbers(r, 9, {1, 7})) return false;
        auto vo = TableRows::make<EnergeTaskTableVO>();
        vo->id = cells[0].toInt();
        vo->name = TableRows::text(cells[1]);
        vo->lv = cells[2].toInt();
        vo->type = cells[3].toInt();
        vo->tarId = cells[4].toInt();
        vo->num = cells[5].toInt();
        vo->get = cells[6].toInt();
        vo->txt = TableRows::text(cells[7]);
        vo->link = cells[8].toInt();
        TableRows::slot(data, vo->id) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("energeTaskTable");
}

std::shared_ptr<EnergeTaskTableVO> EnergeTaskTable::getTableVO(int id) {
    auto it = data.find(id);
    return it == data.end() ? nullptr : it->second;
}
