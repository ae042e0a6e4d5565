/*
 * Builds the nested arrays that stand for a fighter and a partner, ready to be handed to a test as
 * server data. partnerForm fills a Fighter, has fightForm turn it into a fight record and places
 * that record fifth in the partner's array; json turns a finished value into text.
 */
#pragma once

#include <string>

#include "runtime/codec/Json.h"
#include "runtime/value/Value.h"

// Wire forms of fighters and partners for the partner and formation tests.
namespace partnertest {

struct Fighter {
    int uid = 0;
    int lv = 1;
    int quality = 0;
    int strength = 0;
    int hp = 100;
    int maxHp = 100;
    std::string name = "role";
};

// Position alone gives a value its meaning: level 12 goes to summary[5] and strength 40 to
// summary[10], while quality sits in the first array and hit points have arrays of their own.
inline rt::Value fightForm(const Fighter& f) {
    rt::Value summary = rt::Value::array();
    for (int i = 0; i < 27; ++i) summary.push(0);
    summary.set(0, f.uid);
    summary.set(1, f.name);
    summary.set(5, f.lv);
    summary.set(10, f.strength);
    rt::Value none = rt::Value::array({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    return rt::Value::array({
        rt::Value::array({"a", 1, 1, f.quality, 3001, 0}),
        summary,
        rt::Value::array({f.hp, 0}),
        rt::Value::array({f.maxHp, 1, 1, 1, 1, 100, 1, 1, 0, 0, 0, 0, 0}),
        none,
        rt::Value::array({nullptr, nullptr, nullptr}),
        rt::Value::array({nullptr, nullptr, nullptr}),
    });
}

inline rt::Value emptySeats() {
    return rt::Value::array({rt::Value::array({0}), rt::Value::array({0}), rt::Value::array({0}),
                             rt::Value::array({0}), rt::Value::array({0})});
}

// A partner record; its fight record's uid is minus serverId.
inline rt::Value partnerForm(int serverId, int tableId, int lv = 1, int quality = 3, int strength = 0,
                             int aidServerId = 0, rt::Value seats = emptySeats()) {
    Fighter f;
    // Server id 7 gives uid -7 and the name partner7.
    f.uid = -serverId;
    f.lv = lv;
    f.quality = quality;
    f.strength = strength;
    f.name = "partner" + std::to_string(serverId);
    return rt::Value::array(
        {serverId, tableId, seats, aidServerId, fightForm(f), rt::Value::array({1, 2, 3, 4, 5})});
}

inline std::string json(const rt::Value& v) {
    return rt::Json::stringify(v);
}

}  // namespace partnertest
