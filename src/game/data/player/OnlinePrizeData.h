#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/TimePrizeTableVO.h"
#include "runtime/value/Value.h"

// The free prizes for being in the game, as the server tells them: the
// online ladder (three steps after 5, 10 and 15 minutes), the time-window
// and day-online prizes claimed today, and the year gift. The level prizes'
// state is AttrData's. The first five state pushes of a login, of whichever
// types, report "OnlinePrizeData" to the start-up data barrier.
class OnlinePrizeData {
public:
    static constexpr EventName UPDATE = "online_prize_data_update";
    static constexpr EventName TIME_PRIZE_UPDATE = "time_prize_update";
    static constexpr EventName DAY_ONLINE_PRIZE_UPDATE = "day_online_prize_update";
    static constexpr int MAX_OVER_YEAR = 5;

    // 1 to 3: the ladder step to claim next; 0 when all are claimed.
    static inline int currPrizeId = 0;
    // Seconds online today up to this login.
    static inline int cumulativeOnlineTime = 0;
    // Server seconds at which steps 1, 2 and 3 open; empty before the first
    // state push.
    static inline std::vector<double> ONLINE_TIME;
    static inline std::vector<int> timePrizeData;
    static inline std::vector<int> dayOnlinePrizeData;
    static inline rt::Value overYearPrizeData = rt::Value::array();
    static inline rt::Value overYearPrizeTimeData = rt::Value::array();

    static void init();
    static void getPrize(std::function<void(const rt::Value& reply)> callBack);
    // Seconds until the current step opens; 0 or less: claimable.
    static int getCountDown();
    static void getTimePrize(int id, std::function<void()> callBack);
    static void getDayOnlinePrize(int id, std::function<void()> callBack);
    // None inside the row's window of the UTC+8 day, else the refusal text.
    static std::optional<std::string> getTimePrizeErrorInfo(const TimePrizeTableVO& row);
    // Milliseconds online today.
    static double getCumulativeOnlineTime();
    static void buyOverYearPrize(std::function<void()> callBack);
    static bool checkOverYearPrize();
    static int getNeedMoney();
    static std::string getOverYearTime();
    static bool isEnableGetTimePrize();
    static bool isEnableGetDayOnlinePrize();
    static bool isEnableGetLvPrize();
    static bool isEnableGetPrize();

private:
    static void onUpdate(const rt::Value& state);
    static void onTimePrize(const rt::Value& ids);
    static void onDayOnlinePrize(const rt::Value& ids);
    static void onOverYear(const rt::Value& state);
    static void onOverYearTime(const rt::Value& period);
    static void countInit();
    static void setOnlineTime();
    static int overYearTaken();

    static inline int initNum = 0;
    static inline bool isInit = false;
};
