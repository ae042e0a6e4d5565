/*
 * Runs one round of table loading: init stores the callback and the start step, startTables runs
 * that step at once or when the local store announces itself, and completeNumAdd counts the
 * reports up to MAX_NUM.
 */
#include "game/manager/store/TableManager.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "game/manager/store/DataManager.h"

namespace {

struct State {
    std::function<void()> callBack;
    void (*initTables)() = nullptr;
    int completeNum = 0;
    bool isComplete = false;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void TableManager::init(std::function<void()> callBack, void (*initTables)()) {
    State& s = state();
    if (s.isComplete) return;
    s.callBack = std::move(callBack);
    s.initTables = initTables;
    // Zeroed before startTables, since a table may report from inside its own init.
    s.completeNum = 0;
    if (DataManager::isLoadLocalOver()) {
        startTables();
        return;
    }
    EventManager::addEventListener(DataManager::INIT_LOCAL_DATA_COMPLETE,
                                   rt::listener(&TableManager::onLocalDataComplete));
}

void TableManager::completeNumAdd(std::string_view) {
    State& s = state();
    ++s.completeNum;
    if (s.callBack) s.callBack();
    // Equality lets one report through: the 71st returns here, the 72nd completes, the 73rd
    // returns again. The callback has already run by then, so it sees the 72nd report before the
    // event goes out.
    if (s.completeNum != MAX_NUM) return;
    s.isComplete = true;
    EventManager::dispatchEvent(TABLE_COMPLETE, true);
}

bool TableManager::isComplete() {
    return state().isComplete;
}

int TableManager::completeNum() {
    return state().completeNum;
}

void TableManager::reset() {
    EventManager::removeEventListener(DataManager::INIT_LOCAL_DATA_COMPLETE,
                                      rt::listener(&TableManager::onLocalDataComplete));
    state() = State{};
}

void TableManager::onLocalDataComplete(const rt::Value&) {
    startTables();
}

void TableManager::startTables() {
    EventManager::removeEventListener(DataManager::INIT_LOCAL_DATA_COMPLETE,
                                      rt::listener(&TableManager::onLocalDataComplete));
    if (State& s = state(); s.initTables) s.initTables();
}
