#include "game/data/table/MateEquipTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/MateEquipPack.h"

void MateEquipTable::init() {
    const std::string event = MateEquipPack::eventOf(MateEquipPack::MATE_EQUIP_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &MateEquipTable::onTable, &MateEquipPack::getEquipTable, event,
                            false);
}

std::shared_ptr<MateEquipTableVO> MateEquipTable::readRow(const rt::Value& row) {
    if (!TableRows::numbers(row, 17, {1, 3, 4}) || !TableRows::ids(row, {2})) return nullptr;
    auto vo = TableRows::make<MateEquipTableVO>();
    vo->id = row[0].toInt();
    vo->name = TableRows::text(row[1]);
    vo->icon = row[2].toInt();
    vo->txt_1 = TableRows::text(row[3]);
    vo->txt_2 = TableRows::text(row[4]);
    vo->quality = row[5].toInt();
    vo->mainType = row[6].toInt();
    vo->minorType = row[7].toInt();
    vo->basicExp = row[8].toInt();
    vo->needExp = row[9].toInt();
    vo->price = row[10].toInt();
    vo->buyPrice = row[11].toInt();
    vo->maxHP = row[12].toInt();
    vo->normalAtt = row[13].toInt();
    vo->magicAtt = row[14].toInt();
    vo->normalDef = row[15].toInt();
    vo->magicDef = row[16].toInt();
    return vo;
}

void MateEquipTable::onTable(const rt::Value& table) {
    dataById.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        dataById[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("MateEquipTable");
}

const MateEquipTableVO* MateEquipTable::getTableVO(int id) {
    auto found = dataById.find(id);
    return found == dataById.end() ? nullptr : found->second.get();
}
