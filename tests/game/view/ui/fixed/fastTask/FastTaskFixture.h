/*
 * Sets the scene for tracker tests by writing straight into the static task tables and lists. The
 * helpers that add or remove tasks announce nothing, so a test that changes them while the tracker
 * is up calls taskUpdate afterwards. Taps are checked from the far end: a trigger row is planted
 * before the tap and looked for in the pending queue after it, while requests to open a window
 * collect in a list.
 */
#pragma once

// The quick task tracker on the virtual loop: its movie, a few task rows,
// the task lists set by hand, and the triggers a tap fires caught.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../ViewFixture.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/table/DailyTaskTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/task/TaskData.h"
#include "game/data/task/TaskEventData.h"
#include "game/data/vo/TaskVO.h"
#include "game/view/ui/fixed/fastTask/FastTaskMainFrame.h"
#include "runtime/io/FileSystem.h"

namespace fasttasktest {

// A file that can't be read gives an empty string, so the failure only shows later, when the skin
// is used.
inline std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

class FastTaskFixture : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(FastTaskMainFrame::skinUrl(), readAsset("fastTask.skn"));
        EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([this](const rt::Value& cls) {
                                           opened.push_back(cls.native<FrameClass>());
                                       }));
    }
    void TearDown() override {
        // All of this is static and would carry over into the next test.
        TaskData::reset();
        TaskEventData::reset();
        TaskTable::data.clear();
        DailyTaskTable::data.clear();
        DailyTaskData::currentId = DailyTaskData::currentNum = DailyTaskData::currentQuality = 0;
        ViewFixture::TearDown();
    }
    // A task row and the player's record of it, listed.
    static std::shared_ptr<TaskVO> task(int tableId, int type, int state = TaskVO::STATE_UNDER_WAY) {
        auto row = std::make_shared<TaskTableVO>();
        row->id = tableId;
        row->type = type;
        row->name = "任务" + std::to_string(tableId);
        TaskTable::data[tableId] = row;
        auto vo = std::make_shared<TaskVO>();
        vo->tableId = tableId;
        vo->state = state;
        // The record goes in twice: by id for lookup, and at the end of the list, whose order
        // tests rely on. A repeated id replaces the map entry but adds a second list entry.
        TaskData::dataTableIdKey[tableId] = vo;
        TaskData::data.emplace_back(vo);
        return vo;
    }
    static void drop(int tableId) {
        TaskData::dataTableIdKey.erase(tableId);
        // Entries are variants; a daily entry yields null here and stays. The table row stays too.
        std::erase_if(TaskData::data, [&](const TaskData::TaskEntry& e) {
            auto t = std::get_if<std::shared_ptr<TaskVO>>(&e);
            return t && (*t)->tableId == tableId;
        });
    }
    static std::shared_ptr<DailyTaskTableVO> daily(int id, int target, int count) {
        auto row = std::make_shared<DailyTaskTableVO>();
        row->id = id;
        row->type = 5;
        row->name = "日常";
        row->num_1 = target;
        row->txt_1 = "击败山贼";
        DailyTaskTable::data[id] = row;
        DailyTaskData::currentId = id;
        // The count lives apart from the row: daily(9001, 5, 3) stands at 3 of 5.
        DailyTaskData::currentNum = count;
        DailyTaskData::currentQuality = 2;
        TaskData::data.emplace_back(row);
        return row;
    }
    static void taskUpdate() { EventManager::dispatchEvent(TaskData::UPDATE, true); }
    // Whether a tap fired the quick-task trigger of id.
    static bool fired(int id) {
        const std::string key = TaskEventData::keyOf(TaskEventData::CLICK_FAST_TASK) + std::to_string(id);
        // Compares row identity with the newest queued trigger only. Call listenFor(id) first, as
        // front() needs a row under the key.
        return !TaskEventData::needHandleDataList.empty() &&
               TaskEventData::needHandleDataList.back() == TaskEventData::eventObj[key].front();
    }
    // A trigger row for the quick task of id, without conditions.
    static void listenFor(int id) {
        const std::string key = TaskEventData::keyOf(TaskEventData::CLICK_FAST_TASK) + std::to_string(id);
        TaskEventData::eventObj[key] = {std::make_shared<TaskEventTableVO>()};
    }

    std::vector<std::shared_ptr<FrameClass>> opened;
};

}  // namespace fasttasktest
