#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Value.h"

class LeagueVO;

// The own guild's war, as the server's state records describe it: who it
// fights, the challenge and battlefield windows, whether the war start has
// been announced, and the battlefield's people counts. The server decides
// every rule; the model arms one timer for the battlefield's opening, turns
// the war's end and each battlefield fight into chat lines, and answers the
// three tests other features ask (isFighting, isfoe, getEnemyFightState).
class LeagueFightData {
public:
    static constexpr EventName FIGHT_STATE_UPDATE = "leagueFightStateUpdate";
    static constexpr EventName FIGHT_START = "leagueFightStart";
    static constexpr EventName FIGHT_OVER_UPDATE = "leagueFightOver";
    static constexpr EventName FIGHT_STATE_UPDATE_NUM = "league_Fight_Update_num";

    // 0 no war, 1 the own guild attacks, 2 it defends.
    static inline int fightState = 0;
    static inline int targetLeagueId = 0;
    // Server seconds.
    static inline int challengeStartTime = 0;
    static inline int challengeEndTime = 0;
    static inline int fightStartTime = 0;
    static inline int fightEndTime = 0;
    static inline int applyChallengeTime = 0;
    static inline std::shared_ptr<LeagueVO> defenseLeagueVO;
    static inline bool isFight = false;
    // [attackers present, defenders present], empty until the first count.
    static inline rt::Value peopleArr = rt::Value::array();

    static void init();
    static void sendChallenge(int leagueId, std::function<void(int code)> callBack);
    static void clearData(const rt::Value& flag = rt::Value());

    static bool isFighting();
    static bool isfoe(int leagueId);
    static int getEnemyFightState();

    static bool hasStartTimer() { return timeOutId_ != 0; }
    // The entry deadline, read only by the start announcement.
    static int enterfightTime() { return enterfightTime_; }

private:
    static void onFightState(const rt::Value& arr);
    static void onFightOver(const rt::Value& payload);
    static void onPeopleNum(const rt::Value& arr);
    static void onFightReport(const rt::Value& arr);
    static void fightStart();
    static void cancelTimer();
    static void updateDefenseLeague();
    static void askRole(int uid, std::function<void(const std::string& name)> then);

    static inline int enterfightTime_ = 0;
    static inline rt::RunLoop::Id timeOutId_ = 0;
    static inline bool isInit_ = false;
};
