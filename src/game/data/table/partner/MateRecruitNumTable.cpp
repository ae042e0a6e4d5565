/*
 * Fills a map from player level to partner cap. init registers onTable with the loader; onTable
 * drops the old rows, stores those that readRow accepts and then reports completion. There is no
 * lookup method here: readers use data directly and must handle a level that is absent.
 */
#include "game/data/table/partner/MateRecruitNumTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/RecruitPack.h"

void MateRecruitNumTable::init() {
    const std::string event = RecruitPack::eventOf(RecruitPack::MATE_RECRUIT_NUM_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &MateRecruitNumTable::onTable, &RecruitPack::getNumTable, event,
                            false);
}

std::shared_ptr<MateRecruitNumTableVO> MateRecruitNumTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    if (!TableRows::numbers(row, 2)) return nullptr;
    auto vo = TableRows::make<MateRecruitNumTableVO>();
    vo->lv = cells[0].toInt();
    vo->num = cells[1].toInt();
    return vo;
}

void MateRecruitNumTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        // When two rows have the same level, the later one replaces the earlier.
        data[vo->lv] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("mateRecruitNumTable");
}
