/*
 * Loads the gifts of each VIP level and hands one out by level and type. init gives the loader the
 * callback and the request; onTable empties data, checks and stores row by row, then reports to
 * TableManager. getVipPrize reads only what is stored, so before the first delivery it finds
 * nothing.
 */
#include "game/data/table/VipLvPrizeTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/VipPack.h"

namespace {

bool isPrize(const rt::Value& v) {
    return TableRows::numbers(v, 3);
}

std::shared_ptr<PrizeVO> prizeOf(const rt::Value& v) {
    return TableRows::make<PrizeVO>(v[0].toInt(), v[1].toInt(), v[2].toInt());
}

}  // namespace

void VipLvPrizeTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &VipLvPrizeTable::onTable, &VipPack::getPrizeTable,
                            VipPack::eventOf(VipPack::GET_PRIZE_TABLE), false);
}

void VipLvPrizeTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        // The size test stands before the cell reads. A row that fails here or at the prize check
        // makes no entry for its level.
        if (!r.isArray() || r.size() < 4 || !cells[0].isNumber() || !cells[3].isNumber()) return false;
        if (!isPrize(cells[1]) || !isPrize(cells[2])) return false;
        auto vo = TableRows::make<VipLvPrizeTableVO>();
        vo->lv = cells[0].toInt();
        vo->dropFree = prizeOf(cells[1]);
        vo->dropCollect = prizeOf(cells[2]);
        vo->cost = cells[3].toInt();
        TableRows::slot(data, vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("VipLvPrizeTable");
}

// The pointer shares the table's own prize, so a change made through it shows to later callers.
std::shared_ptr<PrizeVO> VipLvPrizeTable::getVipPrize(int lv, int type) {
    auto it = data.find(lv);
    if (it == data.end() || !it->second) return nullptr;
    if (type == 0) return it->second->dropFree;
    if (type == 1) return it->second->dropCollect;
    return nullptr;
}
