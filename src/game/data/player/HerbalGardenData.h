#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/HerbalGardenTableVO.h"
#include "game/data/vo/FriendHerbalGardenVO.h"
#include "runtime/value/Value.h"

// The player's herb garden: one plot of one of four herb kinds, a hired
// farmer whose quality and level give an output factor, and a money tree
// that friends water. The server pushes the whole state (1025/1) after every
// change, the first of a login reporting "HerbalGardenData" to the start-up
// data barrier; requests change nothing here and complete on their reply.
//
// The computations follow the garden row of the current garden level and the
// farmer row of the farmer's key. A row that is missing (no garden built, a
// key the table lacks) makes them answer 0 rather than guess.
class HerbalGardenData {
public:
    static constexpr EventName UPDATE = "herbal_garden_data_update";
    static constexpr int GARDEN_BUILDING = 5;
    static constexpr int HOLY_WATER = 123001;

    // Ingots per minute of remaining grow time; row 22 of the price table.
    static inline double GOLD = 10;

    static inline int farm = 0;
    static inline int farmStartTime = 0;
    static inline int farmHelp = 0;
    static inline int farmSteal = 0;
    static inline int treeNum = 0;
    static inline int treeHelp = 0;
    static inline int farmerTime = 0;
    static inline int farmerExp = 0;
    static inline int farmerQuality = 0;
    static inline int farmerLv = 0;
    static inline int maxTreeHelpNum = 0;
    static inline bool isTreeHelp = false;
    static inline int toCompleteNum = 0;

    static void init();

    static void startFarm(int type, std::function<void()> callBack);
    static void pickFarm(std::function<void()> callBack = nullptr);
    // callBack gets the result code: 0 done.
    static void steal(int uid, std::function<void(int)> callBack);
    // callBack gets [code, intimacy gained].
    static void helpFarm(int uid, std::function<void(const rt::Value&)> callBack);
    static void helpTree(int uid, std::function<void(const rt::Value&)> callBack);
    static void buyFarmer(int type, std::function<void()> callBack);
    static void farmerUp(std::function<void()> callBack);
    static void pickTree(std::function<void()> callBack);
    static void farmToComplete(std::function<void()> callBack);
    // callBack gets the log, each entry [kind, actor, amount].
    static void getLogInfo(std::function<void(const rt::Value&)> callBack);
    // callBack gets the friends, each [uid, state code].
    static void getAllFriendInfo(std::function<void(const rt::Value&)> callBack);
    // callBack gets the friend's garden, or null when the reply is not one.
    static void getFriendInfo(int uid, std::function<void(std::shared_ptr<FriendHerbalGardenVO>)> callBack);

    static int getBaseTime(int kind, const HerbalGardenTableVO* row);
    static int getBaseOutput(const HerbalGardenTableVO* row, int kind);
    // Seconds until the own plot is ripe; 0 or less when it is.
    static int getRemainTime();
    static int getRightNowMoney();
    static int getPlanOnOutput();
    static int getCurrentOutput();
    static int getStealNum(const FriendHerbalGardenVO& gardenVO);

private:
    static void onState(const rt::Value& state);

    static inline bool received_ = false;
};
