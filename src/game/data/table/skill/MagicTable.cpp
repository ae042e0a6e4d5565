/*
 * Collects inner-power rows from the skill message into a map by id, with readRow checking and
 * converting and onRows storing or logging. init empties the map and reports the table as complete
 * before a row has come, so a lookup may find nothing at first.
 */
#include "game/data/table/skill/MagicTable.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/SkillPack.h"
#include "runtime/io/Log.h"

void MagicTable::init() {
    data.clear();
    TableManager::completeNumAdd("SkillMagicTable");
    EventManager::addEventListener(SkillPack::eventOf(SkillPack::RECV_MAGIC_TABLE),
                                   rt::listener(&MagicTable::onRows));
}

// Leaves entries alone whose ids are not in this push; an id that is sent again gets the new row
// object, while holders of the old pointer keep the old one.
void MagicTable::onRows(const rt::Value& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto vo = readRow(rows[i])) {
            const int id = vo->id;
            data[id] = std::move(vo);
        } else {
            rt::log("table",
                    "inner-power table row " + std::to_string(i) + " dropped: not an inner-power row");
        }
    }
}

std::shared_ptr<MagicTableVO> MagicTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    if (!TableRows::isRow(row, MagicTableVO::ROW_SIZE) || !TableRows::numbersAt(row, {2, 4})) return nullptr;
    auto vo = TableRows::make<MagicTableVO>();
    vo->id = cells[0].toInt();
    vo->name = TableRows::text(cells[1]);
    vo->icon = cells[2].toInt();
    // Here txt is a number, unlike the text of the same name in a passive skill row.
    vo->txt = cells[3].toInt();
    vo->quality = cells[4].toInt();
    return vo;
}
