#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/loop/RunLoop.h"

struct Mix_Chunk;

namespace rt {

class SoundChannel;

// The sound output of the client. Two back ends share one behaviour:
// - Mixer: SDL2_mixer on the machine's audio device, mixed on SDL's audio
//   thread; completion notices are handed back to the loop by polling.
// - Dummy: nothing is heard; a playback lasts exactly as long as its sound on
//   the loop's clock, so tests on virtual time see completions when due.
// Either way at most MAX_CHANNELS playbacks exist at once: the runtime the
// client was written for gives no channel when its outputs are used up, and
// callers rely on being refused rather than queued.
class AudioDevice {
public:
    enum class Backend { Mixer, Dummy };
    static constexpr int MAX_CHANNELS = 32;
    static constexpr int SAMPLE_RATE = 44100;

    // Opens the device. SDL's audio is opened in both back ends, because
    // decoding converts into the device's format; the Dummy back end asks SDL
    // for its silent driver. Returns false when no audio can be opened at all
    // (SDL2_mixer, opened here the first time, among it), after which every
    // play gives no channel.
    static bool open(Backend backend);
    static void close();
    static bool isOpen();
    static Backend backend();

    static void setMasterVolume(double volume);
    static double masterVolume();
    static int activeChannels();

    // Raises the completion notices of playbacks the mixer has finished; the
    // device's loop source calls it on every turn.
    static bool dispatchCompletions();

    // Used by Sound and SoundChannel.
    static std::shared_ptr<SoundChannel> start(std::shared_ptr<Mix_Chunk> chunk, double lengthMs,
                                               double startMs, int loops, double volume);
    static void release(SoundChannel& channel);
    static void applyVolume(SoundChannel& channel);
    static double bytesToMs(size_t bytes);
    static size_t msToBytes(double ms);
};

}  // namespace rt
