#pragma once

#include <initializer_list>

#include "runtime/value/Value.h"

// The get-stronger guide's catalogue: eleven goals (level up, equipment,
// martial skills, ...), each with the ways that reach it. The catalogue is
// fixed in the client; only the texts come from the built-in message table,
// so init runs at every login, once the script is chosen, and the texts
// follow it.
//
// helpInfo is an array of goal records {"type", "name", "info"}, "info" the
// array of way records {"id", "name", "info"} (the hint). Way ids run 1 to 27
// over the whole catalogue; the guide's screens decide by them.
//
//     HelpData::init();
//     rt::Value firstGoalWays = HelpData::helpInfo[0]["info"];
class HelpData {
public:
    static constexpr int GOAL_COUNT = 11;
    static constexpr int WAY_COUNT = 27;

    static inline rt::Value helpInfo = rt::Value::array();

    // Rebuilds helpInfo from scratch in the chosen script.
    static void init();

    // One way of a goal: its id, the message of its name (0 for the fixed
    // name "VIP") and the message of its hint.
    struct WayText {
        int id;
        int nameMsg;
        int hintMsg;
    };
    static void addHelpInfo(int type, int nameMsg, std::initializer_list<WayText> ways);

    // The way record of that id, or null.
    static rt::Value getWay(int id);
};
