#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The will stones by colour (2 green to 6 pink), and the resignation that
// gains them (message 1100, types 17 and 18). soulData keeps, per colour, the
// entry the server sent: [colour, count]. A push replaces the entries it
// lists and keeps the others.
//
// init runs at each login; the model does not join the start-up barrier.
class MateWillData {
public:
    static constexpr EventName UPDATE_SOUL_LIST = "mate_will_update_soul_list_event";
    static constexpr int GREEN = 2;
    static constexpr int BLUE = 3;
    static constexpr int PURPLE = 4;
    static constexpr int ORANGE = 5;
    static constexpr int PINK = 6;
    // Colour -> the message id of its name.
    static inline const std::unordered_map<int, int> SOUL_STRING{
        {2, 901}, {3, 902}, {4, 903}, {5, 904}, {6, 905}};

    static inline std::unordered_map<int, rt::Value> soulData;

    static void init();
    // Resigns a partner. The callback always runs, so the caller's busy
    // indicator goes: with ok true, the colour and count gained; with ok
    // false (the server refused, or the reply is malformed) and zeros.
    static void mateWill(int serverId, std::function<void(bool ok, int colour, int count)> callBack);
    // The stones held of a colour; 0 when none were pushed.
    static int getSoulNum(int colour);

    static void reset() { soulData.clear(); }

private:
    static void onSoulList(const rt::Value& payload);
};
