/*
 * Collects skill rows that arrive by event instead of through ServerTableLoader. init() empties
 * the map and starts listening, onRows() adds what readRow() accepts, and getStyleMainTableVO()
 * looks a skill up by id, giving null while its row has not come.
 */
#include "game/data/table/SkillTable.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/SkillPack.h"
#include "runtime/io/Log.h"

void SkillTable::init() {
    data.clear();
    // Counted in at once, before any row has arrived, so this count says nothing about the map
    // being filled.
    TableManager::completeNumAdd("StyleMainTable");
    EventManager::addEventListener(SkillPack::eventOf(SkillPack::RECV_SKILL_TABLE),
                                   rt::listener(&SkillTable::onRows));
}

std::shared_ptr<SkillTableVO> SkillTable::getStyleMainTableVO(int tableId) {
    auto it = data.find(tableId);
    return it == data.end() ? nullptr : it->second;
}

// The map is not cleared here and the listener stays registered, so rows of several events add up;
// a row with a known id replaces the older one.
void SkillTable::onRows(const rt::Value& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto vo = readRow(rows[i])) {
            const int id = vo->id;
            data[id] = std::move(vo);
        } else {
            rt::log("table", "skill table row " + std::to_string(i) + " dropped: not a skill row");
        }
    }
}

std::shared_ptr<SkillTableVO> SkillTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // Cells 1 and 4 are missing from the number checks because they are read as text.
    if (!TableRows::isRow(row, ROW_SIZE) || !TableRows::numbersAt(row, {2, 3}) ||
        !TableRows::numbersFrom(row, 5, 30)) {
        return nullptr;
    }
    auto vo = TableRows::make<SkillTableVO>();
    vo->id = cells[0].toInt();
    vo->name = TableRows::text(cells[1]);
    vo->icon = cells[2].toInt();
    vo->nameIcon = cells[3].toInt();
    vo->txt = TableRows::text(cells[4]);
    vo->needLearn = cells[5].toInt();
    vo->quality = cells[6].toInt();
    vo->needRoomLv = cells[7].toInt();
    vo->needPractice = cells[8].toInt();
    vo->needTime = cells[9].toInt();
    vo->getPractice = cells[10].toInt();
    vo->mp = cells[11].toInt();
    // The six style pairs are interleaved: style id, then its opening level.
    for (size_t i = 0; i < vo->styleList.size(); ++i) {
        // Pair 0 lies in cells 12 and 13 and pair 5 in cells 22 and 23. The fixed reads go on at
        // 24, so a longer styleList would run into them.
        vo->styleList[i] = cells[static_cast<int>(12 + 2 * i)].toInt();
        vo->styleOpenList[i] = cells[static_cast<int>(13 + 2 * i)].toInt();
    }
    vo->getLearn = cells[24].toInt();
    vo->getTimes = cells[25].toInt();
    // The row carries ten-thousandths.
    vo->getRate = cells[26].toNumber() / 10000;
    vo->maxLv = cells[27].toInt();
    vo->skillClass = cells[28].toInt();
    vo->strenth = cells[29].toInt();
    vo->isHandle = cells[30].toInt();
    return vo;
}
