#pragma once

#include <vector>

#include "runtime/loop/Listener.h"

namespace rt {

// The device's accelerometer: whether there is one, and its updates, each
// carrying the x acceleration. The desktop the client runs on has none, so
// isSupported answers false until a port with a sensor (or a test) says
// otherwise and feeds update; listeners are called in the order added.
class Accelerometer {
public:
    static bool isSupported() { return supported_; }
    static void setSupported(bool supported) { supported_ = supported; }
    static void addListener(const Callback& callback);
    static void removeListener(const Callback& callback);
    // One reading, handed to every listener.
    static void update(double accelerationX);
    // No sensor and no listeners, as at start.
    static void reset();

private:
    static inline bool supported_ = false;
    static inline std::vector<Callback> listeners_;
};

}  // namespace rt
