#include "runtime/audio/Sound.h"

#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/MixerLibrary.h"
#include "runtime/audio/SoundChannel.h"

namespace rt {

namespace {

uint32_t littleEndian32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// The mixer's WAV reader allocates what a chunk's header claims before it
// reads the chunk, so sixty bytes could ask for 4 GB. A WAV whose chunks claim
// more than the file holds is refused before it gets there; other formats
// pass. The mixer takes a file for a WAV by "RIFF" or by a bare "WAVE" (the
// RIFF header left out), after which the chunks follow at once.
bool wavChunksFit(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4) return true;
    size_t at = 0;
    if (std::memcmp(bytes.data(), "RIFF", 4) == 0)
        at = 12;
    else if (std::memcmp(bytes.data(), "WAVE", 4) == 0)
        at = 4;
    else
        return true;
    if (at > bytes.size()) return false;
    while (bytes.size() - at >= 8) {
        const size_t length = littleEndian32(bytes.data() + at + 4);
        if (length > bytes.size() - at - 8) return false;
        at += 8 + length + (length & 1);
        if (at > bytes.size()) break;
    }
    return true;
}

}  // namespace

Result<std::shared_ptr<Sound>> Sound::decode(std::span<const uint8_t> bytes) {
    using R = Result<std::shared_ptr<Sound>>;
    if (!AudioDevice::isOpen()) return R::failure("audio device is not open");
    if (bytes.empty()) return R::failure("no sound data");
    if (!wavChunksFit(bytes)) return R::failure("sound does not decode: a WAV chunk is longer than the file");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return R::failure(SDL_GetError());
    // The reader is closed here rather than by the mixer, which leaves it open
    // on some bytes it cannot decode.
    const MixerLibrary::Api& mix = MixerLibrary::api();
    Mix_Chunk* chunk = mix.LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (!chunk || chunk->alen == 0) {
        if (chunk) mix.FreeChunk(chunk);
        return R::failure(std::string("sound does not decode: ") + SDL_GetError());
    }
    auto sound = std::make_shared<Sound>();
    sound->chunk_ = std::shared_ptr<Mix_Chunk>(chunk, mix.FreeChunk);
    sound->lengthMs_ = AudioDevice::bytesToMs(chunk->alen);
    return R::success(std::move(sound));
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume) const {
    if (!chunk_) return nullptr;
    if (startMs < 0) startMs = 0;
    if (startMs >= lengthMs_) return nullptr;
    std::shared_ptr<Mix_Chunk> part = chunk_;
    if (startMs > 0) {
        // A view into the decoded samples from the start position on; it keeps
        // the whole sound alive and frees only its own header.
        size_t offset = AudioDevice::msToBytes(startMs);
        const MixerLibrary::Api& mix = MixerLibrary::api();
        Mix_Chunk* view =
            mix.QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - static_cast<Uint32>(offset));
        if (!view) return nullptr;
        std::shared_ptr<Mix_Chunk> whole = chunk_;
        part = std::shared_ptr<Mix_Chunk>(view, [whole, free = mix.FreeChunk](Mix_Chunk* c) { free(c); });
    }
    return AudioDevice::start(std::move(part), lengthMs_, startMs, loops, volume);
}

}  // namespace rt
