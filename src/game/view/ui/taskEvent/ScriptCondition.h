#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/value/Value.h"

// The conditions that drama chat and guide scripts write in their
// attributes: "name,operator,value:type".
//
//     game.data.player.PlayerData.lv,>,9:int        holds once the player is above level 9
//
// name is a static value of the client, read through the allow-list of
// DebugUtil (only what registerStatics and other owners registered can be
// read); the operator is "=", "!=", ">" or "<"; the type after the colon
// says how to read the value text (int, uint, Number, String, Boolean, or
// currRegUid: the owner's uid of the region the player stands in). "=" and
// "!=" compare as the runtime's == does, so 5 equals "5".
class ScriptCondition {
public:
    std::string name;
    std::string op;
    std::string value;
    std::string type;

    // Null when the text has fewer than three comma-separated parts.
    static std::optional<ScriptCondition> parse(std::string_view text);
    // Whether the condition written in text holds. A text that does not
    // parse, a name that reaches no registered value and an unknown operator
    // are logged and fail.
    static bool check(std::string_view text);

    // The value compared with, read as type says.
    rt::Value expected() const;
    // Whether read and the expected value satisfy the operator.
    bool holds(const rt::Value& read) const;

    // Registers the static values that the game's scripts read.
    static void registerStatics();

    // The runtime's == and relational comparisons, for the operators.
    static bool looseEquals(const rt::Value& a, const rt::Value& b);
    static bool lessThan(const rt::Value& a, const rt::Value& b);
};
