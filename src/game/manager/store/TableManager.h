#pragma once

#include <functional>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// Starts every static table of the game once the local store is ready and
// counts them in until the login may go on.
//
// The login model calls init right after the socket reaches the chosen game
// server, with a callback that shows the progress. Each table class then
// fetches its table (most through a ServerTableLoader) and reports with
// completeNumAdd when its rows are in; a few count themselves in at once
// inside their init, a few never report. At the MAX_NUM-th report
// "table_complete" fires, once for the whole process: the tables then serve
// every later login, to any server, and a later init does nothing. Reports
// after that only call the progress callback.
//
// A second init before the tables are complete (the connection was lost and
// a new login began) starts the count afresh, and the tables' start drops
// the fetches still waiting from the first round, so the count always means
// tables of one round.
//
// The tables report here, so the manager does not name them: the login hands
// in the step that starts them all (GameTables::init), and a test may hand in
// its own.
//
//     TableManager::init(showProgress, &GameTables::init);
class TableManager {
public:
    static constexpr EventName TABLE_COMPLETE = "table_complete";
    static constexpr int MAX_NUM = 72;

    // initTables starts every table, once the local store is ready.
    static void init(std::function<void()> callBack, void (*initTables)());
    // name says which table reported, for the reader of a trace; it does not
    // change the count.
    static void completeNumAdd(std::string_view name);
    static bool isComplete();
    static int completeNum();

    // Forgets every round and the completion, as a new process would; for
    // tests.
    static void reset();

private:
    static void onLocalDataComplete(const rt::Value& payload);
    static void startTables();
};
