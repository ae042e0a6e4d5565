#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/RechargePrizeVO.h"
#include "runtime/value/Value.h"

// The pay-back tiers the player has reached and those already claimed, as
// the server pushes them; the heads-up notice shows while one reached tier
// is unclaimed.
class RechargePrizeData {
public:
    static constexpr EventName RIGHT_UPDATE = "rechage_prize_data_right_update";

    static inline std::map<int, std::shared_ptr<RechargePrizeVO>> data;
    static inline std::map<int, std::shared_ptr<RechargePrizeVO>> receiveData;

    static void init();
    static bool checkGetPayBack();

private:
    static void onState(const rt::Value& arr);
    static inline bool isInit_ = false;
};
