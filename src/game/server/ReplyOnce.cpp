#include "game/server/ReplyOnce.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/event/EventManager.h"

namespace {

// The waits still registered, each holding its own callback. A callback that
// held itself would be a cycle that no reset of the hub could free; kept
// here, a wait whose reply never comes stays reachable instead.
std::unordered_map<uint64_t, rt::Callback>& waits() {
    static std::unordered_map<uint64_t, rt::Callback> w;
    return w;
}

}  // namespace

void ReplyOnce::listen(const std::string& event, std::function<void(const rt::Value&)> fn) {
    static uint64_t next = 0;
    const uint64_t key = ++next;
    rt::Callback callback = rt::listener([key, event, fn = std::move(fn)](const rt::Value& reply) {
        auto it = waits().find(key);
        if (it == waits().end()) return;
        const rt::Callback self = std::move(it->second);
        waits().erase(it);
        EventManager::removeEventListener(event, self);
        if (fn) fn(reply);
    });
    waits().emplace(key, callback);
    EventManager::addEventListener(event, callback);
}

void ReplyOnce::until(const std::string& event, std::function<bool(const rt::Value&)> fn) {
    static uint64_t next = 0;
    // Keys of these waits count down from the top, apart from listen's.
    const uint64_t key = UINT64_MAX - next++;
    rt::Callback callback = rt::listener([key, event, fn = std::move(fn)](const rt::Value& reply) {
        if (!waits().count(key) || !fn(reply)) return;
        auto it = waits().find(key);
        if (it == waits().end()) return;
        const rt::Callback self = std::move(it->second);
        waits().erase(it);
        EventManager::removeEventListener(event, self);
    });
    waits().emplace(key, callback);
    EventManager::addEventListener(event, callback);
}

void ReplyOnce::dropAll() {
    waits().clear();
}
