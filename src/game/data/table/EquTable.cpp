#include "game/data/table/EquTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/EquPack.h"

void EquTable::init() {
    const std::string event = EquPack::eventOf(EquPack::GET_EUQ_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &EquTable::onTable, &EquPack::getTable, event, false);
}

std::shared_ptr<EquTableVO> EquTable::readRow(const rt::Value& row) {
    if (!TableRows::numbers(row, 16, {1, 8}) || !TableRows::ids(row, {2, 14})) return nullptr;
    auto vo = TableRows::make<EquTableVO>();
    vo->id = row[0].toInt();
    vo->name = TableRows::text(row[1]);
    vo->icon = row[2].toInt();
    vo->lv = row[3].toInt();
    vo->quality = row[4].toInt();
    vo->mainType = row[5].toInt();
    vo->minorType = row[6].toInt();
    vo->price = row[7].toInt();
    vo->txt = TableRows::text(row[8]);
    vo->maxHp = row[9].toInt();
    vo->normalAtt = row[10].toInt();
    vo->magicAtt = row[11].toInt();
    vo->normalDef = row[12].toInt();
    vo->magicDef = row[13].toInt();
    vo->avatarId = row[14].toInt();
    vo->holeNum = row[15].toInt();
    return vo;
}

void EquTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        data[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("EquTable");
}

std::optional<std::string> EquTable::getEquByType(int main_Type, int minor_Type, int needLv) {
    for (const auto& [id, row] : data) {
        if (row->mainType == main_Type && row->minorType == minor_Type && row->lv == needLv) return row->name;
    }
    return std::nullopt;
}

const EquTableVO* EquTable::getTableVO(int id) {
    auto found = data.find(id);
    return found == data.end() ? nullptr : found->second.get();
}
