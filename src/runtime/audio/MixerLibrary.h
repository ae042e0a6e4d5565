#pragma once

#include <SDL_mixer.h>

#include <string>

#include "runtime/value/Result.h"

namespace rt {

// SDL2_mixer, opened when the audio device first opens and kept from then on
// (its chunks outlive a closed device). The mixer brings its decoders and
// their libraries with it, a synthesiser and the clients of two sound servers
// among them; linked to the client, they were mapped into every run, which
// never opens the device on a machine without sound.
//
//     auto mixer = MixerLibrary::open();
//     if (!mixer) report(mixer.error());
//     mixer.value()->OpenAudio(...);
//
// The functions are looked up once. Everything runs on the loop's thread.
class MixerLibrary {
public:
    static constexpr const char* DEFAULT_NAME = "libSDL2_mixer-2.0.so.0";

    struct Api {
        decltype(&::Mix_Init) Init;
        decltype(&::Mix_Quit) Quit;
        decltype(&::Mix_OpenAudio) OpenAudio;
        decltype(&::Mix_CloseAudio) CloseAudio;
        decltype(&::Mix_QuerySpec) QuerySpec;
        decltype(&::Mix_AllocateChannels) AllocateChannels;
        decltype(&::Mix_ChannelFinished) ChannelFinished;
        decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
        decltype(&::Mix_HaltChannel) HaltChannel;
        decltype(&::Mix_Volume) Volume;
        decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
        decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
        decltype(&::Mix_FreeChunk) FreeChunk;
    };

    // The library's functions, opened on the first call; or why it cannot be
    // had (the file or a function missing). A failed opening is tried again
    // on the next call.
    static Result<const Api*> open();
    // The functions once open succeeded; only a device that opened calls it.
    static const Api& api();
    static bool loaded();
    // The file to open (tests name a missing one); empty restores the default.
    static void setLibraryName(std::string name);
};

}  // namespace rt
