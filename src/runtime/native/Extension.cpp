#include "runtime/native/Extension.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace rt::native {

bool Extension::addStatusListener(StatusListener listener) {
    if (!listener || registered(listener)) return false;
    listeners_.push_back(std::move(listener));
    return true;
}

void Extension::removeStatusListener(const StatusListener& listener) {
    std::erase(listeners_, listener);
}

bool Extension::registered(const StatusListener& listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void Extension::dispatchStatus(std::string_view code, std::string_view level) {
    // A listener may release the last owner of this bridge; keep it alive to
    // the end of the walk when a shared_ptr owns it.
    std::shared_ptr<Object> keep = weak_from_this().lock();
    std::weak_ptr<void> alive = lifetimeToken();
    const std::vector<StatusListener> snapshot = listeners_;
    for (const StatusListener& listener : snapshot) {
        if (alive.expired()) return;
        if (!registered(listener)) continue;
        if (!listener.alive()) {
            removeStatusListener(listener);
            continue;
        }
        listener(code, level);
    }
}

}  // namespace rt::native
