#pragma once

#include <cstdint>

union SDL_Event;
struct _SDL_Sensor;

namespace rt {

// The device's own accelerometer through SDL's sensor subsystem: the first
// sensor of the accelerometer type is opened, Accelerometer is told that the
// device has one, and each of its updates becomes a reading in units of
// standard gravity (SDL reports metres per second squared). A machine
// without such a sensor opens nothing and leaves Accelerometer as it is.
// The application owns it and hands it the SDL events.
class SdlAccelerometer {
public:
    SdlAccelerometer();
    ~SdlAccelerometer();
    SdlAccelerometer(const SdlAccelerometer&) = delete;
    SdlAccelerometer& operator=(const SdlAccelerometer&) = delete;

    bool isOpen() const { return sensor_ != nullptr; }
    // Feeds a sensor update of the opened sensor; false for other events.
    bool handle(const SDL_Event& event);

private:
    _SDL_Sensor* sensor_ = nullptr;
    int32_t sensorId_ = -1;
    bool initialised_ = false;
};

}  // namespace rt
