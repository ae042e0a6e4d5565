/*
 * Fetches the task table and indexes each record by id, by the functions it opens and by the
 * building it opens. The three maps share one record per row and are emptied and refilled
 * together.
 */
#include "game/data/table/TaskTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/TaskPack.h"

void TaskTable::init() {
    const std::string event = TaskPack::eventOf(TaskPack::RECV_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &TaskTable::onTable, &TaskPack::getTable, event, false);
}

void TaskTable::onTable(const rt::Value& table) {
    data.clear();
    dataByFunCode.clear();
    dataByOpenBuilding.clear();
    TableRows::forEach(table, "task_table", [](const rt::Value& row) {
        auto vo = TaskTableVO::read(row);
        if (!vo) return false;
        // A row may open several functions and is entered under each; when two rows name the same
        // one, the later row holds the entry.
        for (int fun : vo->openFun) dataByFunCode[fun] = vo;
        if (vo->openBuilding != 0) dataByOpenBuilding[vo->openBuilding] = vo;
        // Moved last, since the two indexes above copy the pointer and would otherwise store null.
        data[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd(COMPLETE_NAME);
}

std::shared_ptr<TaskTableVO> TaskTable::getTableVO(int id) {
    // Looked up with find, as operator[] would add a null record for an unknown id.
    auto found = data.find(id);
    return found == data.end() ? nullptr : found->second;
}

void TaskTable::reset() {
    data.clear();
    dataByFunCode.clear();
    dataByOpenBuilding.clear();
}
