#pragma once

#include <unordered_map>

#include "engine/event/EventChild.h"

// The hub's record of one event type: the live list that a dispatch walks,
// the pending list of callbacks registered since the last dispatch began, and
// the index from callback to node over both lists.
struct EventType {
    EventChild* start = nullptr;
    EventChild* end = nullptr;
    EventChild* addStart = nullptr;
    EventChild* addEnd = nullptr;
    std::unordered_map<rt::Callback, EventChild*> dictionary;

    bool empty() const { return start == nullptr && addStart == nullptr; }
};
