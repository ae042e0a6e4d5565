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

void Accelerometer::update(double accelerationX, double accelerationY, double accelerationZ) {
    const Value reading = Value::object(
        {{"x", Value(accelerationX)}, {"y", Value(accelerationY)}, {"z", Value(accelerationZ)}});
    // A listener may remove itself while it runs.
    const std::vector<Callback> now = listeners_;
    for (const Callback& callback : now) callback(reading);
}

void Accelerometer::injectShake() {
    supported_ = true;
    // Gravity stays on z, as for a device held flat.
    update(SHAKE_READING, 0, 1);
}

void Accelerometer::reset() {
    supported_ = false;
    listeners_.clear();
}

}  // namespace rt
