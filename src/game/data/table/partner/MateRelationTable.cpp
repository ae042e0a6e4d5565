/*
 * Keeps the fates in a map by numeric id, while the lookup takes the id as text. init registers
 * onTable, which clears the map, stores the rows readRow accepts and reports completion.
 * getTableVO converts its text to an int before searching, so a failed conversion and an absent
 * fate both end in null.
 */
#include "game/data/table/partner/MateRelationTable.h"

#include <string>
#include <utility>

#include <charconv>
#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/PartnerPack.h"

void MateRelationTable::init() {
    const std::string event = PartnerPack::eventOf(PartnerPack::MATE_RELATION_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &MateRelationTable::onTable, &PartnerPack::getMateRelationTable,
                            event, false);
}

std::shared_ptr<MateRelationTableVO> MateRelationTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // Cells 1 and 5, the title and the description, are text and so exempt from the number check.
    if (!TableRows::numbers(row, 6, {1, 5}) || !TableRows::ids(row, {4})) return nullptr;
    auto vo = TableRows::make<MateRelationTableVO>();
    vo->relationId = cells[0].toInt();
    vo->relationName = TableRows::text(cells[1]);
    vo->attrId = cells[2].toInt();
    vo->mateId = cells[3].toInt();
    vo->attr = cells[4].toInt();
    vo->txt = TableRows::text(cells[5]);
    return vo;
}

void MateRelationTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        data[vo->relationId] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("mateRelationTable");
}

const MateRelationTableVO* MateRelationTable::getTableVO(std::string_view relationId) {
    int id = 0;
    const char* end = relationId.data() + relationId.size();
    auto [ptr, ec] = std::from_chars(relationId.data(), end, id);
    // The whole text must be the number: "12" looks up 12, but "12a", " 12", an empty text and a
    // value too large for int give null. Without the ptr test, "12a" would find fate 12.
    if (ec != std::errc() || ptr != end) return nullptr;
    auto found = data.find(id);
    return found == data.end() ? nullptr : found->second.get();
}
