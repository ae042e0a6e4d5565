#include "game/data/table/energe/EnergeTaskTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/EnergePack.h"

void EnergeTaskTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &EnergeTaskTable::onComplete, &EnergePack::getTaskTable,
                            EnergePack::eventOf(EnergePack::GET_TASK_TABLE), false);
}

void EnergeTaskTable::onComplete(const rt::Value& table) {
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        if (!TableRows::numbers(r, 9, {1, 7})) return false;
        auto vo = TableRows::make<EnergeTaskTableVO>();
        vo->id = r[0].toInt();
        vo->name = TableRows::text(r[1]);
        vo->lv = r[2].toInt();
        vo->type = r[3].toInt();
        vo->tarId = r[4].toInt();
        vo->num = r[5].toInt();
        vo->get = r[6].toInt();
        vo->txt = TableRows::text(r[7]);
        vo->link = r[8].toInt();
        TableRows::slot(data, vo->id) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("energeTaskTable");
}

std::shared_ptr<EnergeTaskTableVO> EnergeTaskTable::getTableVO(int id) {
    auto it = data.find(id);
    return it == data.end() ? nullptr : it->second;
}
