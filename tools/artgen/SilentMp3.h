#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// A short MP3 of silence, made without an encoder: MPEG-1 layer III frames
// at 128 kbit/s and 44.1 kHz whose side information and main data are all
// zero, which every decoder plays as silence.
class SilentMp3 {
public:
    static constexpr int FRAME_BYTES = 417;  // 144 * 128000 / 44100, no padding
    static constexpr int SAMPLES_PER_FRAME = 1152;

    // At least this many milliseconds of silence, in whole frames.
    static std::vector<uint8_t> make(int milliseconds);
};

}  // namespace artgen
