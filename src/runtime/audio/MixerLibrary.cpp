/*
 * Loads the mixer library while the program runs and keeps its functions in one table. open()
 * fills a local table through lookUp() and stores it with the handle only when every function was
 * found; from then on open() and api() hand out that same stored table. Nothing here unloads the
 * library, so the function addresses stay good for later callers.
 */
#include "runtime/audio/MixerLibrary.h"

#include "runtime/io/DynamicLibrary.h"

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

// The name of the first function the library lacks, or null.
const char* lookUp(const DynamicLibrary& library, MixerLibrary::Api& a) {
    // Each find fills in one pointer; the first that fails ends the search and leaves the later
    // ones null, so a partly filled table must not be handed out.
    if (!library.find("Mix_Init", a.Init)) return "Mix_Init";
    if (!library.find("Mix_Quit", a.Quit)) return "Mix_Quit";
    if (!library.find("Mix_OpenAudio", a.OpenAudio)) return "Mix_OpenAudio";
    if (!library.find("Mix_CloseAudio", a.CloseAudio)) return "Mix_CloseAudio";
    if (!library.find("Mix_QuerySpec", a.QuerySpec)) return "Mix_QuerySpec";
    if (!library.find("Mix_AllocateChannels", a.AllocateChannels)) return "Mix_AllocateChannels";
    if (!library.find("Mix_ChannelFinished", a.ChannelFinished)) return "Mix_ChannelFinished";
    if (!library.find("Mix_PlayChannelTimed", a.PlayChannelTimed)) return "Mix_PlayChannelTimed";
    if (!library.find("Mix_HaltChannel", a.HaltChannel)) return "Mix_HaltChannel";
    if (!library.find("Mix_Volume", a.Volume)) return "Mix_Volume";
    if (!library.find("Mix_LoadWAV_RW", a.LoadWAV_RW)) return "Mix_LoadWAV_RW";
    if (!library.find("Mix_QuickLoad_RAW", a.QuickLoad_RAW)) return "Mix_QuickLoad_RAW";
    if (!library.find("Mix_FreeChunk", a.FreeChunk)) return "Mix_FreeChunk";
    return nullptr;
}

}  // namespace

Result<const MixerLibrary::Api*> MixerLibrary::open() {
    using R = Result<const Api*>;
    Opened& o = opened();
    if (o.handle) return R::success(&o.api);
    const std::string name = o.name.empty() ? DEFAULT_NAME : o.name;
    Api api{};
    auto handle = DynamicLibrary::open(name, [&api](auto& library) { return lookUp(library, api); });
    if (!handle) return R::failure(handle);
    o.handle = handle.value();
    o.api = api;
    return R::success(&o.api);
}

const MixerLibrary::Api& MixerLibrary::api() {
    // Until open() has succeeded, every pointer in this table is null.
    return opened().api;
}

bool MixerLibrary::loaded() {
    return opened().handle != nullptr;
}

void MixerLibrary::setLibraryName(std::string name) {
    // Takes effect at the next opening; once a handle is held, open() returns before it reads the
    // name.
    opened().name = std::move(name);
}

}  // namespace rt
