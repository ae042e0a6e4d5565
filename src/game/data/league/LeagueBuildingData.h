#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/league/GodVO.h"
#include "game/data/vo/LeagueAnimalVO.h"
#include "game/data/vo/LeaguebuildingVO.h"
#include "runtime/value/Value.h"

// The mirror of the guild station: its buildings with their levels, its four
// guardian animals, the feeds and treatments left today, and during a guild
// war the battlefield: which of the defending guild's buildings stand and the
// guardians of both sides. The server decides everything; this model keeps
// what message 1095 last said and answers the station and war screens.
//
// buildingList and animalList are the server's lists; leagueBuildingList,
// leagueBuildingObj and leagueBuildings are derived from them and rebuilt
// together, only by the full lists of types 1 and 7. The building records in
// them are those of buildingList; the animal records are made anew at each
// rebuild, so a change of one animal (types 6, 9) shows in the derived lists
// only at the next rebuild.
class LeagueBuildingData {
public:
    static constexpr EventName UPDATE_ALL_BUILDING_INFO = "league_building_data_update_all_building";
    static constexpr EventName UPDATE_ANIMAL_INFO = "league_building_data_update_animal";
    static constexpr EventName UPDATE_ALL_BUILDING_FIGHT = "leagueFight_building_data_update_all_building";
    static constexpr EventName MINE_LVL = "mine_lvl";
    static constexpr int HALL = 22;
    static constexpr int FEED_ITEM = 130000;
    static constexpr int TREAT_ITEM = 130001;

    using Buildings = std::map<int, std::shared_ptr<LeaguebuildingVO>>;
    using Gods = std::map<int, std::shared_ptr<GodVO>>;

    static inline Buildings buildingList;
    static inline std::map<int, std::shared_ptr<LeagueAnimalVO>> animalList;
    // Every building, then one record per animal at its level.
    static inline std::vector<std::shared_ptr<LeaguebuildingVO>> leagueBuildingList;
    // Outside a guild war, the types drawn built on the station map.
    static inline Buildings leagueBuildingObj;
    // Every building and the animals not yet tamed: the types drawn built
    // while a guild war runs.
    static inline Buildings leagueBuildings;
    // The defending guild's buildings on the battlefield.
    static inline std::unordered_set<int> leagueFightDefenseList;
    static inline Gods leagueFightDefenseGod;
    static inline Gods leagueFightAtkGod;
    // Left today; below 0 when more were used than the present allowance.
    static inline int feedAnimalNum = 0;
    static inline int drugAnimalNum = 0;

    static void init();
    static void getAllBuilding();
    static void updateLeagueHouse();
    // The level of a building type in leagueBuildingObj, 0 without one.
    static int buildingLv(int type);

    static void sendLeagueBuildingUp(int type, std::function<void(const rt::Value& reply)> callBack);
    static void sendTameAnimal(int type);
    static void sendFeedAnimal(int guardId, int itemId, std::function<void()> callBack);
    static void sendTreatAnimal(int guardId, int itemId, std::function<void()> callBack);
    static void getFeedAnimalNum(int num);
    static void getDrugAnimalNum(int num);
    static int getAttAnimalNum() { return static_cast<int>(leagueFightAtkGod.size()); }
    static int getDefAnimalNum() { return static_cast<int>(leagueFightDefenseGod.size()); }

private:
    static void onAll(const rt::Value& arr);
    static void onAnimal(const rt::Value& arr);
    static void onBuildings(const rt::Value& arr);
    static void onCounts(const rt::Value& arr);
    static void onAnimalFight(const rt::Value& arr);
    static void onFight(const rt::Value& arr);
    static void onFightOne(const rt::Value& arr);
    static void clearDerived();

    static inline bool isInit_ = false;
};
