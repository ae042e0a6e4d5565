#include "game/data/table/partner/MateRecruitTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/RecruitPack.h"

void MateRecruitTable::init() {
    const std::string event = RecruitPack::eventOf(RecruitPack::MATE_RECRUIT_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &MateRecruitTable::onTable, &RecruitPack::getMateRecruitTable,
                            event, false);
}

std::shared_ptr<MateRecruitTableVO> MateRecruitTable::readRow(const rt::Value& row) {
    if (!TableRows::numbers(row, 12, {1, 2, 7, 9}) || !TableRows::ids(row, {3, 4, 10})) return nullptr;
    auto vo = TableRows::make<MateRecruitTableVO>();
    vo->id = row[0].toInt();
    vo->name = TableRows::text(row[1]);
    vo->txt = TableRows::text(row[2]);
    vo->icon = row[3].toInt();
    vo->styleId = row[4].toInt();
    vo->type = row[5].toInt();
    vo->skill = row[6].toInt();
    vo->attr = TableRows::split(row[7]);
    vo->quality = row[8].toInt();
    vo->relationId = TableRows::split(row[9]);
    vo->weaponStyle = row[10].toInt();
    vo->point = row[11].toInt();
    return vo;
}

void MateRecruitTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        data[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("mateRecruitTable");
}

const MateRecruitTableVO* MateRecruitTable::getTableVO(int id) {
    auto found = data.find(id);
    return found == data.end() ? nullptr : found->second.get();
}
