#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The player's VIP state as the server last pushed it (1034/2), the pay
// records (1034/6), and the two claims: a level's VIP gift and a pay-back
// tier. The first state push of a login reports "VipData" to the start-up
// data barrier. The VIP level's allowances are read from VipTable.
class VipData {
public:
    // Dispatched after every state push; the private-chat store waits for
    // the first one of a login.
    static constexpr EventName UPDATE = "vip_data_update";
    // Dispatched when the first recharge has been made.
    static constexpr EventName FINISH_CHARGE = "finish_charge";
    static constexpr int MSG_RECHARGED = 241;
    static constexpr int MSG_GOT = 99991;

    // 0 (none) to 9.
    static inline int lv = 0;
    // The level before the latest state push.
    static inline int oldVipLv = 0;
    // VIP experience: ingots recharged.
    static inline int exp = 0;
    // 0 until the first recharge, then 1.
    static inline int isFirstCharge = 0;
    // 1 when today's free gift of the current level has been claimed.
    static inline int hasReceived = 0;
    // [level, mark] for each level whose paid gift has been bought, as sent.
    static inline rt::Value hasReceivedArr = rt::Value::array();
    // The same by level.
    static inline std::map<int, int> hasReceivedObj;
    // The latest pay records, by pay time (element 1) ascending.
    static inline rt::Value payData = rt::Value::array();

    static void init();
    // The experience the progress bar runs to: the next level's row plus row
    // 0's, at the top level the top row's plus row 0's.
    static int getCurrMaxExp();
    // True when there is nothing to claim today: level 0, or the free gift
    // already taken.
    static bool checkVipReceived();
    // Claims the gift of lv (type 0 free, 1 paid); the toast names the prize.
    // The state follows with the server's next push.
    static void getLoginItem(int lv, int type);
    // Claims the pay-back tier of recharge amount num; callBack runs on the
    // reply, whatever it holds.
    static void getRechargePrize(int num, std::function<void()> callBack);

private:
    static void onState(const rt::Value& state);
    static void onFirstCharge(const rt::Value& payload);
    static void onPayRecord(const rt::Value& records);
    static void onAddRmb(const rt::Value& payload);

    static inline bool isInit = false;
};
