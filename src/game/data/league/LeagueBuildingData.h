#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/data/league/GodVO.h"

// stand-in: subsystem 17 (league)
// The guild's buildings and guardian animals. So far which building types the
// guild has, as the guild map's art needs them: every building and animal,
// those standing while a guild war runs (animals in state 0), and the war's
// defence list.
class LeagueBuildingData {
public:
    static inline std::unordered_set<int> leagueBuildingObj;
    static inline std::unordered_set<int> leagueBuildings;
    static inline std::unordered_set<int> leagueFightDefenseList;
    // The level of each of the guild's buildings by type; 22 is the hall.
    static inline std::unordered_map<int, int> leagueBuildingLv;
    // The guardian animals by type 29 to 32: isFight is 1 while one fights.
    struct Animal {
        int isFight = 0;
    };
    static inline std::unordered_map<int, Animal> animalList;
    // The guardian animals of the attacking and the defending guild in the
    // running guild war.
    static inline std::vector<std::shared_ptr<GodVO>> leagueFightAtkGod;
    static inline std::vector<std::shared_ptr<GodVO>> leagueFightDefenseGod;

    static constexpr std::string_view UPDATE_ALL_BUILDING = "leagueFight_building_data_update_all_building";

    // The guardian animals of each side on the battlefield, whatever their state.
    static int getAttAnimalNum() { return static_cast<int>(leagueFightAtkGod.size()); }
    static int getDefAnimalNum() { return static_cast<int>(leagueFightDefenseGod.size()); }
};
