#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Event.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Object.h"

namespace rt {

using EventListener = Listener<Event&>;

// rt::eventListener(this, &Bag::onDown) or rt::eventListener([](rt::Event& e) {...}).
template <typename C, typename B>
requires std::is_base_of_v<B, C> EventListener eventListener(C* object, void (B::*method)(Event&)) {
    return EventListener::member(static_cast<B*>(object), method);
}
template <typename F>
requires std::is_invocable_v<F&, Event&> EventListener eventListener(F&& f) {
    return EventListener::lambda(std::forward<F>(f));
}
template <typename C, typename F>
requires std::is_invocable_v<F&, Event&> EventListener eventListener(C* object, F&& f) {
    return EventListener::bound(object, std::forward<F>(f));
}

// The runtime's event dispatcher, base of every display object.
//
// A listener is registered once per (type, listener, useCapture); a second
// registration is ignored. Listeners run by priority (higher first), then in
// the order they were added. Each node's list is taken as it stands when the
// event reaches the node: a listener added meanwhile first hears the next
// event, one removed meanwhile still hears this one (unless its object is
// gone, in which case it is skipped and dropped). The node being dispatched
// to, and every node on the event's path, stays alive until dispatchEvent
// returns when it is owned by a shared_ptr.
//
// "enterFrame", "activate" and "deactivate" are broadcast events: the stage
// sends them to every dispatcher that listens for them, on the display tree
// or not, with that dispatcher as the target and no capture or bubbling.
class EventDispatcher : public Object {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() override;

    // False when the listener was already registered, or is empty.
    bool addEventListener(std::string_view type, EventListener listener, bool useCapture = false,
                          int priority = 0);
    void removeEventListener(std::string_view type, const EventListener& listener, bool useCapture = false);
    bool hasEventListener(std::string_view type) const;
    // Whether this object or any object on the event's path listens for the type.
    bool willTrigger(std::string_view type) const;

    // Sends the event along its path (capture from the top, the target, then
    // bubbling up when the event bubbles). Returns false when a listener
    // prevented the default. An event that is still travelling is sent as a
    // clone, so a listener may dispatch the event it is handling elsewhere.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    static bool isBroadcastType(std::string_view type);
    // Sends a broadcast event to every dispatcher listening for its type, in
    // the order they started listening.
    static void broadcast(Event& event);

protected:
    // The next node up on the event's path (the parent of a display object).
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Registration {
        EventListener listener;
        int priority;
        bool useCapture;
    };
    using List = std::vector<Registration>;
    struct Slot {
        std::string type;
        std::shared_ptr<List> list;
    };

    Slot* find(std::string_view type);
    const Slot* find(std::string_view type) const;
    static List& writable(Slot& slot);
    void deliver(Event& event, uint32_t phase);
    void dropDead(std::string_view type);
    void eraseEmpty(std::string_view type);
    void updateBroadcast(std::string_view type);

    std::vector<Slot> slots_;
    uint8_t broadcasting_ = 0;  // bit per broadcast type this object is registered for
};

}  // namespace rt
