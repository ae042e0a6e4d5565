#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The recruiting state the server keeps for the inn's three desks: when each
// desk's cool-down ends (absolute server seconds), the free recruits left on
// desk 1, and the partner trainings used today; the two recruit requests
// (message 1101); whether the roster is full; and the frames of the
// partners' attribute marks.
//
// init runs at each login: it forgets the desks, joins the start-up barrier
// (the desks' push reports) and listens for the pushes. trainNum survives
// init: only its push changes it.
//
// A recruit reply names the new partner, whose record the server sends
// first. A reply that names a partner the roster does not hold is a refusal:
// the model toasts it (the cap text when the roster is full) and calls back
// with 0, so the inn shows no card.
class RecruitData {
public:
    static constexpr EventName UPDATE_TRAIN_NUM = "recruitData_updata_train_num";
    static constexpr int DESKS = 3;
    static constexpr int MSG_FULL = 207;

    // Frame of the attribute mark by the property id of a partner's first
    // strong attribute.
    static inline const std::unordered_map<int, int> ATTR_FRAME{{8, 1}, {11, 2}, {13, 3}, {12, 4}, {14, 5}};

    // Desk type 1 to 3 at its own index; entry 0 is no desk.
    static inline std::array<double, DESKS + 1> time{};
    static inline int count = 0;
    static inline int trainNum = 0;

    static void init();
    // Calls back with the new partner's serverId, or 0 when there is none.
    static void recruit(int type, std::function<void(int)> callBack);
    static void rmbRecruit(int type, std::function<void(int)> callBack);
    // Message 207 when the roster holds the cap of the player's level or
    // more; a level without a cap row counts as full.
    static std::optional<std::string> getError();
    // Seconds left of the desk's cool-down, cut toward zero; 0 or less is free.
    static int getTime(int type);
    static int getTrainNum() { return trainNum; }

    static void reset();

private:
    static void onInit(const rt::Value& payload);
    static void onTrainNum(const rt::Value& payload);
    static int newPartner(int type, const rt::Value& reply);

    static inline bool received_ = false;
};
