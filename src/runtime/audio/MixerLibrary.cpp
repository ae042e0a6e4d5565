#include "runtime/audio/MixerLibrary.h"

#include <dlfcn.h>

namespace rt {
namespace {

struct Opened {
    void* handle = nullptr;
    MixerLibrary::Api api{};
    std::string name;
};

Opened& opened() {
    static Opened o;
    return o;
}

template <typename F>
bool find(void* handle, const char* symbol, F& into) {
    into = reinterpret_cast<F>(dlsym(handle, symbol));
    return into != nullptr;
}

// The name of the first function the library lacks, or null.
const char* lookUp(void* handle, MixerLibrary::Api& a) {
    if (!find(handle, "Mix_Init", a.Init)) return "Mix_Init";
    if (!find(handle, "Mix_Quit", a.Quit)) return "Mix_Quit";
    if (!find(handle, "Mix_OpenAudio", a.OpenAudio)) return "Mix_OpenAudio";
    if (!find(handle, "Mix_CloseAudio", a.CloseAudio)) return "Mix_CloseAudio";
    if (!find(handle, "Mix_QuerySpec", a.QuerySpec)) return "Mix_QuerySpec";
    if (!find(handle, "Mix_AllocateChannels", a.AllocateChannels)) return "Mix_AllocateChannels";
    if (!find(handle, "Mix_ChannelFinished", a.ChannelFinished)) return "Mix_ChannelFinished";
    if (!find(handle, "Mix_PlayChannelTimed", a.PlayChannelTimed)) return "Mix_PlayChannelTimed";
    if (!find(handle, "Mix_HaltChannel", a.HaltChannel)) return "Mix_HaltChannel";
    if (!find(handle, "Mix_Volume", a.Volume)) return "Mix_Volume";
    if (!find(handle, "Mix_LoadWAV_RW", a.LoadWAV_RW)) return "Mix_LoadWAV_RW";
    if (!find(handle, "Mix_QuickLoad_RAW", a.QuickLoad_RAW)) return "Mix_QuickLoad_RAW";
    if (!find(handle, "Mix_FreeChunk", a.FreeChunk)) return "Mix_FreeChunk";
    return nullptr;
}

}  // namespace

Result<const MixerLibrary::Api*> MixerLibrary::open() {
    using R = Result<const Api*>;
    Opened& o = opened();
    if (o.handle) return R::success(&o.api);
    const std::string name = o.name.empty() ? DEFAULT_NAME : o.name;
    // Local: the mixer's symbols are reached through the table only.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return R::failure(ErrorKind::Io, "cannot load " + name + ": " + dlerror());
    Api api{};
    if (const char* missing = lookUp(handle, api)) {
        dlclose(handle);
        return R::failure(ErrorKind::Malformed, name + " has no " + missing);
    }
    o.handle = handle;
    o.api = api;
    return R::success(&o.api);
}

const MixerLibrary::Api& MixerLibrary::api() {
    return opened().api;
}

bool MixerLibrary::loaded() {
    return opened().handle != nullptr;
}

void MixerLibrary::setLibraryName(std::string name) {
    opened().name = std::move(name);
}

}  // namespace rt
