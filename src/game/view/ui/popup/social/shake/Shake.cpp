/*
 * Turns accelerometer readings into shake events by way of one flag, which onReading writes and
 * onFrame consumes. ShakeMainFrame starts it with update and stops it with clear.
 */
#include "game/view/ui/popup/social/shake/Shake.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "game/view/ui/popup/social/ShakeMainFrame.h"
#include "runtime/display/Event.h"
#include "runtime/input/Accelerometer.h"

namespace shake {

// Without an accelerometer nothing is registered and listening_ stays false, so clear has nothing
// to undo.
void Shake::update() {
    if (!rt::Accelerometer::isSupported() || listening_) return;
    listening_ = true;
    rt::Accelerometer::addListener(rt::listener(this, &Shake::onReading));
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Shake::onFrame));
}

void Shake::clear() {
    if (!listening_) return;
    listening_ = false;
    rt::Accelerometer::removeListener(rt::listener(this, &Shake::onReading));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Shake::onFrame));
}

void Shake::onReading(const rt::Value& reading) {
    // The latest reading replaces the flag. An x of 0.2 with a y of -1.6 sets it, as 1.6 is above
    // 1.5; exactly 1.5 does not.
    isShaking = std::fabs(reading["x"].toNumber()) > THRESHOLD ||
                std::fabs(reading["y"].toNumber()) > THRESHOLD ||
                std::fabs(reading["z"].toNumber()) > THRESHOLD;
}

void Shake::onFrame(const rt::Value&) {
    if (!isShaking || ShakeMainFrame::isPlayShake) return;
    // Consumed before the event goes out, so another report needs a new reading.
    isShaking = false;
    EventManager::dispatchEvent(PLAY_SHAKE, true);
}

}  // namespace shake
