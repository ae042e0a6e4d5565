/*
 * Reads the name out of whichever kind of task entry it is given, packs prize lists into runtime
 * values and recognises one window by its runtime type. The functions keep no state and do not
 * call one another.
 */
#include "game/view/ui/active/task/TaskEntryInfo.h"

#include <typeinfo>

#include "game/data/league/LeagueDailyTaskTableVO.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/data/vo/PrizeVO.h"
#include "game/data/vo/TaskVO.h"
#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/active/ScreenRoute.h"

namespace {

constexpr int INSTANCE_CODE = 10800;

}  // namespace

std::string TaskEntryInfo::nameOf(const TaskData::TaskEntry& entry) {
    if (auto task = std::get_if<std::shared_ptr<TaskVO>>(&entry)) {
        // A task record carries a table id, not its name. An id that is absent from the table, or
        // stored with a null row, gives an empty name.
        auto row = TaskTable::data.find((*task)->tableId);
        return row != TaskTable::data.end() && row->second ? row->second->name : std::string();
    }
    if (auto daily = std::get_if<std::shared_ptr<DailyTaskTableVO>>(&entry)) return (*daily)->name;
    const auto& league = std::get<std::shared_ptr<LeagueDailyTaskTableVO>>(entry);
    return league ? league->name : std::string();
}

rt::Value TaskEntryInfo::toValue(const std::vector<std::shared_ptr<PrizeVO>>& prizes) {
    rt::Value list = rt::Value::array();
    for (size_t i = 0; i < prizes.size(); ++i)
        list.set(i, rt::Value(std::static_pointer_cast<rt::Object>(prizes[i])));
    return list;
}

bool TaskEntryInfo::isInstanceFrame(const rt::Value& entry) {
    const auto& cls = ScreenRoute::ofTaskEvent(INSTANCE_CODE).cls;
    auto frame = entry.native<rt::Object>();
    if (!cls || !frame) return false;
    const rt::Object& object = *frame;
    // The type names must match exactly, so a frame of a class derived from the registered one is
    // not recognised.
    return cls->name == typeid(object).name();
}
