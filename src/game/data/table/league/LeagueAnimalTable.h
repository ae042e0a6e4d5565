#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/table/tableVO/LeagueAnimalTableVO.h"
#include "game/data/vo/LeaguebuildingVO.h"
#include "runtime/value/Value.h"

// "league_animal_table" by animal type, then level; rows [type, lv, exp,
// fee, npcId, fightId].
class LeagueAnimalTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "league_animal_table";

    static inline std::map<int, std::map<int, std::shared_ptr<LeagueAnimalTableVO>>> data;

    static void init();
    static void onComplete(const rt::Value& table);
    // One level-0 record per animal type of the table.
    static std::vector<std::shared_ptr<LeaguebuildingVO>> getAnimalBuildingList();
};
