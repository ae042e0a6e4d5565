#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/fight/FightInfo.h"
#include "runtime/value/Value.h"

// The model of fights: the current fight, a stack of suspended fights (the
// fight a replay interrupted), the one-shot background of the next fight,
// and the turning of the server's fight messages and of stored replays into
// a current fight.
//
// Incoming starts and reports are checked as they are read: a start whose
// header or team lists are malformed, or a report the readers refuse, is
// dropped whole and logged, and the current fight stays as it was.
class FightData {
public:
    static constexpr int NORMAL = 1;
    static constexpr int AUTO = 2;
    static constexpr int ALL_AUTO = 3;
    static constexpr int REAL_TIME = 4;
    static constexpr int BOSS = 5;

    static constexpr int A_WIN = 1;
    static constexpr int B_WIN = 2;
    static constexpr int DRAW = 3;

    static constexpr int ROLE_MAX = static_cast<int>(FightInfo::ROLE_MAX);
    // The arena's background id; duels and replays use it.
    static constexpr int ARENA_BG = 99;

    static constexpr EventName FIGHT_START = "data_fight_start";
    static constexpr EventName FIGHT_REPORT = "data_fight_report";
    static constexpr EventName LEAGUE_FIGHT_START = "data_league_fight_start";
    static constexpr EventName REAL_PVP_DICE_NUM = "data_real_pvp_dice_num";
    static constexpr EventName REAL_PVP_LOAD_PROGRESS = "data_real_pvp_load_progress";

    // The controller's events, named here too so that models can follow a
    // fight without reaching into the views. Payloads: the result (1 side a
    // won, 2 side b won, 3 draw, 0 ended with no winner), and true.
    static constexpr EventName FIGHT_OVER = "fight_main_fight_over";
    static constexpr EventName FIGHT_LOAD_OVER = "fight_main_fight_load_over";
    static constexpr EventName FIGHT_ROUND_OVER = "fight_main_fight_round_over";

    static inline std::shared_ptr<FightInfo> fightInfo;
    // Most recent first.
    static inline std::vector<std::shared_ptr<FightInfo>> fightInfoList;
    // Skill rows a scripted replay needs and the skill table lacks.
    static inline std::set<int> needLoadSkillTableIdList;
    // Ingots for one any-dice throw without an any-dice item; row 1 of the
    // price table overwrites it.
    static inline int ANY_DICE_SPEND = 10;

    // Message 1 of the message table: the party's HP is not full; continue?
    // Shown by the features that start fights.
    static std::string FIGHT_HP_STR();
    // The current fight's table id, 0 with none.
    static int currentFightId() { return fightInfo ? fightInfo->fightId : 0; }

    static void init();
    // Makes a new current fight from a start payload [header, team a, team b,
    // buffs a, buffs b]; with needLoadTable the caller announces it. False,
    // and nothing changed, when the payload is malformed.
    static bool recvFightstart(const rt::Value& arr, bool needLoadTable = false);
    static void setBg(int b) { bg_ = b; }
    // 0 for a normal throw, 1 to 6 for the face chosen with an any-dice.
    static void dice(int v = 0);
    static void startPveFight(int fightId);
    static void viewFightEnd();
    static void sendRealProgress(int num);
    static std::shared_ptr<AttackerReportVO> getAttackerReportVo(int round, size_t count);

    // An arena replay [start, report, ...] stepped by the dice button.
    static void setAutoFight(const rt::Value& arr);
    // A scripted replay [start, report, ...] that plays itself. With a
    // callback the built fight goes to it and the current fight stays as it
    // was; a malformed replay calls back with null.
    static void setAllAutoFight(const rt::Value& arr,
                                std::function<void(std::shared_ptr<FightInfo>)> callBack = nullptr);
    static void startAllAutoFight(std::shared_ptr<FightInfo> info);
    // Makes the most recent suspended fight current again.
    static void loadFight();

    // Forgets every fight and the one-shot background; for tests.
    static void reset();

private:
    static void onFightStart(const rt::Value& arr);
    static void onReport(const rt::Value& arr);
    static void onRealStart(const rt::Value& arr);
    static void onRealProgress(const rt::Value& num);
    static void onDiceReply(const rt::Value& reply);
    static bool readTeam(const rt::Value& list, FightInfo::Team& team, std::string_view name);
    static bool readReports(const rt::Value& arr, FightInfo& info);
    static void suspendCurrent();
    static void collectUnknownSkills(const FightInfo& info);

    static inline int bg_ = 0;
};
