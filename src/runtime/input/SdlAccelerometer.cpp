/*
 * Opens the first accelerometer SDL will open and turns its updates into Accelerometer readings.
 * What the constructor managed to start decides what handle accepts and what the destructor
 * releases.
 */
#include "runtime/input/SdlAccelerometer.h"

#include <SDL2/SDL.h>

#include "runtime/input/Accelerometer.h"

namespace rt {

SdlAccelerometer::SdlAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    initialised_ = true;
    for (int i = 0, n = SDL_NumSensors(); i < n; ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        sensor_ = SDL_SensorOpen(i);
        // A sensor that fails to open is passed over, and the search goes on to the next.
        if (!sensor_) continue;
        sensorId_ = SDL_SensorGetInstanceID(sensor_);
        Accelerometer::setSupported(true);
        return;
    }
}

SdlAccelerometer::~SdlAccelerometer() {
    if (sensor_) SDL_SensorClose(sensor_);
    // Undone even when no sensor was found, since the subsystem was still started.
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

bool SdlAccelerometer::handle(const SDL_Event& event) {
    if (event.type != SDL_SENSORUPDATE || !sensor_ || event.sensor.which != sensorId_) return false;
    const float* data = event.sensor.data;
    Accelerometer::update(data[0] / SDL_STANDARD_GRAVITY, data[1] / SDL_STANDARD_GRAVITY,
                          data[2] / SDL_STANDARD_GRAVITY);
    return true;
}

}  // namespace rt
