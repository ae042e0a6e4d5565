/*
 * Fills a map from desk type to its cool-down and price. init registers onTable, which discards
 * the previous rows, converts the new ones through readRow and finally reports to TableManager.
 * The map is public and has no lookup method, so a reader should use find: operator[] would insert
 * a null row for an unknown type.
 */
#include "game/data/table/partner/MateRecruitParTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/RecruitPack.h"

void MateRecruitParTable::init() {
    const std::string event = RecruitPack::eventOf(RecruitPack::MATE_RECRUIT_PAR_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &MateRecruitParTable::onTable, &RecruitPack::getPayTable, event,
                            false);
}

std::shared_ptr<MateRecruitParTableVO> MateRecruitParTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    if (!TableRows::numbers(row, 4)) return nullptr;
    auto vo = TableRows::make<MateRecruitParTableVO>();
    vo->type = cells[0].toInt();
    vo->cd = cells[1].toInt();
    vo->cost = cells[2].toInt();
    vo->mateQuality = cells[3].toInt();
    return vo;
}

void MateRecruitParTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        // A repeated type overwrites the earlier row, so the last one in the table counts.
        data[vo->type] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("mateRecruitParTable");
}
