#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// Which ways to grow stronger apply to the player now, for the advice after
// a lost fight: each test compares the player's equipment, skills, team,
// acupoints, realm and retreat with fixed thresholds. At most three apply,
// in a fixed order; nothing is kept between calls. A test whose table row is
// missing does not hold, so a gap in the tables never gives advice the
// player cannot follow.
class DeadInfo {
public:
    static constexpr int STRENGTHEN = 1, COLLECT_SKILL = 2, TEAM = 3, ADVANCED_GEM = 4, GILD = 5,
                         UP_REALM = 6, RUSH_ACU = 7, WASH_ATTR = 8, UP_SKILL = 9, OPEN_SOCKET = 10,
                         MAKE_EQU = 11, UP_LV = 12, SET_LINE_UP = 13;
    static constexpr int MAX_ENTRIES = 3;
    static constexpr int ACU_FUN_ID = 10400, REALM_FUN_ID = 10603;
    static constexpr int RETREAT_BUILDING = 6;
    static constexpr int ACU_MINOR_MAX = 8;

    static constexpr std::array<std::array<int, 6>, 6> GAND_SKILL_OBJ{{
        {130001, 130002, 140001, 140002, 150001, 150002},
        {230001, 230002, 240001, 240002, 250001, 250002},
        {330001, 330002, 340001, 340002, 350001, 350002},
        {430001, 430002, 440001, 440002, 450001, 450002},
        {530001, 530002, 540001, 540002, 550001, 550002},
        {630001, 630002, 640001, 640002, 650001, 650002},
    }};
    static constexpr std::array<int, 8> FOOT_SKILL_LIST{730001, 730002, 740001, 740002,
                                                        750001, 750002, 750003, 760001};
    static constexpr std::array<int, 6> NEED_EQU_LV{1, 15, 20, 40, 60, 80};
    static constexpr std::array<int, 6> SCHOOL_SKILL_STEPS{17, 31, 40, 48, 54, 66};
    static constexpr std::array<int, 8> FOOT_SKILL_STEPS{21, 28, 37, 46, 57, 63, 69, 78};

    using Entry = std::pair<int, std::string>;

    // Fills the thirteen texts from the current script (advice n is message
    // 45 + n).
    static void init();
    static std::vector<Entry> getData();

    static bool isNeedStrengthen();
    static bool isNeedCollectSkill();
    static bool isNeedTeam();
    static bool isNeedGild();
    static bool isNeedUpRealm();
    static bool isNeedRushAcu();
    static bool isNeedWashAttr();
    static bool isNeedUpSkill();
    static bool isNeedOpenSocket();
    static bool isNeedMakeEqu();
    static bool isNeedAdvancedGem() { return false; }
    static bool isNeedUpLv() { return false; }
    static bool isNeedSetLineup() { return false; }

    static int needQuality(int lv);
    static int needEquLv(int lv);

    static const std::string& text(int id);

private:
    static inline std::array<std::string, 14> texts_;
};
