/*
 * Starts, tracks and ends sounds through a fixed table of slots, where slot number and mixer
 * channel number are the same. start() fills a slot; the end comes back as a number queued by the
 * mixer's callback or, in the Dummy back end, as a timer on the loop. collectFinished() turns
 * queued numbers into finished playbacks, and dispatchCompletions() calls finish() on them. Only
 * the queue is guarded by a mutex; the rest of the state has no lock, so the callback must not
 * touch it.
 */
#include "runtime/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "runtime/audio/MixerLibrary.h"
#include "runtime/audio/SoundChannel.h"

namespace rt {

namespace {

struct DeviceState {
    bool open = false;
    AudioDevice::Backend backend = AudioDevice::Backend::Dummy;
    double master = 1.0;
    int frequency = AudioDevice::SAMPLE_RATE;
    // Bytes of one sample across all output channels; nonzero from the start, so bytesToMs() can
    // divide before a device has opened.
    int frameBytes = 4;
    // Playbacks that are sounding. The device owns them, so a playback goes on
    // when its caller drops the channel, as the runtime's channels do.
    std::array<std::shared_ptr<SoundChannel>, AudioDevice::MAX_CHANNELS> slots;
    std::vector<std::shared_ptr<SoundChannel>> completed;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

// Mixer channels that finished on SDL's audio thread, waiting for the loop.
std::mutex finishedMutex;
std::vector<int> finishedChannels;
// Mix_HaltChannel runs the finished callback on the calling thread, so a flag per thread silences
// just that call, while a natural end reported on the audio thread meanwhile is still queued.
thread_local bool haltingByHand = false;

void onMixerChannelFinished(int channel) {
    // A halt made by stop() is handled there; only natural ends are queued.
    if (haltingByHand) return;
    std::lock_guard<std::mutex> lock(finishedMutex);
    finishedChannels.push_back(channel);
}

// Moves finished playbacks out of their slots at once, so a new play cannot
// be handed the same mixer channel while a stale notice for it is queued.
void collectFinished() {
    std::vector<int> done;
    {
        std::lock_guard<std::mutex> lock(finishedMutex);
        done.swap(finishedChannels);
    }
    DeviceState& s = state();
    for (int channel : done) {
        // A channel can end naturally just before release() halts it; its notice then meets an
        // empty slot and is dropped.
        if (channel < 0 || channel >= AudioDevice::MAX_CHANNELS || !s.slots[channel]) continue;
        s.completed.push_back(std::move(s.slots[channel]));
    }
}

class CompletionSource : public RunLoop::Source {
public:
    bool poll() override { return AudioDevice::dispatchCompletions(); }
};

CompletionSource& completionSource() {
    static CompletionSource source;
    return source;
}

int freeSlot() {
    DeviceState& s = state();
    for (int i = 0; i < AudioDevice::MAX_CHANNELS; ++i) {
        if (!s.slots[i]) return i;
    }
    return -1;
}

}  // namespace

bool AudioDevice::open(Backend backend) {
    close();
    DeviceState& s = state();
    s.backend = backend;
    auto mixer = MixerLibrary::open();
    if (!mixer) {
        std::fprintf(stderr, "[audio] no mixer: %s\n", mixer.error().c_str());
        return false;
    }
    const MixerLibrary::Api& mix = *mixer.value();
    if (backend == Backend::Dummy) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "[audio] no audio: %s\n", SDL_GetError());
        return false;
    }
    mix.Init(MIX_INIT_MP3);
    if (mix.OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "[audio] cannot open the device: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may run at another rate or format than asked for, so the conversions use the
    // actual one: 16-bit stereo gives 16 / 8 * 2 = 4 bytes a frame.
    Uint16 format = 0;
    int channels = 0;
    mix.QuerySpec(&s.frequency, &format, &channels);
    s.frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    mix.AllocateChannels(MAX_CHANNELS);
    mix.ChannelFinished(onMixerChannelFinished);
    s.open = true;
    RunLoop::instance().addSource(&completionSource());
    return true;
}

void AudioDevice::close() {
    DeviceState& s = state();
    if (!s.open) return;
    RunLoop::instance().removeSource(&completionSource());
    // Stopped while open is still true, since release() halts a mixer channel only then.
    for (auto& slot : s.slots) {
        if (slot) slot->stop();
    }
    s.completed.clear();
    const MixerLibrary::Api& mix = MixerLibrary::api();
    mix.ChannelFinished(nullptr);
    mix.CloseAudio();
    mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    {
        // Emptied after the device is closed, when the callback can add no more, so old numbers
        // cannot end playbacks of the next device.
        std::lock_guard<std::mutex> lock(finishedMutex);
        finishedChannels.clear();
    }
    s.open = false;
}

bool AudioDevice::dispatchCompletions() {
    collectFinished();
    DeviceState& s = state();
    if (s.completed.empty()) return false;
    // Taken out first, because a finish() that leads to start() would have collectFinished()
    // append to the list being walked; such additions wait for the next call.
    std::vector<std::shared_ptr<SoundChannel>> done;
    done.swap(s.completed);
    for (auto& channel : done) channel->finish();
    return true;
}

bool AudioDevice::isOpen() {
    return state().open;
}
AudioDevice::Backend AudioDevice::backend() {
    return state().backend;
}

void AudioDevice::setMasterVolume(double volume) {
    DeviceState& s = state();
    s.master = std::clamp(volume, 0.0, 1.0);
    for (auto& slot : s.slots) {
        if (slot) applyVolume(*slot);
    }
}

double AudioDevice::masterVolume() {
    return state().master;
}

int AudioDevice::activeChannels() {
    // Sounds the mixer has already ended give up their slots before the count, though their
    // finish() is still due.
    collectFinished();
    const auto& slots = state().slots;
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const auto& c) { return c != nullptr; }));
}

