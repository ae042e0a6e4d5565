#pragma once

#include <cstdint>
#include <vector>

// The views of other players on the map; init forgets them.
// stand-in: subsystem 6 (world scene)
class PlayerManager {
public:
    static void init() {}

    // The uids of the players met on the guild map and on the boss map; a
    // scene change removes their records.
    static inline std::vector<int32_t> leaguePool;
    static inline std::vector<int32_t> bossPool;
};
