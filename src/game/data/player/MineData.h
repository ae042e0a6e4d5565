#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/MineVO.h"
#include "runtime/value/Value.h"

// The mines the player holds (at most four), as the server lists them
// (1023/4, which the first time in a login reports "MineData" to the start-up
// data barrier), lower level first and then lower region owner; the silver
// they yield waiting to be claimed; and the system lines of a mine taken from
// the player and of a capture's gain.
class MineData {
public:
    static constexpr EventName UPDATE = "mine_data_update";
    static constexpr EventName GET_MINE_PRIZE = "mine_data_get_mine_prize";
    static constexpr size_t MAX_MINE = 4;

    static inline std::vector<std::shared_ptr<MineVO>> mineList;
    static inline int lastLevyTime = 0;

    static void init();
    static bool isFull();
    // callBack gets the reply [result, reason].
    static void attMine(int uid, std::function<void(const rt::Value&)> callBack);
    static void setGuard(int mineUid, int guardUid);
    // callBack gets the first reply that names this mine.
    static void delMine(int uid, std::function<void(const rt::Value&)> callBack = nullptr);
    static void cleanMine(int uid);
    static void cleanAllMine();
    // Whether the hold has run out: its whole seconds left are 0 or fewer.
    static bool checkMineOverTime(const MineVO& mine);
    static void checkMinePrize();
    // callBack gets the reply [silver claimed].
    static void getMinePrize(std::function<void(const rt::Value&)> callBack);

private:
    static void onList(const rt::Value& list);
    static void onTaken(const rt::Value& taken);
    static void onPrizeNotice(const rt::Value& amount);
    static void onCaptureGain(const rt::Value& gain);

    static inline int minePrize_ = 0;
    static inline bool received_ = false;
};
