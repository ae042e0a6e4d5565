#include "runtime/input/Accelerometer.h"

#include <algorithm>

#include "runtime/value/Value.h"

namespace rt {

void Accelerometer::addListener(const Callback& callback) {
    if (std::find(listeners_.begin(), listeners_.end(), callback) == listeners_.end())
        listeners_.push_back(callback);
}

void Accelerometer::removeListener(const Callback& callback) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), callback), listeners_.end());
}

void Accelerometer::update(double accelerationX) {
    // A listener may remove itself while it runs.
    const std::vector<Callback> now = listeners_;
    for (const Callback& callback : now) callback(Value(accelerationX));
}

void Accelerometer::reset() {
    supported_ = false;
    listeners_.clear();
}

}  // namespace rt
