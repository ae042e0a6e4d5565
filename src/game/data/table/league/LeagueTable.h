#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/LeagueTableVO.h"
#include "runtime/value/Value.h"

// "league_table" by guild level, rows [lv, "type,max,auto;...", exp, member,
// "a,b,c;...", avoidCost, avoidTime]. The guild screens ask it which
// buildings a level opens and how far; the world scene asks at which level a
// building first opens, which is cached per type until the table reloads.
class LeagueTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "league_table";
    // Opening levels are looked for among the guild levels 1 to this.
    static constexpr int MAX_SEARCH_LV = 10;

    static inline std::map<int, std::shared_ptr<LeagueTableVO>> data;
    static inline std::unordered_map<int, int> buildingOpenLv;

    static void init();
    static void onComplete(const rt::Value& table);

    static std::shared_ptr<LeagueTableVO> getTableVO(int lv);
    static std::vector<LeagueTableVO::Triple> getCurLvOpenAllBuilding(int lv);
    static int getBuildingMaxLevel(int houseLv, int type);
    static int getBuildingOpenLv(int type);

    // "a,b,c;d,e,f;": every entry ends with a semicolon, so whatever follows
    // the last one is not an entry.
    static std::vector<LeagueTableVO::Triple> parseTriples(const rt::Value& text);
};
