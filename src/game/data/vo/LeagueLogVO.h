#pragma once

#include <memory>

#include "runtime/value/Value.h"

// One guild log entry, [uid1, uid2, uid3, type, posType, time]. uid 0 names
// nobody; type is the guild message that made the entry (5 left, 6 removed,
// 8 joined, 22 position changed) and posType the new position for type 22.
class LeagueLogVO {
public:
    int uid1 = 0;
    int uid2 = 0;
    int uid3 = 0;
    int type = 0;
    int posType = 0;
    // Server seconds.
    int time = 0;

    // Null for a value that is not six numbers.
    static std::shared_ptr<LeagueLogVO> serverDataToVO(const rt::Value& arr);
};
