/*
 * Delivers events to listeners in two ways: dispatchEvent walks a path of parents, while broadcast
 * walks a shared list of dispatchers kept per broadcast type. Both end in deliver, which runs the
 * matching listeners of one node. The lists are copy-on-write: a walk holds a shared_ptr to its
 * list, and a change made meanwhile goes into a fresh copy. A slot stays just while its list has
 * entries, and updateBroadcast keeps the shared lists in step with the slots.
 */
#include "runtime/display/EventDispatcher.h"

#include <algorithm>
#include <array>

namespace rt {

namespace {

// A position in this array is also the bit number in broadcasting_ and the index into the lists of
// listeningFor, so the three must change together.
constexpr std::array<std::string_view, 3> BROADCAST_TYPES = {Event::ENTER_FRAME, Event::ACTIVATE,
                                                             Event::DEACTIVATE};

int broadcastIndex(std::string_view type) {
    for (size_t i = 0; i < BROADCAST_TYPES.size(); ++i) {
        if (BROADCAST_TYPES[i] == type) return static_cast<int>(i);
    }
    return -1;
}

// Who listens for each broadcast type. The lifetime token tells a dispatcher
// that died during a broadcast from a live one; the list is copied only when
// it changes while a broadcast walks it.
struct Listening {
    EventDispatcher* dispatcher;
    std::weak_ptr<void> token;
};
using ListeningList = std::vector<Listening>;

std::shared_ptr<ListeningList>& listeningFor(int index) {
    static std::array<std::shared_ptr<ListeningList>, 3> lists = {std::make_shared<ListeningList>(),
                                                                  std::make_shared<ListeningList>(),
                                                                  std::make_shared<ListeningList>()};
    return lists[index];
}

// A running broadcast holds a second reference, so the copy replaces the shared list and the walk
// goes on over the old one. With no walk the count is 1 and the list is edited in place.
ListeningList& writableListening(int index) {
    auto& list = listeningFor(index);
    if (list.use_count() > 1) list = std::make_shared<ListeningList>(*list);
    return *list;
}

// The nodes of one dispatch, each kept alive when a shared_ptr owns it. Most
// paths are short, so they live on the stack.
struct PathNode {
    EventDispatcher* node = nullptr;
    std::shared_ptr<const Object> keep;
};

class Path {
public:
    void push(EventDispatcher* node) {
        PathNode n{node, node->weak_from_this().lock()};
        if (size_ < near_.size()) {
            near_[size_] = std::move(n);
        } else {
            far_.push_back(std::move(n));
        }
        ++size_;
    }
    size_t size() const { return size_; }
    EventDispatcher* operator[](size_t i) const {
        return i < near_.size() ? near_[i].node : far_[i - near_.size()].node;
    }

private:
    std::array<PathNode, 12> near_;
    std::vector<PathNode> far_;
    size_t size_ = 0;
};

}  // namespace

EventDispatcher::~EventDispatcher() {
    // The bits tell which lists hold this object, so a dispatcher without broadcast listeners
    // touches none of them. A running broadcast still has the entry in its snapshot and skips it
    // by the expired token.
    for (size_t i = 0; i < BROADCAST_TYPES.size(); ++i) {
        if (!(broadcasting_ & (1u << i))) continue;
        auto& list = writableListening(static_cast<int>(i));
        std::erase_if(list, [this](const Listening& l) { return l.dispatcher == this; });
    }
}

bool EventDispatcher::addEventListener(std::string_view type, EventListener listener, bool useCapture,
                                       int priority) {
    if (!listener) return false;
    Slot* slot = find(type);
    if (!slot) {
        slots_.push_back({std::string(type), std::make_shared<List>()});
        slot = &slots_.back();
    }
    // The duplicate check comes before writable(), so a refused registration does not copy the
    // list.
    for (const auto& r : *slot->list) {
        if (r.useCapture == useCapture && r.listener == listener) return false;
    }
    List& list = writable(*slot);
    // Inserts before the first entry of lower priority, so equals keep their order of arrival:
    // with priorities 5, 0, 0, a new 3 lands at index 1 and a new 0 at the end.
    auto at = std::find_if(list.begin(), list.end(),
                           [priority](const Registration& r) { return r.priority < priority; });
    list.insert(at, {std::move(listener), priority, useCapture});
    updateBroadcast(type);
    return true;
}

void EventDispatcher::removeEventListener(std::string_view type, const EventListener& listener,
                                          bool useCapture) {
    Slot* slot = find(type);
    if (!slot) return;
    auto matches = [&](const Registration& r) {
        return r.useCapture == useCapture && r.listener == listener;
    };
    if (std::none_of(slot->list->begin(), slot->list->end(), matches)) return;
    std::erase_if(writable(*slot), matches);
    eraseEmpty(type);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    // Relies on eraseEmpty removing a slot along with its last entry. Capture listeners count too,
    // as do dead ones not yet dropped.
    return find(type) != nullptr;
}

bool EventDispatcher::willTrigger(std::string_view type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent()) {
        if (d->hasEventListener(type)) return true;
    }
    return false;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    if (event.dispatching_) {
        auto copy = event.clone();
        return dispatchEvent(*copy);
    }
    event.dispatching_ = true;
    event.target_ = this;
    // Clearing the flags lets a finished event be dispatched again without an earlier stop or
    // preventDefault carrying over.
    event.stopped_ = event.stoppedNow_ = event.prevented_ = false;

