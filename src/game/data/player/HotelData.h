#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/HotelRoleVO.h"
#include "runtime/value/Value.h"

// The inn: six seats whose guests order dishes, up to six stoves that cook
// them, free guest calls once per cool-down and paid ones up to the VIP
// allowance. The server decides everything and pushes the whole state
// (1027/1) ahead of each reply; the model mirrors it, prices what the screens
// offer, tells the heads-up display when a dish is ready, and keeps the order
// in which the stoves show the seats' dishes. The first state of a login
// reports "HotelData" to the start-up data barrier.
//
// Requests complete on the reply that names their seat or count (replies are
// matched by that alone), and run their callBack whatever it says.
class HotelData {
public:
    static constexpr int CALL_TIME = 7200;
    static constexpr int MAX_ROLE_NUM = 6;
    static constexpr int FREE_GUEST_COUNT = 5;
    static constexpr int FREE_PAN_COUNT = 2;
    static constexpr int PAN_3 = 10;
    static constexpr int PAN_4 = 50;
    static constexpr int PAN_5 = 250;
    static constexpr int PAN_6 = 500;
    static constexpr EventName CAN_DISH = "hotel_data_can_dish";
    static constexpr EventName UPDATE = "hotel_data_update";

    // Prices the server's price table overwrites (rows 12, 13, 14 and 23).
    static inline int ADD_ROLE_SPEND = 5;
    static inline int CHANGE_ROLE_SPEND = 10;
    static inline int CHANGE_GOOD_ROLE_SPEND = 200;
    static inline int RIGHT_NOW_SPEND_TIME = 60;

    static inline int recruitNum = 0;
    static inline int openNum = 0;
    // Seat number - 1 -> the seat; the same six objects for the process.
    static inline std::array<std::shared_ptr<HotelRoleVO>, 6> roleList;
    static inline int callTime = 0;
    static inline int freeChangeRoleNum = 0;
    // Stove k + 1 shows the dish of seat index panIndexList[k].
    static inline std::vector<int> panIndexList;
    static inline bool isCanDish = false;

    static void init();

    static void openLock(int num, std::function<void()> callBack);
    static void cook(int index, std::function<void()> callBack);
    static void dish(int index, std::function<void()> callBack);
    static void speed(int index, std::function<void()> callBack);
    static void changeRole(int index, std::function<void()> callBack);
    static void changeGoodRole(int index, std::function<void()> callBack);
    static void addRole(std::function<void()> callBack, int seatId);
    static void freeAddRole(std::function<void()> callBack, int seatId);
    static void addAllRole(std::function<void()> callBack);

    static int getAddRoleSpend(int num = -1);
    static int getCanAddRoleNum(int num = -1);
    static bool isAddRoleMax();
    static int getCallTime();
    static int getRightNowSpend(double time);
    static int getFoodPay(int pay, int payRate);
    // [count, ingots] to open every locked stove up to number; none when
    // number is not a locked stove.
    static std::optional<std::array<int, 2>> getOpenPan(int number);
    static bool isFull();

    static void addFoodToPanIndexList(int number);
    static int getPanIconIndex(int seat);

private:
    static void onState(const rt::Value& state);
    static void checkDish();
    static void onDishReady();
    static void buildPanIndexList();
    static int getGoldBuy();

    static inline bool received_ = false;
    static inline bool dishPending_ = false;
};
