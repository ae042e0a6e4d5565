#include "game/data/league/WorkshopTable.h"

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/server/pack/LeagueBuildingPack.h"

void WorkshopTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &WorkshopTable::onComplete,
                            &LeagueBuildingPack::getLeagueMinealTable,
                            LeagueBuildingPack::eventOf(LeagueBuildingPack::WORKSHOP_TABLE), false);
}

void WorkshopTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 4)) return false;
        auto vo = TableRows::make<MineralTableVO>();
        vo->lv = cells[0].toInt();
        vo->value = cells[1].toInt();
        vo->rate = cells[2].toInt();
        vo->time = cells[3].toInt();
        TableRows::slot(data, vo->lv) = std::move(vo);
        return true;
    });
}

std::shared_ptr<MineralTableVO> WorkshopTable::getVO(int lv) {
    auto found = data.find(lv);
    return found == data.end() ? nullptr : found->second;
}
