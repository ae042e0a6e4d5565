/*
 * Loads one row per level and keeps the rows in a shared map. init gives the loader the callback,
 * the request and the reply event; onComplete then empties the map, refills it and only afterwards
 * counts the table in.
 */
#include "game/data/table/BossFunctionTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/WorldBossPack.h"

void BossFunctionTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &BossFunctionTable::onComplete, &WorldBossPack::getFunctionTable,
                            WorldBossPack::eventOf(WorldBossPack::FUNCTION_TABLE), false);
}

void BossFunctionTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 3)) return false;
        auto vo = TableRows::make<BossFunctionTableVO>();
        vo->lv = cells[0].toInt();
        vo->manaRmb = cells[1].toInt();
        vo->chainRmb = cells[2].toInt();
        // std::move is only a cast, so vo->lv is still readable here.
        TableRows::slot(data, vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("BossFunctionTable");
}
