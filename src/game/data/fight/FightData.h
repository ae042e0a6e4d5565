#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/data/fight/FightInfo.h"
#include "runtime/value/Value.h"

// stand-in: subsystem 8 (fights)
// The fight model, as far as the task events use it.
class FightData {
public:
    // Payload the result: 1 side a won, 2 side b won, 3 draw.
    static constexpr std::string_view FIGHT_OVER = "fight_main_fight_over";
    static constexpr std::string_view FIGHT_LOAD_OVER = "fight_main_fight_load_over";
    static constexpr std::string_view FIGHT_ROUND_OVER = "fight_main_fight_round_over";

    // The id of the fight being shown.
    static inline int fightId = 0;

    // Builds an all-automatic fight from [fight start record, round report,
    // ...] and hands it to callBack.
    static void setAllAutoFight(const rt::Value& list,
                                std::function<void(std::shared_ptr<FightInfo>)> callBack) {
        auto info = std::make_shared<FightInfo>();
        info->data = list;
        info->fightId = list[0][0].toInt();
        callBack(std::move(info));
    }
};
