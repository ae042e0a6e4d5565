#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/BuffDrugVO.h"
#include "runtime/value/Value.h"

// The buff drugs in effect, as the server pushes them whole (message 1030,
// type 1), and the client's rules on whether another may be eaten. The
// heads-up display drops its drug icon on HIDE_DRUG_ICON, sent when the last
// timed drug ends and no drug has fights left.
class BuffDrugData {
public:
    static constexpr EventName UPDATE = "buff_drug_data_update";
    static constexpr EventName HIDE_DRUG_ICON = "buff_drug_data_hide_drug_icon";
    static constexpr size_t MAX_NUM = 5;

    static inline std::vector<std::shared_ptr<BuffDrugVO>> data;

    static void init();
    // Empties the model without joining the barrier, as a new process would.
    static void reset();
    // The refusal text, or the empty text when the drug may be eaten.
    static std::string getEatInfo(int itemId);
    // The count rule alone.
    static bool drinkDrug(int itemId);
    static void checkDrugTime();
    static void hideDrugIcon();
    // Whether a drug counted in fights has fights left.
    static bool checkType();

private:
    static void onDrug(const rt::Value& payload);

    static inline bool received_ = false;
};
