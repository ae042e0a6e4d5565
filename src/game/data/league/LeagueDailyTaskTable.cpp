#include "game/data/league/LeagueDailyTaskTable.h"

#include "game/manager/TableManager.h"

void LeagueDailyTaskTable::init() {
    TableManager::completeNumAdd("leagueDailyTaskTable");
}
