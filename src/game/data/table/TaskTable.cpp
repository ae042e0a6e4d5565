#include "game/data/table/TaskTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/TaskPack.h"
#include "runtime/io/Log.h"
#include "runtime/value/ValueObject.h"

void TaskTable::init() {
    std::string event(TaskPack::RECV_EVENT);
    event += std::to_string(TaskPack::RECV_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &TaskTable::onTable, &TaskPack::getTable, event, false);
}

void TaskTable::onTable(const rt::Value& table) {
    data.clear();
    dataByFunCode.clear();
    dataByOpenBuilding.clear();
    size_t skipped = 0;
    auto take = [&skipped](const rt::Value& row) {
        auto vo = TaskTableVO::read(row);
        if (!vo) {
            ++skipped;
            return;
        }
        for (int fun : vo->openFun) dataByFunCode[fun] = vo;
        if (vo->openBuilding != 0) dataByOpenBuilding[vo->openBuilding] = vo;
        data[vo->id] = std::move(vo);
    };
    if (table.isArray()) {
        for (size_t i = 0; i < table.size(); ++i) take(table[i]);
    } else if (const rt::ValueObject* rows = table.asObject()) {
        for (const auto& entry : rows->entries()) take(entry.second);
    }
    if (skipped) rt::log("table", "task_table left out " + std::to_string(skipped) + " malformed rows");
    TableManager::completeNumAdd(COMPLETE_NAME);
}

std::shared_ptr<TaskTableVO> TaskTable::getTableVO(int id) {
    auto found = data.find(id);
    return found == data.end() ? nullptr : found->second;
}

void TaskTable::reset() {
    data.clear();
    dataByFunCode.clear();
    dataByOpenBuilding.clear();
}
