/*
 * Tracks one playback from start to end, computing its position from the run loop's clock and
 * handing volume changes and stops to AudioDevice. Both stop() and finish() clear playing_ first,
 * so whichever comes second does nothing, and only finish() calls the listeners.
 */
#include "runtime/audio/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/AudioDevice.h"

namespace rt {

SoundChannel::~SoundChannel() = default;

void SoundChannel::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    AudioDevice::applyVolume(*this);
}

double SoundChannel::position() const {
    if (!playing_ || lengthMs_ <= startMs_) return startMs_;
    double elapsed = RunLoop::instance().now() - startedAt_;
    // With a length of 1000, a start of 200 and 3 loops, a loop lasts 800 and the total is 2400;
    // 1000 elapsed gives 200 + 200 = 400.
    double loopLength = lengthMs_ - startMs_;
    double total = loopLength * loops_;
    if (elapsed >= total) return lengthMs_;
    return startMs_ + std::fmod(elapsed, loopLength);
}

void SoundChannel::stop() {
    if (!playing_) return;
    playing_ = false;
    // Keep this alive while the device lets go of its reference.
    auto self = weak_from_this().lock();
    AudioDevice::release(*this);
}

void SoundChannel::finish() {
    if (!playing_) return;
    playing_ = false;
    mixerChannel_ = -1;
    dummyEnd_ = 0;
    // Listeners may add or remove listeners; walk a copy.
    std::vector<Task> listeners = onComplete_;
    for (const Task& l : listeners) {
        // A listener removed by an earlier one in this round is skipped.
        if (std::find(onComplete_.begin(), onComplete_.end(), l) != onComplete_.end()) l.invoke();
    }
}

void SoundChannel::addEventListener(std::string_view type, Task listener) {
    if (type != SOUND_COMPLETE) return;
    if (std::find(onComplete_.begin(), onComplete_.end(), listener) == onComplete_.end()) {
        onComplete_.push_back(std::move(listener));
    }
}

void SoundChannel::removeEventListener(std::string_view type, Task listener) {
    if (type != SOUND_COMPLETE) return;
    onComplete_.erase(std::remove(onComplete_.begin(), onComplete_.end(), listener), onComplete_.end());
}

}  // namespace rt
