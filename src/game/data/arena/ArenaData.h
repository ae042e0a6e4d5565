#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/PrizeVO.h"
#include "runtime/value/Value.h"

// The arena ladder as the player sees it: the free and bought challenges of
// the day, the cool-down's start, the next rank-prize hand-out with the
// prizes of the player's rank, the rivals offered, the top 20, and the
// last fight's prizes. The server keeps the ladder and every rule; the
// arena window asks for the full state when it opens, and the heads-up
// display shows its notice while canReward holds.
class ArenaData {
public:
    using Roles = std::vector<std::shared_ptr<BaseRoleVO>>;
    using Prizes = std::vector<std::shared_ptr<PrizeVO>>;

    static constexpr EventName UPDATE = "team_rank_data_update";
    static constexpr EventName CAN_REWARD = "team_rank_data_can_reward";
    static constexpr EventName GET_20 = "team_rank_data_get_20";

    static inline int BUY_NUM_SPEND = 10;
    static inline int challengeNum = 0;
    // Server seconds; 0 after a clear.
    static inline double challengeCd = 0;
    static inline int buyNum = 0;
    static inline double rewardTime = 0;
    static inline Roles dataVector;
    static inline std::shared_ptr<BaseRoleVO> myTeamRankVo;
    static inline bool isPassOn = false;
    static inline Roles rankListDataVect;
    static inline Prizes prizeVert;
    static inline Prizes fightPrizeList;
    static inline bool canReward = false;

    static void init();
    static void sendUpdate();
    static void sendGet20();
    static void sendFight(int teamRank);
    static void delCD(std::function<void()> callBack = nullptr);
    // The refusal text for a rival, or empty when it may be challenged.
    static std::string getChallengeInfo(int targetUid);
    static void getReward(std::function<void()> callBack);
    static int getArenaBuyNum();
    // Ascending team rank; equal ranks keep their order.
    static void sortByRank(Roles& roles);

private:
    static void onAll(const rt::Value& arr);
    static void onGet20(const rt::Value& arr);
    static void onCanReward(const rt::Value& payload);
    static void onFightResult(const rt::Value& arr);
    static void onFightReport(const rt::Value& arr);
};
