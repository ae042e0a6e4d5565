/*
 * Loads the VIP rows and answers questions about them by level. onTable empties the shared map,
 * reads each accepted row cell by cell and reports to TableManager. The percentage goes through
 * row, while the getOpen methods walk the sorted map from the lowest level up and stop at the
 * first match. With no data the pointers are null and the numbers 0.
 */
#include "game/data/table/VipTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/VipPack.h"

namespace {

// Ratios are delivered in ten-thousandths: 2500 becomes 0.25.
double ratio(const rt::Value& v) {
    return v.toNumber() / 10000;
}

}  // namespace

void VipTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &VipTable::onTable, &VipPack::getTable,
                            VipPack::eventOf(VipPack::GET_TABLE), false);
}

void VipTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, COLUMNS)) return false;
        auto vo = TableRows::make<VipTableVO>();
        int c = 0;
        // Each call takes the next column, so the order of the assignments below is the column
        // order: lv reads cell 0 and mateCulture cell 35, the last of COLUMNS. Adding, dropping or
        // moving one shifts the fields after it.
        auto next = [&]() -> const rt::Value& { return cells[c++]; };
        vo->lv = next().toInt();
        vo->expMax = next().toInt();
        vo->bulidListNum = next().toInt();
        vo->bagBuy = next().toInt();
        vo->friendNumAdd = next().toInt();
        vo->friendPass = next().toInt();
        vo->vitBuy = next().toInt();
        vo->goldBuy = next().toInt();
        vo->learnBuy = next().toInt();
        vo->instanceExp = ratio(next());
        vo->vipTaskRew = next().toInt();
        vo->lottery = next().toInt();
        vo->sweepPoint = next().toInt();
        vo->arenaPlay = next().toInt();
        vo->arenaBuy = next().toInt();
        vo->qualityUpRate = ratio(next());
        vo->learnRefresh = next().toInt();
        vo->equipAddCd = next().toInt();
        vo->towerFree = next().toInt();
        vo->towerPay = next().toInt();
        vo->studyRate = ratio(next());
        vo->plantCd = ratio(next());
        vo->special = next().toNumber() != 0;
        vo->especial = next().toNumber() != 0;
        vo->reborn = next().toInt();
        vo->learnCd = ratio(next());
        vo->realationPoint = ratio(next());
        vo->vipCustomer = next().toInt();
        vo->vipCooker = next().toInt();
        vo->leagueTaskNum = next().toInt();
        vo->escortNum = next().toInt();
        vo->dailyTaskNum = next().toInt();
        vo->feedAnimalNum = next().toInt();
        vo->treatAnimalNum = next().toInt();
        vo->equQuenching = next().toInt();
        vo->mateCulture = next().toInt();
        TableRows::slot(data, vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("VipTable");
}

// The pointer is borrowed from data, and the clear in onTable can end the row's life; look it up
// again rather than keep it.
const VipTableVO* VipTable::row(int lv) {
    auto it = data.find(lv);
    return it == data.end() ? nullptr : it->second.get();
}

// Raw ratios of 1550 at lv and 250 at level 0 give 15 + 2 = 17, not 18. A lv of 0 or below counts
// row 0 once.
int VipTable::qualityUpPercent(int lv) {
    auto percent = [](const VipTableVO* r) { return r ? static_cast<int>(r->qualityUpRate * 100) : 0; };
    return lv > 0 ? percent(row(lv)) + percent(row(0)) : percent(row(0));
}

int VipTable::getOpenSeatVipLv() {
    for (const auto& [lv, r] : data) {
        if (lv > 0 && r && r->vipCustomer != 0) return lv;
    }
    return 0;
}

int VipTable::getOpenPanIconVipLv() {
    for (const auto& [lv, r] : data) {
        if (lv > 0 && r && r->vipCooker != 0) return lv;
    }
    return 0;
}

// 0 comes back both when row 0 has the flag and when no row has it.
int VipTable::getOpenEspecialLevel() {
    for (const auto& [lv, r] : data) {
        if (r && r->especial) return lv;
    }
    return 0;
}
