/*
 * Loads the card rows into a map by id and answers what a card costs. init starts the load, and
 * onComplete rebuilds the map before counting the table in.
 */
#include "game/data/table/CornucopiaTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/VipPack.h"

void CornucopiaTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &CornucopiaTable::onComplete, &VipPack::getCornucopiaTable,
                            VipPack::eventOf(VipPack::GET_CORNUCOPIA_TABLE), false);
}

void CornucopiaTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 3)) return false;
        auto vo = TableRows::make<CornucopiaTableVO>();
        vo->id = cells[0].toInt();
        vo->cardCost = cells[1].toInt();
        vo->dayGet = cells[2].toInt();
        TableRows::slot(data, vo->id) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("CornucopiaTable");
}

// An unknown id gives 0, as does any id before the rows arrive, so callers cannot tell a missing
// row from a cost of 0.
int CornucopiaTable::getCardNumById(int id) {
    auto it = data.find(id);
    return it == data.end() ? 0 : it->second->cardCost;
}
