#pragma once

#include <unordered_map>

// stand-in: subsystem 17 (league)
// The guild's workshops. So far the state of each workshop plot by position
// (1 to 5), which chooses the plot's art on the guild map.
class WorkshopData {
public:
    static inline std::unordered_map<int, int> workshopLogData;

    // Forgets the plots, when the guild is lost.
    static void delData() { workshopLogData.clear(); }
};
