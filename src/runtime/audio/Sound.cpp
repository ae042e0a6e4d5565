#include "runtime/audio/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/SoundChannel.h"

namespace rt {

Result<std::shared_ptr<Sound>> Sound::decode(std::span<const uint8_t> bytes) {
    using R = Result<std::shared_ptr<Sound>>;
    if (!AudioDevice::isOpen()) return R::failure("audio device is not open");
    if (bytes.empty()) return R::failure("no sound data");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return R::failure(SDL_GetError());
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk || chunk->alen == 0) {
        if (chunk) Mix_FreeChunk(chunk);
        return R::failure(std::string("sound does not decode: ") + Mix_GetError());
    }
    auto sound = std::make_shared<Sound>();
    sound->chunk_ = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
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
        Mix_Chunk* view =
            Mix_QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - static_cast<Uint32>(offset));
        if (!view) return nullptr;
        std::shared_ptr<Mix_Chunk> whole = chunk_;
        part = std::shared_ptr<Mix_Chunk>(view, [whole](Mix_Chunk* c) { Mix_FreeChunk(c); });
    }
    return AudioDevice::start(std::move(part), lengthMs_, startMs, loops, volume);
}

}  // namespace rt
