#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/AchieveTableVO.h"
#include "runtime/value/Value.h"

// The achievements the server offers the player ("open") with their
// progress, the finished ones, and whether any open one is reached. Both
// lists keep one order: reached first, then the level label as text, then
// the id. Ids without a table row are left out.
class AchieveData {
public:
    using Rows = std::vector<std::shared_ptr<AchieveTableVO>>;
    using ByKey = std::map<int, std::shared_ptr<AchieveTableVO>>;

    static constexpr EventName DATA_ACHIEVE_RETURN_TARGET_LIST_EVENT =
        "data_achieve_return_target_list_event";
    static constexpr EventName DATA_ACHIEVE_RETURN_TARGET_OVER_LIST_EVENT =
        "data_achieve_return_target_over_list_event";
    static constexpr EventName DATA_ACHIEVE_RETURN_TARGET_GET_REWARD_EVENT =
        "data_achieve_return_target_get_reward_event";
    static constexpr EventName DATA_ACHIEVE_RETURN_TARGET_NEW_ADD_LIST_EVENT =
        "data_achieve_return_target_new_add_list_event";

    static inline Rows targetList;
    static inline std::map<int, int> targetListCompleteNumber;
    static inline ByKey targetListByKey;
    static inline Rows targetOverList;
    static inline ByKey targetOverListByKey;
    static inline bool isComplete = false;

    static void init();
    static void getTargetList();
    static void getTargetOverList();
    static void getTargetGetReward(int id);
    // After a claim: the target leaves the open list.
    static void addUpdateTargetList(int id);

private:
    static void onList(const rt::Value& pairs);
    static void onOverList(const rt::Value& ids);
    static void onReward(const rt::Value& reply);
    static void onNew(const rt::Value& pairs);
    static void onIsComplete(const rt::Value& flag);
    static void onUpdateOne(const rt::Value& pair);
    // Appends the rows of [id, progress] pairs; false when it stopped at an
    // entry that is not a pair of a known id.
    static bool appendPairs(const rt::Value& pairs);
    static bool isReached(const AchieveTableVO& row);
    static void sort(Rows& rows);
    static void recompute();
};
