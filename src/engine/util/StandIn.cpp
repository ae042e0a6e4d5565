#include "engine/util/StandIn.h"

#include <set>
#include <string>

#include "runtime/io/Log.h"

namespace {

std::set<std::string, std::less<>>& reachedNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}

}  // namespace

void StandIn::reached(std::string_view className) {
    if (!reachedNames().emplace(className).second) return;
    rt::log("stand-in", std::string(className) + " was reached; it does nothing yet");
}

bool StandIn::wasReached(std::string_view className) {
    return reachedNames().contains(className);
}

void StandIn::reset() {
    reachedNames().clear();
}
