#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "runtime/value/Object.h"
#include "runtime/value/Result.h"

struct Mix_Chunk;

namespace rt {

class SoundChannel;

// Decoded audio (the runtime's Sound): MP3 bytes are decoded once, into the
// device's sample format, and may then be played any number of times side by
// side.
class Sound : public Object {
public:
    // Decodes MP3 (or WAV/OGG, whatever the mixer reads) bytes. Needs an open
    // AudioDevice; fails on bytes that do not decode.
    static Result<std::shared_ptr<Sound>> decode(std::span<const uint8_t> bytes);

    double length() const { return lengthMs_; }

    // Starts a playback at startMs into the sound, played `loops` times (each
    // loop restarts at startMs). Null when no output is free, the device is not
    // open, or loops is below 1.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 1, double volume = 1.0) const;

private:
    std::shared_ptr<Mix_Chunk> chunk_;
    double lengthMs_ = 0;
};

}  // namespace rt