    // The path is fixed before any listener runs, as the runtime does: moving
    // nodes around from a listener does not change who hears this event.
    Path path;
    for (EventDispatcher* p = this; p; p = p->eventParent()) path.push(p);

    // Index 0 is the target, so the capture walk ends at 1: a path of three nodes is visited as 2,
    // then 1.
    for (size_t i = path.size(); i-- > 1 && !event.stopped_;) path[i]->deliver(event, Event::CAPTURING_PHASE);
    if (!event.stopped_) deliver(event, Event::AT_TARGET);
    if (event.bubbles_) {
        for (size_t i = 1; i < path.size() && !event.stopped_; ++i)
            path[i]->deliver(event, Event::BUBBLING_PHASE);
    }
    event.currentTarget_ = nullptr;
    event.dispatching_ = false;
    return !event.prevented_;
}

void EventDispatcher::deliver(Event& event, uint32_t phase) {
    Slot* slot = find(event.type_);
    if (!slot) return;
    // Holding the list keeps its entries valid while listeners add or remove registrations, since
    // writable() then copies. The slot pointer may dangle once slots_ changes, so it is not used
    // after this line.
    std::shared_ptr<const List> snapshot = slot->list;
    const bool capture = phase == Event::CAPTURING_PHASE;
    bool sawDead = false;
    for (const auto& r : *snapshot) {
        if (r.useCapture != capture) continue;
        event.phase_ = phase;
        event.currentTarget_ = this;
        if (!r.listener.invoke(event)) sawDead = true;
        if (event.stoppedNow_) break;
    }
    // Released first so that dropDead can edit the list in place, unless an outer delivery still
    // holds it.
    snapshot.reset();
    if (sawDead) dropDead(event.type_);
}

bool EventDispatcher::isBroadcastType(std::string_view type) {
    return broadcastIndex(type) >= 0;
}

void EventDispatcher::broadcast(Event& event) {
    int index = broadcastIndex(event.type());
    if (index < 0 || event.dispatching_) return;
    std::shared_ptr<const ListeningList> snapshot = listeningFor(index);
    event.dispatching_ = true;
    for (const auto& l : *snapshot) {
        // The token is tested before the pointer is touched, because an earlier listener may have
        // destroyed the dispatcher.
        if (l.token.expired()) continue;
        EventDispatcher* d = l.dispatcher;
        // It may have stopped listening since the walk began.
        if (!(d->broadcasting_ & (1u << index))) continue;
        std::shared_ptr<const Object> keep = d->weak_from_this().lock();
        event.target_ = d;
        // A stop counts for one dispatcher alone; the next in the list starts with the flags
        // cleared.
        event.stopped_ = event.stoppedNow_ = false;
        d->deliver(event, Event::AT_TARGET);
    }
    event.currentTarget_ = nullptr;
    event.dispatching_ = false;
}

EventDispatcher::Slot* EventDispatcher::find(std::string_view type) {
    for (auto& s : slots_) {
        if (s.type == type) return &s;
    }
    return nullptr;
}

const EventDispatcher::Slot* EventDispatcher::find(std::string_view type) const {
    for (const auto& s : slots_) {
        if (s.type == type) return &s;
    }
    return nullptr;
}

EventDispatcher::List& EventDispatcher::writable(Slot& slot) {
    if (slot.list.use_count() > 1) slot.list = std::make_shared<List>(*slot.list);
    return *slot.list;
}

void EventDispatcher::dropDead(std::string_view type) {
    Slot* slot = find(type);
    if (!slot) return;
    std::erase_if(writable(*slot), [](const Registration& r) { return !r.listener.alive(); });
    eraseEmpty(type);
}

void EventDispatcher::eraseEmpty(std::string_view type) {
    std::string key(type);  // `type` may be the slot's own name
    std::erase_if(slots_, [&key](const Slot& s) { return s.type == key && s.list->empty(); });
    updateBroadcast(key);
}

void EventDispatcher::updateBroadcast(std::string_view type) {
    int index = broadcastIndex(type);
    if (index < 0) return;
    const uint8_t bit = static_cast<uint8_t>(1u << index);
    bool wants = find(type) != nullptr;
    // Only the first and last listener of a type change the shared list: a second enterFrame
    // listener finds the bit set and adds no second entry.
    if (wants == bool(broadcasting_ & bit)) return;
    auto& list = writableListening(index);
    if (wants) {
        list.push_back({this, lifetimeToken()});
        broadcasting_ |= bit;
    } else {
        std::erase_if(list, [this](const Listening& l) { return l.dispatcher == this; });
        broadcasting_ &= static_cast<uint8_t>(~bit);
    }
}

}  // namespace rt
