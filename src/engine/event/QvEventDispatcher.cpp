#include "engine/event/QvEventDispatcher.h"

#include <vector>

void QvEventDispatcher::addEventListener(std::string_view type, const rt::Callback& callback) {
    auto it = eventList_.find(type);
    if (it == eventList_.end()) it = eventList_.emplace(std::string(type), std::make_shared<Set>()).first;
    it->second->insert(callback);
}

void QvEventDispatcher::removeEventListener(std::string_view type, const rt::Callback& callback) {
    auto it = eventList_.find(type);
    if (it != eventList_.end()) it->second->erase(callback);
}

void QvEventDispatcher::dispatchEvent(std::string_view type, const rt::Value& payload) {
    auto it = eventList_.find(type);
    if (it == eventList_.end() || it->second->empty()) return;
    // The set is held, so dispose() (which replaces the map) leaves this walk
    // intact, while a removal from the set still stops a callback not yet
    // reached. The snapshot gives the walk something stable to iterate.
    std::shared_ptr<Set> set = it->second;
    std::vector<rt::Callback> snapshot(set->begin(), set->end());
    auto keepSelf = weak_from_this().lock();
    for (const rt::Callback& callback : snapshot) {
        if (set->count(callback)) callback.invoke(payload);
    }
}

void QvEventDispatcher::dispose() {
    eventList_.clear();
}

bool QvEventDispatcher::hasListeners(std::string_view type) const {
    auto it = eventList_.find(type);
    return it != eventList_.end() && !it->second->empty();
}
