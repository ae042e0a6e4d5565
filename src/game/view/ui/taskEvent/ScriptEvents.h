#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "runtime/value/Value.h"

// The hub events that scripted task events and tutorial guides may raise by
// name. Script files are data that an update can bring, so a name a script
// gives is dispatched only when it stands here; any other is logged and
// ignored. The list holds the events the client answers for scripts; a
// screen or player that answers a further script event adds its name to
// NAMES in ScriptEvents.cpp, next to the others.
class ScriptEvents {
public:
    static bool isAllowed(std::string_view name);
    // Dispatches name with payload when it is allowed; returns whether it
    // was.
    static bool dispatch(std::string_view name, const rt::Value& payload);

private:
    static const std::unordered_set<std::string_view>& names();
};
