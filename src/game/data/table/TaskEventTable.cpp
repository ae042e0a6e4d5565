/*
 * Loads the task-event file through the loader's event for its path and parses it into rows
 * grouped by task id. The path of the load in progress is kept in one shared string, because the
 * listener can only be removed under the event name it was added with. Both init and reset drop an
 * earlier listener before changing that string, and the answer reports the table as complete
 * whether or not bytes came.
 */
#include "game/data/table/TaskEventTable.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/load/LoadManager.h"
#include "game/Config.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

namespace {

// Empty means that no load has been started since the last reset.
std::string& loadingPath() {
    static std::string path;
    return path;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        // Steps over the whole separator, so separator must not be empty: the search would then
        // find the same place for ever.
        start = at + separator.size();
    }
}

}  // namespace

void TaskEventTable::init() {
    data.clear();
    std::string& path = loadingPath();
    if (!path.empty()) EventManager::removeEventListener(LoadManager::eventOf(path), rt::listener(&onLoaded));
    path = Config::ASSET_UI_URL + std::string(FILE_NAME);
    // The loader may answer inside load() when an archive holds the file.
    EventManager::addEventListener(LoadManager::eventOf(path), rt::listener(&TaskEventTable::onLoaded));
    LoadManager::load(path);
}

void TaskEventTable::onLoaded(const rt::Value& bytes) {
    // Removed before the bytes are handled, so one load is answered and counted once.
    EventManager::removeEventListener(LoadManager::eventOf(loadingPath()),
                                      rt::listener(&TaskEventTable::onLoaded));
    if (const rt::ByteArray* file = bytes.asBytes()) {
        const auto view = file->view();
        // The text is a view of the file's bytes, not a copy. That holds because parse stores only
        // integers and keeps no piece of it.
        parse(std::string_view(reinterpret_cast<const char*>(view.data()), view.size()));
    } else {
        data.clear();
        rt::log("table", std::string(FILE_NAME) + " could not be loaded; no task events will run");
    }
    TableManager::completeNumAdd(COMPLETE_NAME);
}

int TaskEventTable::column(std::string_view text) {
    // The runtime's int(): the text's number, cut to 32 bits; 0 for a text
    // that is not a number.
    return rt::Value(text).toInt();
}

void TaskEventTable::parse(std::string_view text) {
    data.clear();
    for (std::string_view line : split(text, "\r\n")) {
        const std::vector<std::string_view> cols = split(line, ",");
        // Gives an empty text past the line's end, so short lines need no length check.
        auto at = [&cols](size_t i) { return i < cols.size() ? cols[i] : std::string_view(); };
        auto row = TableRows::make<TaskEventTableVO>();
        row->event = column(at(1));
        row->acc = column(at(2));
        row->doId = column(at(3));
        row->doAcc = column(at(4));
        // Pairs start at column 5. The line "7,1,2,3,4,5,6,0,9" gives task 7 the single condition
        // (5, 6), as the type "0" drops the second pair. A type without a value column gets the
        // value 0.
        for (size_t i = 5; i < cols.size(); i += 2) {
            if (cols[i] == "0") continue;
            // The list is created with the first kept pair, so a row without conditions has it
            // unset rather than empty.
            if (!row->conditionList) row->conditionList.emplace();
            row->conditionList->emplace_back(column(cols[i]), column(at(i + 1)));
        }
        data[column(at(0))].push_back(std::move(row));
    }
}

void TaskEventTable::reset() {
    std::string& path = loadingPath();
    // Without this an answer still on its way would fill the table again after the reset.
    if (!path.empty()) EventManager::removeEventListener(LoadManager::eventOf(path), rt::listener(&onLoaded));
    path.clear();
    data.clear();
}
