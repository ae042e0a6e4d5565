#pragma once

#include <vector>

#include "runtime/loop/Listener.h"

namespace rt {

// The device's accelerometer: whether there is one, and its readings, each
// the acceleration along x, y and z in units of standard gravity (a device
// lying still reads about 1 on one axis). Listeners hear every reading as an
// object {x, y, z}, in the order they were added.
//
//     Accelerometer::addListener(listener(this, &Tilt::onReading));
//     void Tilt::onReading(const Value& reading) { tilt_ = reading["x"].toNumber(); }
//
// A device's sensor feeds it through SdlAccelerometer; a desktop has none,
// so isSupported answers false until a sensor is found. Tests and headless
// runs say it is there and feed readings themselves, or injectShake.
class Accelerometer {
public:
    // What injectShake reads along x: well past any shake's threshold.
    static constexpr double SHAKE_READING = 2.5;

    static bool isSupported() { return supported_; }
    static void setSupported(bool supported) { supported_ = supported; }
    static void addListener(const Callback& callback);
    static void removeListener(const Callback& callback);
    // One reading, handed to every listener.
    static void update(double accelerationX, double accelerationY = 0, double accelerationZ = 0);
    // A hard jolt sideways, as a hand shaking the device reads; the device
    // counts as having a sensor from then on.
    static void injectShake();
    // No sensor and no listeners, as at start.
    static void reset();

private:
    static inline bool supported_ = false;
    static inline std::vector<Callback> listeners_;
};

}  // namespace rt
