/*
 * Keeps the escort rewards as a plain list and finds one by two numbers together. init hands
 * onComplete to the loader; onComplete empties the list, appends the accepted rows and reports to
 * TableManager, and getData searches the list.
 */
#include "game/data/table/escort/EscortRewardTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/EscortPack.h"

void EscortRewardTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &EscortRewardTable::onComplete, &EscortPack::getRewardTable,
                            EscortPack::eventOf(EscortPack::RECV_REWARD_TABLE), false);
}

void EscortRewardTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 4)) return false;
        auto vo = TableRows::make<EscortRewardTableVO>();
        vo->lv = cells[0].toInt();
        vo->id = cells[1].toInt();
        vo->wealth = cells[2].toInt();
        vo->contribution = cells[3].toInt();
        data.push_back(std::move(vo));
        return true;
    });
    TableManager::completeNumAdd("escortRewardTable");
}

// Scans from the front, because lv and id form no key of the list: with two rows for lv 3 and id 7
// the earlier one is returned.
std::shared_ptr<EscortRewardTableVO> EscortRewardTable::getData(int lv, int id) {
    for (const auto& vo : data)
        if (vo->lv == lv && vo->id == id) return vo;
    return nullptr;
}
