#pragma once

#include <string>
#include <string_view>

#include "runtime/codec/Json.h"
#include "runtime/value/Value.h"

// Fight messages as the server writes them, for the fight tests.
namespace fightforms {

inline rt::Value json(std::string_view text) {
    auto parsed = rt::Json::parse(text);
    return parsed ? parsed.value() : rt::Value();
}

inline rt::Value skill(int tableId) {
    return rt::Value::array({0, tableId, 1, 1, 0, 0, 0, 0, 0, 0, 0});
}

// A fighting role in its seven-part form with one dice skill (0: none).
inline rt::Value role(std::string_view team, int seat, int hp = 500, int bossBar = 0, int skillId = 0) {
    rt::Value summary = rt::Value::array();
    for (int i = 0; i < 27; ++i) summary.push(0);
    summary.set(0, seat);
    summary.set(1, std::string(team) + std::to_string(seat));
    rt::Value skills = rt::Value::array(
        {skillId ? skill(skillId) : rt::Value(nullptr), nullptr, nullptr, nullptr, nullptr, nullptr});
    return rt::Value::array({
        rt::Value::array({team, seat, 1, 0, 0, bossBar}),
        summary,
        rt::Value::array({hp, 20}),
        rt::Value::array({hp, 10, 10, 5, 5, 100, 10, 10, 0, 0, 0, 0, 0}),
        skills,
        rt::Value::array({nullptr, nullptr, nullptr}),
        rt::Value::array({nullptr, nullptr, nullptr}),
    });
}

// [header, team a, team b, buffs a, buffs b].
inline rt::Value start(int round, int bg, int fightId, rt::Value teamA, rt::Value teamB) {
    return rt::Value::array(
        {rt::Value::array({round, bg, fightId}), teamA, teamB, rt::Value::array(), rt::Value::array()});
}

// A round in which each listed attacker hits one target for dmg with a
// normal attack: attacks holds "a1>b2" texts.
inline std::string report(int round, int result, std::initializer_list<std::string_view> attacks,
                          int dmg = 100, bool isTrueA = false) {
    std::string text = "[[" + std::to_string(round) + ",1,1," + std::to_string(result) + "," +
                       (isTrueA ? "true" : "false") + ",false],[[";
    bool first = true;
    for (std::string_view a : attacks) {
        if (!first) text += ",";
        first = false;
        const std::string att =
            "[\"" + std::string(a.substr(0, 1)) + "\"," + std::string(a.substr(1, 1)) + "]";
        const std::string def =
            "[\"" + std::string(a.substr(3, 1)) + "\"," + std::string(a.substr(4, 1)) + "]";
        text += "[" + att + ",[],[0,0],[[0,0],[[[],[1,1],[[" + def + ",0,[1," + std::to_string(dmg) +
                ",0,0],[]]],[]]]],[]]";
    }
    text += "],[]],null]";
    return text;
}

}  // namespace fightforms
