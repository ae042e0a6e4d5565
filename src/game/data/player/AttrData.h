#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

class LvPrizeTableVO;

// The attribute-side requests of message 1005: the level prizes' claim
// state, the choice prize of scripted events, buying vitality and the two
// timed vitality claims of the day.
//
// Requests with a callback wait for the next reply of their type, matched by
// event name alone, so a reply of that type that comes for another reason
// completes them too; each callback runs once.
//
//     AttrData::buyVit([](const rt::Value& reply) { showResult(reply[0].toInt()); });
class AttrData {
public:
    static constexpr EventName LV_PRIZE_UPDATE = "attr_data_lv_prize_update";

    // Seconds on the server clock from which the level prizes' opening days
    // are counted.
    static inline int lvPrizeStartTime = 0;
    // The levels whose prize has been claimed.
    static inline std::vector<int> lvPrizeData;

    // At every login: joins the start-up data barrier and listens for the
    // level-prize messages. The last prize state stays until the first new
    // message.
    static void init();

    // callBack gets the reply's array of prizes, each [module, id, number].
    static void getChoosePrize(int id, std::function<void(const rt::Value&)> callBack);
    // callBack runs on the next level-prize message, after the handler of
    // init has stored it.
    static void getLvPrize(int lv, std::function<void()> callBack);
    // Why the row's prize cannot be claimed now, or none when it can; whether
    // it was claimed already is the caller's test.
    static std::optional<std::string> getErrorInfo(const LvPrizeTableVO& row);
    // With a callback, it gets the reply [result] once: 0 vitality was full,
    // 1 bought.
    static void buyVit(std::function<void(const rt::Value&)> callBack = nullptr);
    // The ingot price of the purchase about to be made; 0 when the price
    // table has no row for it.
    static int getBuyVitRmb();
    // How many vitality purchases a day the player's VIP level allows.
    static int getBuyMaxNum();
    static void getVitBy12();
    static void getVitBy18();

    // Forgets the prize state and the first-message flag; for tests.
    static void reset();

private:
    static void onLvPrize(const rt::Value& reply);

    static inline bool received_ = false;
};
