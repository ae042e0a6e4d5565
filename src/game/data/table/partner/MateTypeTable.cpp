/*
 * Stores the partner type factors by type and tracks the largest value seen in each factor column.
 * init registers onTable, which rebuilds data through readRow and, in the same pass, folds the
 * accepted rows into dataMax. The two differ in lifetime: data holds the latest table, while
 * dataMax carries over from one arrival to the next.
 */
#include "game/data/table/partner/MateTypeTable.h"

#include <string>
#include <utility>

#include <algorithm>
#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/PartnerPack.h"

void MateTypeTable::init() {
    const std::string event = PartnerPack::eventOf(PartnerPack::MATE_TYPE_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &MateTypeTable::onTable, &PartnerPack::getMateTypeTable, event,
                            false);
}

std::shared_ptr<MateTypeTableVO> MateTypeTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    if (!TableRows::numbers(row, 15)) return nullptr;
    auto vo = TableRows::make<MateTypeTableVO>();
    vo->type = cells[0].toInt();
    vo->maxHp = cells[1].toInt();
    vo->normalAtt = cells[2].toInt();
    vo->magicAtt = cells[3].toInt();
    vo->normalDef = cells[4].toInt();
    vo->magicDef = cells[5].toInt();
    vo->rage = cells[6].toInt();
    vo->rageAdd = cells[7].toInt();
    vo->agile = cells[8].toInt();
    vo->crit = cells[9].toInt();
    vo->block = cells[10].toInt();
    vo->blockDmg = cells[11].toInt();
    vo->hit = cells[12].toInt();
    vo->critDmg = cells[13].toInt();
    vo->dmg = cells[14].toInt();
    return vo;
}

void MateTypeTable::onTable(const rt::Value& table) {
    // dataMax is deliberately absent here: with a highest rage of 50 in one table and 40 in the
    // next, dataMax.rage stays 50.
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        // A refused row leaves before the maxima are touched, so it affects neither data nor
        // dataMax.
        if (!vo) return false;
        // These updates must come before vo is moved into the map, which leaves it null. A new
        // factor column needs its own line here as well as in readRow. Since the maxima start at
        // 0, a column with only negative values stays at 0.
        dataMax.maxHp = std::max(dataMax.maxHp, vo->maxHp);
        dataMax.normalAtt = std::max(dataMax.normalAtt, vo->normalAtt);
        dataMax.magicAtt = std::max(dataMax.magicAtt, vo->magicAtt);
        dataMax.normalDef = std::max(dataMax.normalDef, vo->normalDef);
        dataMax.magicDef = std::max(dataMax.magicDef, vo->magicDef);
        dataMax.rage = std::max(dataMax.rage, vo->rage);
        dataMax.rageAdd = std::max(dataMax.rageAdd, vo->rageAdd);
        dataMax.agile = std::max(dataMax.agile, vo->agile);
        dataMax.crit = std::max(dataMax.crit, vo->crit);
        dataMax.block = std::max(dataMax.block, vo->block);
        dataMax.blockDmg = std::max(dataMax.blockDmg, vo->blockDmg);
        dataMax.hit = std::max(dataMax.hit, vo->hit);
        dataMax.critDmg = std::max(dataMax.critDmg, vo->critDmg);
        dataMax.dmg = std::max(dataMax.dmg, vo->dmg);
        // A repeated type replaces the earlier row, yet the replaced row's values still count in
        // dataMax.
        data[vo->type] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("MateTypeTable");
}

// The pointer is borrowed from data, so fetch it again after a reload.
const MateTypeTableVO* MateTypeTable::getTableVO(int type) {
    auto found = data.find(type);
    return found == data.end() ? nullptr : found->second.get();
}
