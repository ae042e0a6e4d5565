#pragma once

#include <memory>
#include <string>

#include "engine/ui/list/BaseUiTile.h"
#include "game/data/task/TaskData.h"
#include "runtime/display/DisplayFwd.h"

class DailyTaskTableVO;
class LeagueDailyTaskTableVO;
// A row of the quick task tracker's list, and the texts and the tap of a
// task-list entry that the list and the folded strip share. Rows carry their
// entries as TaskEntryRef values; they pass no taps to their children, so a
// tap on a row reports the row's clip.
class FastTaskTile : public BaseUiTile {
public:
    static constexpr std::string_view TYPE_COLOR = "#FFC600";
    static constexpr std::string_view GOAL_COLOR = "#FFFFFF";
    static constexpr std::string_view DONE_COLOR = "#00FF00";

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    // The text of a daily or a guild daily entry: its tag and name in the
    // colour of its quality, then its goal and count.
    static std::string getDailyTargetTxt(const DailyTaskTableVO& row);
    static std::string getDailyTargetTxt(const LeagueDailyTaskTableVO& row);
    // The text of any entry of the task list.
    static std::string textOf(const TaskData::TaskEntry& entry);
    // A goal still open fires the entry's quick-task trigger; a goal reached
    // opens the task window; a reward already taken does nothing.
    static void actOn(const TaskData::TaskEntry& entry);
    static std::shared_ptr<TaskData::TaskEntry> entryOf(const rt::Value& item);

private:
    std::shared_ptr<rt::TextField> txt_;
};
