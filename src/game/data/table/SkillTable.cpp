#include "game/data/table/SkillTable.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/SkillPack.h"
#include "runtime/io/Log.h"

void SkillTable::init() {
    data.clear();
    TableManager::completeNumAdd("StyleMainTable");
    EventManager::addEventListener(SkillPack::eventOf(SkillPack::RECV_SKILL_TABLE),
                                   rt::listener(&SkillTable::onRows));
}

std::shared_ptr<SkillTableVO> SkillTable::getStyleMainTableVO(int tableId) {
    auto it = data.find(tableId);
    return it == data.end() ? nullptr : it->second;
}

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
    if (!TableRows::isRow(row, ROW_SIZE) || !TableRows::numbersAt(row, {2, 3}) ||
        !TableRows::numbersFrom(row, 5, 30)) {
        return nullptr;
    }
    auto vo = TableRows::make<SkillTableVO>();
    vo->id = row[0].toInt();
    vo->name = TableRows::text(row[1]);
    vo->icon = row[2].toInt();
    vo->nameIcon = row[3].toInt();
    vo->txt = TableRows::text(row[4]);
    vo->needLearn = row[5].toInt();
    vo->quality = row[6].toInt();
    vo->needRoomLv = row[7].toInt();
    vo->needPractice = row[8].toInt();
    vo->needTime = row[9].toInt();
    vo->getPractice = row[10].toInt();
    vo->mp = row[11].toInt();
    // The six style pairs are interleaved: style id, then its opening level.
    for (size_t i = 0; i < vo->styleList.size(); ++i) {
        vo->styleList[i] = row[static_cast<int>(12 + 2 * i)].toInt();
        vo->styleOpenList[i] = row[static_cast<int>(13 + 2 * i)].toInt();
    }
    vo->getLearn = row[24].toInt();
    vo->getTimes = row[25].toInt();
    // The row carries ten-thousandths.
    vo->getRate = row[26].toNumber() / 10000;
    vo->maxLv = row[27].toInt();
    vo->skillClass = row[28].toInt();
    vo->strenth = row[29].toInt();
    vo->isHandle = row[30].toInt();
    return vo;
}
