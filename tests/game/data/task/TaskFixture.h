#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/DailyTaskTable.h"
#include "game/data/table/DropTable.h"
#include "game/data/table/TaskEventTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/task/TaskData.h"
#include "game/data/task/TaskEventData.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/DailyTaskPack.h"
#include "game/server/pack/PackLink.h"
#include "game/server/pack/TaskPack.h"
#include "runtime/codec/Json.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"

// The task models on the link to the scripted server, with a task table of
// one task of each type: task 1000 + type has that type.
namespace tasktest {

// A task table row of 48 columns; the named columns set, the others 0 or "".
inline rt::Value taskRow(int id, int type, std::string_view drops = "", std::string_view openFun = "",
                         int openBuilding = 0) {
    rt::Value row = rt::Value::array({});
    for (size_t i = 0; i < TaskTableVO::COLUMN_COUNT; ++i) row.push(0);
    row.set(0, id);
    row.set(1, "task" + std::to_string(id));
    row.set(2, type);
    row.set(40, drops);
    row.set(46, openFun);
    row.set(47, openBuilding);
    return row;
}

// What a codec reply delivers: the JSON text of json decoded and dispatched.
inline void reply(void (*recvData)(int, rt::ByteArray&), int type, std::string_view json) {
    rt::ByteArray bytes(json);
    recvData(type, bytes);
}

inline void taskReply(int type, std::string_view json) {
    reply(&TaskPack::recvData, type, json);
}
inline void dailyReply(int type, std::string_view json) {
    reply(&DailyTaskPack::recvData, type, json);
}

// Every dispatch of a few hub events, in order, as "event payload".
class Trace {
public:
    explicit Trace(std::initializer_list<std::string_view> events) {
        for (std::string_view e : events) {
            std::string name(e);
            EventManager::addEventListener(
                name, rt::listener([this, name](const rt::Value& v) {
                    lines.push_back(name + " " + (v.isNative() ? "vo" : v.toString()));
                }));
        }
    }
    std::vector<std::string> lines;
};

class TaskFixture : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        rt::Folders::setStorage(dir.path());
        rt::setLogSink([this](std::string_view, std::string_view message) { logged.emplace_back(message); });
        resetAll();
        rt::Value table = rt::Value::array({});
        for (int type = 1; type <= 8; ++type) table.push(taskRow(1000 + type, type));
        TaskTable::onTable(table);
        DataManager::init(FeatureModels::models());
    }
    void TearDown() override {
        resetAll();
        PackLinkTest::TearDown();
    }
    static void resetAll() {
        TaskData::reset();
        DailyTaskData::reset();
        DailyTaskTable::reset();
        TaskEventData::reset();
        TaskEventTable::reset();
        TaskTable::reset();
        DropTable::data.clear();
        ItemData::dataTableIdKey.clear();
        LeagueDailyTaskData::reset();
        LeagueDailyTaskTable::reset();
        PlayerData::reset();
        DataManager::reset();
    }
    // The ids of the shown list, in order; a daily row reads as -id.
    static std::vector<int> shown(const std::vector<TaskData::TaskEntry>& list = TaskData::data) {
        std::vector<int> ids;
        for (const auto& entry : list) {
            if (auto* t = std::get_if<std::shared_ptr<TaskVO>>(&entry)) {
                ids.push_back((*t)->tableId);
            } else if (auto* d = std::get_if<std::shared_ptr<DailyTaskTableVO>>(&entry)) {
                ids.push_back(-(*d)->id);
            } else {
                ids.push_back(-std::get<std::shared_ptr<LeagueDailyTaskTableVO>>(entry)->id);
            }
        }
        return ids;
    }

    rt::FileTempFolder dir;
};

}  // namespace tasktest
