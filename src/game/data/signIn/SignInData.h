#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/SignInTableVO.h"
#include "runtime/value/Value.h"

// The daily sign-in as the server reports it: every signed date this login
// has heard of, the sign-in count and the time of the last sign-in, which
// says whether today is signed (the day turns at midnight UTC+8).
class SignInData {
public:
    static constexpr EventName UPDATE_EVENT = "data_login_reward_update";

    // year -> month -> signed days; only init empties it (with the rest).
    static inline std::map<int, std::map<int, std::set<int>>> dateList;
    static inline int continuousSign = 0;

    static void init();
    // True until the first state: nothing offers a sign-in before it is known.
    static bool isToday();
    static void sign(std::function<void()> callBack = nullptr);
    // The smallest count above continuousSign in list; -1 when none.
    static int getTargetNum(const std::vector<std::shared_ptr<SignInTableVO>>& list);

private:
    static void onInfo(const rt::Value& arr);
    static inline double signTime_ = 0;
    static inline bool hasSignTime_ = false;
    static inline bool isInit_ = false;
};
