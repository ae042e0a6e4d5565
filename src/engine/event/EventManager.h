#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/EventName.h"
#include "engine/event/EventType.h"
#include "runtime/value/Value.h"

// The process-wide event hub: subsystems announce what happened by a text
// type, and whoever cares has registered a one-argument callback for it.
//
//     EventManager::addEventListener(BagData::UPDATE, rt::listener(this, &BagFrame::onBag));
//     EventManager::dispatchEvent(BagData::UPDATE, true);
//
// Each type is an EventName constant of the class that dispatches it.
//
// Callbacks run in registration order. One registered during a dispatch of
// its type waits in the pending list and runs from the next dispatch on; a
// nested dispatch of the same type first joins the pending list. The walk
// reads each node's successor after its callback returns, so removals made by
// callbacks count at once. Dispatch walks the links in place and allocates
// nothing.
class EventManager {
public:
    static bool addEventListener(std::string_view type, const rt::Callback& callback);
    static void removeEventListener(std::string_view type, const rt::Callback& callback);
    // Adds the callback when on, removes it otherwise, so a screen's
    // listen(bool on) names each of its events once.
    static void listen(std::string_view type, const rt::Callback& callback, bool on);
    static bool hasEventListenser(std::string_view type, const rt::Callback& callback);
    static int dispatchEvent(std::string_view type, const rt::Value& payload = rt::Value());
    // Drops the records of types with no callbacks left.
    static void gc();

    // Test and diagnostics access: whether the type has a record at all.
    static bool hasType(std::string_view type);
    // Callbacks registered now, and the types holding a record (emptied
    // ones stay until gc()); a long session watches both for growth.
    static size_t listenerCount() { return listenerCount_; }
    static size_t typeCount();
    // Forgets every type; for tests and a new login round of the client.
    static void reset();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using TypeMap = std::unordered_map<std::string, EventType, Hash, std::equal_to<>>;

    static TypeMap& eventList();
    static EventType* find(std::string_view type);
    static void unlink(EventType& record, EventChild* node);
    static void release(EventChild* node);
    static void freeGraveyard();

    static int depth_;
    static inline size_t listenerCount_ = 0;
    static std::vector<EventChild*> graveyard_;
};
