#include "SilentMp3.h"

#include <cstddef>

namespace artgen {

std::vector<uint8_t> SilentMp3::make(int milliseconds) {
    const int frames = (milliseconds * 44100 / 1000 + SAMPLES_PER_FRAME - 1) / SAMPLES_PER_FRAME;
    std::vector<uint8_t> mp3;
    mp3.reserve(std::size_t(frames) * FRAME_BYTES);
    for (int i = 0; i < (frames > 0 ? frames : 1); ++i) {
        // Sync, MPEG-1, layer III, no CRC; 128 kbit/s, 44.1 kHz, no padding;
        // joint stereo off (stereo), no copyright, original.
        const uint8_t header[4] = {0xFF, 0xFB, 0x90, 0x04};
        mp3.insert(mp3.end(), header, header + 4);
        mp3.insert(mp3.end(), FRAME_BYTES - 4, 0);
    }
    return mp3;
}

}  // namespace artgen
