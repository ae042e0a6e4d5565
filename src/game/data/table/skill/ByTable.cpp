/*
 * Collects passive skill rows from the skill message into a map by id. init empties the map,
 * reports the table as complete and subscribes onRows, which passes incoming rows through readRow
 * and stores those that parse. A row that does not parse is logged and skipped, and the rest still
 * load.
 */
#include "game/data/table/skill/ByTable.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/SkillPack.h"
#include "runtime/io/Log.h"

void ByTable::init() {
    data.clear();
    TableManager::completeNumAdd("SkillByTable");
    EventManager::addEventListener(SkillPack::eventOf(SkillPack::RECV_BY_TABLE),
                                   rt::listener(&ByTable::onRows));
}

void ByTable::onRows(const rt::Value& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto vo = readRow(rows[i])) {
            // The key is copied out before vo is given away; a known id has its row replaced.
            const int id = vo->id;
            data[id] = std::move(vo);
        } else {
            rt::log("table", "passive skill table row " + std::to_string(i) + " dropped: not a passive row");
        }
    }
}

std::shared_ptr<ByTableVO> ByTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // The form is checked before a row object is made, so a null result means nothing was built.
    if (!TableRows::isRow(row, ByTableVO::ROW_SIZE) || !cells[2].isNumber() ||
        !TableRows::numbersFrom(row, 4, 16)) {
        return nullptr;
    }
    auto vo = TableRows::make<ByTableVO>();
    vo->id = cells[0].toInt();
    vo->name = TableRows::text(cells[1]);
    vo->icon = cells[2].toInt();
    vo->txt = TableRows::text(cells[3]);
    // The order here is the wire order: entry 0 fills from cell 4 and entry 12, random, from cell
    // 16, the last of the 17. Moving a name shifts values between fields without an error.
    int* const columns[] = {&vo->needLearn,   &vo->quality,     &vo->needRoomLv,  &vo->needPractice,
                            &vo->getPractice, &vo->needTime,    &vo->condition_1, &vo->symbol_1,
                            &vo->num_1,       &vo->condition_2, &vo->symbol_2,    &vo->num_2,
                            &vo->random};
    for (size_t i = 0; i < std::size(columns); ++i) *columns[i] = cells[static_cast<int>(4 + i)].toInt();
    return vo;
}
