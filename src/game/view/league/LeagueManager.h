#pragma once

#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The guild's reactions outside its screens: any screen challenges a guild
// by dispatching "leagueChallenge" with the target guild id, and the result
// comes back as a toast.
class LeagueManager {
public:
    static constexpr EventName CHALLENGE = "leagueChallenge";

    static void init();

private:
    static void onChallenge(const rt::Value& leagueId);
};
