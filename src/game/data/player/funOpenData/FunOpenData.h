#pragma once

#include <array>
#include <string_view>
#include <unordered_map>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The set of functions the player has opened, by function id. Screens test
// it before they offer a gated control: an id is open when its entry is true
// and closed when it has none; entries are only added within a login.
//
// With guides on, the server fills it (1035: the whole list once a login,
// then each id as it opens) and a guide step may open one on the client
// (`open`); the first whole list reports "FunOpenData" to the start-up data
// barrier. With guides off the set is the fixed one below and nothing is
// awaited. Two announcements follow, both with the id as payload:
// "fun_open_data_open" for a guide's opening (the main bar flies the button
// in) and "fun_open_data_hide_open" for the server's (shown without
// ceremony; 10100 once after the whole list).
class FunOpenData {
public:
    static constexpr int REALM = 10603;
    static constexpr EventName OPEN = "fun_open_data_open";
    static constexpr EventName HIDE_OPEN = "fun_open_data_hide_open";
    // The id announced after the first whole list of a login.
    static constexpr int FIRST_LIST_ID = 10100;

    // Open while guides are switched off.
    static constexpr std::array<int, 60> ALL_OPEN{
        10100, 10200, 10201, 10202, 10300, 10400, 10401, 10402, 10403, 10404, 10500, 10501,
        10502, 10503, 10504, 10600, 10601, 10602, 10603, 10700, 10800, 11000, 20201, 20202,
        20203, 20204, 20205, 20206, 20301, 20401, 20501, 20601, 21201, 21301, 30000, 30101,
        30201, 30301, 30401, 30601, 30900, 40106, 40107, 40108, 40109, 40110, 40111, 40112,
        40113, 40114, 40115, 40116, 40117, 40118, 40119, 40122, 40123, 40124, 40125, 40126};

    static inline std::unordered_map<int, bool> data;
    static inline bool isInit = false;

    static void init();
    static void open(int type);
    static bool isOpen(int id) {
        auto found = data.find(id);
        return found != data.end() && found->second;
    }

private:
    static void onAll(const rt::Value& ids);
    static void onNew(const rt::Value& ids);
    // Whether the payload is an array of whole numbers that fit an id.
    static bool isIdList(const rt::Value& ids, int type);
};
