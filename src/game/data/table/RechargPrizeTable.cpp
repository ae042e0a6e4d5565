/*
 * Loads the recharge tiers and keeps them twice: in a map by amount, and in a list in display
 * order. Both hold the same row objects. The list is derived from the map, so dataArrSort() has to
 * run after each change of the map, as onComplete() does.
 */
#include "game/data/table/RechargPrizeTable.h"

#include <algorithm>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/VipPack.h"

void RechargPrizeTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &RechargPrizeTable::onComplete, &VipPack::getRechargePrizeTable,
                            VipPack::eventOf(VipPack::GET_RECHARGE_PRIZE_TABLE), false);
}

void RechargPrizeTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 3)) return false;
        auto vo = TableRows::make<RechargPrizeTableVO>();
        vo->rechargeNum = cells[0].toInt();
        vo->prizeNum = cells[1].toInt();
        vo->recommend = cells[2].toInt();
        TableRows::slot(data, vo->rechargeNum) = std::move(vo);
        return true;
    });
    dataArrSort();
    TableManager::completeNumAdd("rechargPrizeTable");
}

void RechargPrizeTable::dataArrSort() {
    dataArr.clear();
    for (const auto& [num, vo] : data) dataArr.push_back(vo);
    // By amount first, so tiers of equal recommendation lead by amount.
    std::stable_sort(dataArr.begin(), dataArr.end(),
                     [](const auto& a, const auto& b) { return a->recommend > b->recommend; });
    // With fewer than three tiers the split falls at the end and the second sort has nothing to
    // do. Example: amounts 10, 20, 30, 40, 50 with recommend 0, 3, 1, 2, 0 are first ordered 20,
    // 40, 30, 10, 50, and end as 20, 30, 40, then 10, 50.
    const auto split = dataArr.begin() + static_cast<std::ptrdiff_t>(std::min(LEADING, dataArr.size()));
    auto byAmount = [](const auto& a, const auto& b) { return a->rechargeNum < b->rechargeNum; };
    std::sort(dataArr.begin(), split, byAmount);
    std::sort(split, dataArr.end(), byAmount);
}
