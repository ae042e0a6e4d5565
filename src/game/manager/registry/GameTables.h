#pragma once

// The game's static tables, in the order their requests go out. The login
// hands init to the table manager, which calls it once the local store is
// ready; each table then fetches its rows and reports to the manager. A
// fetch still waiting from an earlier round is dropped first, so that only
// this round's tables report.
//
//     TableManager::init(showProgress, &GameTables::init);
//
// It sits above the tables and the manager, so the tables may report to the
// manager without the manager naming them.
class GameTables {
public:
    static void init();
};
