#pragma once

#include <string>

class EscortCaseItemTableVO;

// The texts the two escort windows share: a mission's name in its quality
// colour and the route line "路程 done/length".
class EscortText {
public:
    static std::string missionName(const EscortCaseItemTableVO& mission);
    // gap: what stands between the word and the steps ("  " in the mission
    // window, " " in the run window).
    static std::string route(int done, int length, const std::string& gap);
};
