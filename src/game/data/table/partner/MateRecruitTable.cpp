/*
 * Builds the partner catalogue, a map from id to row. init registers onTable with the loader;
 * onTable empties the map, refills it through readRow and then reports completion. getTableVO
 * reads that map and gives null for an unknown id or before the first table.
 */
#include "game/data/table/partner/MateRecruitTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/RecruitPack.h"

void MateRecruitTable::init() {
    const std::string event = RecruitPack::eventOf(RecruitPack::MATE_RECRUIT_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &MateRecruitTable::onTable, &RecruitPack::getMateRecruitTable,
                            event, false);
}

std::shared_ptr<MateRecruitTableVO> MateRecruitTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // Both checks must pass before a cell is converted. Cells 1, 2, 7 and 9 are exempt from the
    // number check: the first two are read as text, the other two are split into lists.
    if (!TableRows::numbers(row, 12, {1, 2, 7, 9}) || !TableRows::ids(row, {3, 4, 10})) return nullptr;
    auto vo = TableRows::make<MateRecruitTableVO>();
    vo->id = cells[0].toInt();
    vo->name = TableRows::text(cells[1]);
    vo->txt = TableRows::text(cells[2]);
    vo->icon = cells[3].toInt();
    vo->styleId = cells[4].toInt();
    vo->type = cells[5].toInt();
    vo->skill = cells[6].toInt();
    vo->attr = TableRows::split(cells[7]);
    vo->quality = cells[8].toInt();
    vo->relationId = TableRows::split(cells[9]);
    vo->weaponStyle = cells[10].toInt();
    vo->point = cells[11].toInt();
    return vo;
}

void MateRecruitTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        // The id is read for the key before the assignment takes the pointer out of vo. A repeated
        // id keeps the later row.
        data[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("mateRecruitTable");
}

// Gives a borrowed pointer; the map shares ownership of the row and lets go of it at the next
// onTable.
const MateRecruitTableVO* MateRecruitTable::getTableVO(int id) {
    auto found = data.find(id);
    return found == data.end() ? nullptr : found->second.get();
}
