#include "engine/event/EventManager.h"

int EventManager::depth_ = 0;
std::vector<EventChild*> EventManager::graveyard_;

// Never destroyed: objects held in other statics (the player's role, the
// scene) remove their listeners from their destructors at exit, which may run
// after this function's statics would have gone.
EventManager::TypeMap& EventManager::eventList() {
    static TypeMap* map = new TypeMap;
    return *map;
}

EventType* EventManager::find(std::string_view type) {
    auto& map = eventList();
    auto it = map.find(type);
    return it == map.end() ? nullptr : &it->second;
}

bool EventManager::addEventListener(std::string_view type, const rt::Callback& callback) {
    auto& map = eventList();
    auto it = map.find(type);
    if (it == map.end()) it = map.emplace(std::string(type), EventType{}).first;
    EventType& record = it->second;
    if (record.dictionary.count(callback)) return false;

    auto* node = new EventChild();
    node->self = callback;
    record.dictionary.emplace(callback, node);
    ++listenerCount_;
    if (record.addEnd) {
        record.addEnd->next = node;
        node->prev = record.addEnd;
        record.addEnd = node;
    } else {
        record.addStart = record.addEnd = node;
    }
    return true;
}

void EventManager::unlink(EventType& record, EventChild* node) {
    // The node heads or ends whichever list holds it when it has no
    // neighbour on that side; the live list is tested first.
    if (node->prev) {
        node->prev->next = node->next;
    } else if (record.start == node) {
        record.start = node->next;
    } else {
        record.addStart = node->next;
    }
    if (node->next) {
        node->next->prev = node->prev;
    } else if (record.end == node) {
        record.end = node->prev;
    } else {
        record.addEnd = node->prev;
    }
}

void EventManager::release(EventChild* node) {
    // A walk may stand on the node or reach it through a stale link: keep it,
    // with its successor as it was, until no dispatch runs.
    if (depth_ > 0) {
        node->removed = true;
        graveyard_.push_back(node);
    } else {
        delete node;
    }
}

void EventManager::listen(std::string_view type, const rt::Callback& callback, bool on) {
    if (on) {
        addEventListener(type, callback);
    } else {
        removeEventListener(type, callback);
    }
}

void EventManager::removeEventListener(std::string_view type, const rt::Callback& callback) {
    EventType* record = find(type);
    if (!record) return;
    auto it = record->dictionary.find(callback);
    if (it == record->dictionary.end()) return;
    EventChild* node = it->second;
    record->dictionary.erase(it);
    --listenerCount_;
    unlink(*record, node);
    release(node);
}

bool EventManager::hasEventListenser(std::string_view type, const rt::Callback& callback) {
    EventType* record = find(type);
    return record && record->dictionary.count(callback) > 0;
}

void EventManager::freeGraveyard() {
    for (EventChild* node : graveyard_) delete node;
    graveyard_.clear();
}

int EventManager::dispatchEvent(std::string_view type, const rt::Value& payload) {
    EventType* record = find(type);
    if (!record) return 0;

    if (record->addStart) {
        if (record->end) {
            record->end->next = record->addStart;
            record->addStart->prev = record->end;
        } else {
            record->start = record->addStart;
        }
        record->end = record->addEnd;
        record->addStart = record->addEnd = nullptr;
    }

    // A callback that throws ends the dispatch; the depth must still unwind
    // so removed nodes are freed later.
    struct Depth {
        Depth() { ++depth_; }
        ~Depth() {
            if (--depth_ == 0) freeGraveyard();
        }
    } guard;

    int count = 0;
    for (EventChild* node = record->start; node;) {
        EventChild* current = node;
        if (current->self.invokeHeld(payload)) {
            ++count;
        } else {
            // Its object is gone: drop the registration instead of calling
            // into it. The record is looked up again because a callback may
            // have run gc since the walk began.
            removeEventListener(type, current->self);
        }
        node = current->next;
        while (node && node->removed) node = node->next;
    }
    return count;
}

void EventManager::gc() {
    auto& map = eventList();
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.empty()) {
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

bool EventManager::hasType(std::string_view type) {
    return find(type) != nullptr;
}

size_t EventManager::typeCount() {
    return eventList().size();
}

void EventManager::reset() {
    for (auto& [type, record] : eventList()) {
        for (auto& [callback, node] : record.dictionary) release(node);
    }
    eventList().clear();
    listenerCount_ = 0;
}
