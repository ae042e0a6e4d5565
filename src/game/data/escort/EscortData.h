#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/EscortCaseItemTableVO.h"
#include "runtime/value/Value.h"

// The mirror of the player's escort run: the missions offered, the mission
// run, the revealed cases of a run left in progress, the runs left today and
// the reward gathered. The server decides everything. Messages that arrive
// while no screen listens are held here until the run window opens and takes
// them (the temp and reward fields).
class EscortData {
public:
    using Missions = std::vector<std::shared_ptr<EscortCaseItemTableVO>>;

    static constexpr EventName DATA_UPDATE_ESCORT_LIST = "data_update_escort_list";
    static constexpr EventName DATA_UPDATE_ESCORT_SURPLUS_NUMBER = "data_update_escort_surplus_number";
    static constexpr EventName DATA_START_ESCORT = "data_start_escort";
    static constexpr EventName DATA_UPDATE_ESCORT = "data_update_escort";
    static constexpr EventName DATA_ESCORT_FINISH = "data_escort_finish";
    static constexpr EventName DATA_ESCORT_SURPLUS_NUMBER_OVER = "data_escort_surplus_number_over";
    static constexpr EventName DATA_ESCORT_ROUTE_FINISH_NUMBER = "data_escort_route_finish_number";
    static constexpr EventName DATA_ESCORT_BREAK_STOP = "data_escort_break_stop";
    static constexpr EventName DATA_ESCORT_TOCOMPLETE = "data_escort_tocomplete";
    static constexpr EventName DATA_ESCORT_LAST_REWARD = "data_escort_last_reward";
    static constexpr EventName DATA_ESCORT_GET_LANDMINE_EVENT = "data_escort_get_landmine_event";
    static constexpr EventName DATA_ESCORT_UPDATE_REWARD_EVENT = "data_escort_update_reward_event";
    // The escort window is to open with the missions in caseData.
    static constexpr EventName SHOW_ESCORT = "data_escort_show_escort";

    static inline Missions caseData;
    // The number of mission slots the escort window's skin holds, 0 until the
    // window has been built; the free slots take that many missions.
    static inline int epLen = 0;
    static inline std::shared_ptr<EscortCaseItemTableVO> currentEscort;
    // The last run start or board; null while no run is marked.
    static inline rt::Value currentEscortLandmineData;
    // [case number from 1, event id] of the run in progress.
    static inline rt::Value continueLandmineData = rt::Value::array();
    static inline int escortingSurplusNumber = 0;
    static inline int contribution = 0;
    static inline int wealth = 0;
    static inline int rightNowCost = 0;
    static inline rt::Value tempEsctingData;
    static inline rt::Value tempChangeRewardData;
    static inline rt::Value tmpEscortEventData;
    static inline rt::Value rewardData;

    static void init();
    static void getEscortMissionList();
    static void sendAcceptEscort(int escortId);
    static void getLandmineEvent(int data);
    static void getEscortTriggerLandime(int landmineId, int escortId);
    static void toComplete(int cost);

    // By level ascending, then quality descending.
    static void sortMissions(Missions& missions);

private:
    static void onFinish(const rt::Value& payload);
    static void onList(const rt::Value& arr);
    static void onAccept(const rt::Value& payload);
    static void onLandmine(const rt::Value& arr);
    static void onComplete(const rt::Value& payload);
    static void onRoute(const rt::Value& arr);
    static void onSurplus(const rt::Value& arr);
    static void onLastReward(const rt::Value& arr);
    static void onGetLandmine(const rt::Value& arr);
    static void onChangeReward(const rt::Value& arr);
    static void onSurplusOver(const rt::Value& payload);
    static void onLogReward(const rt::Value& arr);
};
