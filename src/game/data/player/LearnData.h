#pragma once

#include <functional>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The qi circulation that earns learn points: the state the server pushes
// (1028/1: runs today, the grade offered, the last run's result, the end of
// the cool-down), the runs the VIP level allows, the ingot price of taking a
// result before the cool-down ends, and the player's keep-going mark, kept on
// the device under "leran_data". The first push of a login reports
// "LearnData" to the start-up data barrier and reads the mark.
class LearnData {
public:
    static constexpr EventName UPDATE = "learn_data_update";
    static constexpr std::string_view SHARED_KEY = "leran_data";
    static constexpr int NEED_MAX_RMB = 2500;

    // Prices the server's price table overwrites (rows 10 and 11).
    static inline int GET_RMB = 20;
    static inline int REFRESH_RMB = 20;

    static inline int refreshNum = 0;
    static inline int getNum = 0;
    static inline int learnTableVOId = 0;
    static inline int lostLearn = 0;
    // Server seconds at which the cool-down ends.
    static inline int time = 0;
    static inline bool isGoOn = false;

    static void init();
    static void setIsGoOn(bool b);
    static int getLearnNeedRmb();
    static int getMaxNum();
    // Whole seconds of cool-down left, a part of a second counting as one, so
    // the cool-down is over only once its end has come. 0 or less: over.
    static int getTime();
    static void runStart();
    // learn: the points the run earned by the client's count; the server
    // decides what the run is worth.
    static void runEend(int learn);
    static void getLearn(std::function<void()> callBack);
    static void spendGetLearn(std::function<void()> callBack);

private:
    static void onState(const rt::Value& state);

    static inline bool isInit = false;
};
