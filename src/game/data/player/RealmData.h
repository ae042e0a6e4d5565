#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The role's realm: a main level 1 to 10 with a minor level 0 to 3, where
// minor level 0 is no realm reached. The server decides every step and
// answers it, as after login, with the new levels (1037/2); the first of a
// login reports "RealmData" to the start-up data barrier. The levels outlive
// a login until that message.
class RealmData {
public:
    static constexpr EventName UPDATE = "data_realm_update";
    static constexpr int TOP_MAIN_LV = 10;
    static constexpr int TOP_MINOR_LV = 3;

    static inline int mainLv = 0;
    static inline int minorLv = 0;

    static void init();
    // With no argument the current realm's name (name 0 at minor level 0).
    static std::string getRealmName(int i = -1);
    // Why the next step cannot be taken, or none.
    static std::optional<std::string> testLvUp();
    static void lvUp();

private:
    static void onRealm(const rt::Value& levels);

    static inline std::array<std::string, 11> idToTxt;
    static inline bool isInit = false;
};
