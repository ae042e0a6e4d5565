// Sound bytes of any kind through the mixer's decoders (MP3, WAV, OGG, ...)
// on the silent device: a sound that decodes has a length and plays.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSetUp.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/Sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    static const bool opened = rt::AudioDevice::open(rt::AudioDevice::Backend::Dummy);
    if (!opened) __builtin_trap();
    auto sound = rt::Sound::decode(std::span<const uint8_t>(data, size));
    if (!sound.ok()) return 0;
    if (!(sound.value()->length() >= 0)) __builtin_trap();
    (void)sound.value()->play(0, 1, 0);
    rt::AudioDevice::dispatchCompletions();
    return 0;
}
