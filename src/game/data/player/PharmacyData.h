#pragma once

#include <functional>
#include <string_view>
#include <unordered_set>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "runtime/value/Value.h"

// The drugs the player has learned to refine, as the server's last list
// (1038/3) gave them: each list replaces the set whole, and the client never
// adds to it. The first list of a login reports "PharmacyData" to the
// start-up data barrier. A relogin keeps the last set until the new list.
class PharmacyData {
public:
    static constexpr EventName UPDATE = "data_pharmacy_update";
    static constexpr int ATTR_TYPE = 1;
    static constexpr int GAIN_TYPE = 2;
    static constexpr int RECOVER_TYPE = 3;

    // Drug item ids learned.
    static inline std::unordered_set<int> makeDrug;

    static void init();
    // With a callBack, it runs (without arguments) on the next refine reply.
    static void refine(int itemId, int num, std::function<void()> callBack = nullptr);
    // Whether every drug the recipe item teaches is learned; true for a
    // recipe that teaches none.
    static bool isLearn(const ItemTableVO& itemTableVO);

private:
    static void onMakeDrug(const rt::Value& ids);

    static inline bool received_ = false;
};
