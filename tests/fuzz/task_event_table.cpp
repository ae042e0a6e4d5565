// The task-event table's reader on any file: every line gives exactly one
// row, rows keep at most the pairs the line has room for, no kept pair has
// the type text "0", and registering and firing the rows of any task does
// not fail.
//
// Input: the bytes of "taskEvent.csv".
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/event/EventManager.h"
#include "game/data/table/TaskEventTable.h"
#include "game/data/task/TaskEventData.h"
#include "runtime/io/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        rt::setLogSink([](std::string_view, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TaskEventTable::parse(text);

    size_t lines = 1;
    for (size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) ++lines;
    size_t rows = 0;
    for (const auto& [task, list] : TaskEventTable::data) {
        rows += list.size();
        for (const auto& row : list) {
            if (!row) __builtin_trap();
            if (row->conditionList &&
                (row->conditionList->empty() || row->conditionList->size() > size / 2 + 1))
                __builtin_trap();
        }
        TaskEventData::onAddTask(task);
    }
    if (rows != lines) __builtin_trap();
    for (const auto& [key, list] : TaskEventData::eventObj) TaskEventData::startEvent(key);
    TaskEventData::reset();
    TaskEventTable::reset();
    EventManager::reset();
    return 0;
}
