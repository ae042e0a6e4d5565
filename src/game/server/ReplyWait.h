#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/event/EventManager.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Value.h"

// The one-shot wait of a request: fn runs on the next dispatch of the reply
// event only. Every wait is a listener of its own, so two waits on one event
// both run on its next dispatch, as replies are matched by event alone.
//
//     ReplyWait::once(std::string(EquPack::RECV_EVENT) + "10", [](const rt::Value& reply) { ... });
//     EquPack::equAdd(serverId);
//
// The waits still open are kept here, by a serial the listener carries,
// rather than by the listener holding itself: a wait whose reply never comes
// is then still reachable, and reset() lets it go.
class ReplyWait {
public:
    static void once(std::string event, std::function<void(const rt::Value&)> fn) {
        const uint64_t serial = ++serial_;
        rt::Callback listener = rt::listener([serial, fn = std::move(fn)](const rt::Value& reply) {
            auto open = waits().find(serial);
            if (open == waits().end()) return;
            EventManager::removeEventListener(open->second.first, open->second.second);
            waits().erase(open);
            fn(reply);
        });
        waits().emplace(serial, std::make_pair(event, listener));
        EventManager::addEventListener(event, listener);
    }
    // The waits still open.
    static size_t openCount() { return waits().size(); }
    // Forgets every open wait, as a new process would; for tests.
    static void reset() {
        for (auto& [serial, wait] : waits()) EventManager::removeEventListener(wait.first, wait.second);
        waits().clear();
    }

private:
    using Waits = std::unordered_map<uint64_t, std::pair<std::string, rt::Callback>>;
    static Waits& waits() {
        static Waits w;
        return w;
    }
    static inline uint64_t serial_ = 0;
};