double AudioDevice::bytesToMs(size_t bytes) {
    const DeviceState& s = state();
    // The integer division discards a partial frame: at 44100 Hz and 4 bytes a frame, 176400 bytes
    // are 44100 frames, or 1000 ms.
    return static_cast<double>(bytes / s.frameBytes) * 1000.0 / s.frequency;
}

size_t AudioDevice::msToBytes(double ms) {
    const DeviceState& s = state();
    // Cut to whole frames before multiplying, so the offset never falls inside a frame: 10 ms at
    // 44100 Hz is 441 frames, 1764 bytes at 4 bytes each.
    return static_cast<size_t>(ms * s.frequency / 1000.0) * s.frameBytes;
}

std::shared_ptr<SoundChannel> AudioDevice::start(std::shared_ptr<Mix_Chunk> chunk, double lengthMs,
                                                 double startMs, int loops, double volume) {
    DeviceState& s = state();
    if (!s.open || !chunk || loops < 1) return nullptr;
    collectFinished();
    int slot = freeSlot();
    if (slot < 0) return nullptr;

    auto channel = std::shared_ptr<SoundChannel>(new SoundChannel());
    channel->chunk_ = std::move(chunk);
    channel->lengthMs_ = lengthMs;
    channel->startMs_ = startMs;
    channel->loops_ = loops;
    channel->volume_ = std::clamp(volume, 0.0, 1.0);
    channel->startedAt_ = RunLoop::instance().now();
    channel->playing_ = true;

    if (s.backend == Backend::Mixer) {
        // The mixer counts repeats after the first pass, so loops 1 becomes 0; the last -1 sets no
        // time limit.
        int mixerChannel = MixerLibrary::api().PlayChannelTimed(slot, channel->chunk_.get(), loops - 1, -1);
        if (mixerChannel < 0) return nullptr;
        channel->mixerChannel_ = mixerChannel;
    } else {
        // A sound of 1000 ms started at 250 with 2 loops ends after 750 * 2 = 1500 ms; a start
        // past the end gives 0.
        double total = std::max(0.0, lengthMs - startMs) * loops;
        // The timer holds the playback weakly and checks that the slot still holds it, so a slot
        // since given to another playback is left alone. The slot is emptied before finish() runs.
        std::weak_ptr<SoundChannel> weak = channel;
        channel->dummyEnd_ = RunLoop::instance().schedule(total, listener([weak, slot] {
                                                              auto c = weak.lock();
                                                              DeviceState& st = state();
                                                              if (!c || st.slots[slot] != c) return;
                                                              st.slots[slot].reset();
                                                              c->finish();
                                                          }));
    }
    s.slots[slot] = channel;
    applyVolume(*channel);
    return channel;
}

void AudioDevice::release(SoundChannel& channel) {
    DeviceState& s = state();
    if (channel.mixerChannel_ >= 0 && s.open) {
        haltingByHand = true;
        MixerLibrary::api().HaltChannel(channel.mixerChannel_);
        haltingByHand = false;
    }
    if (channel.dummyEnd_) RunLoop::instance().cancel(channel.dummyEnd_);
    channel.dummyEnd_ = 0;
    for (auto& slot : s.slots) {
        if (slot.get() == &channel) slot.reset();
    }
    channel.mixerChannel_ = -1;
}

void AudioDevice::applyVolume(SoundChannel& channel) {
    if (channel.mixerChannel_ < 0) return;
    // Own and master volume multiply: 0.5 and 0.5 of the mixer's 128 give 32.
    int v = static_cast<int>(std::lround(channel.volume_ * state().master * MIX_MAX_VOLUME));
    MixerLibrary::api().Volume(channel.mixerChannel_, v);
}

}  // namespace rt
