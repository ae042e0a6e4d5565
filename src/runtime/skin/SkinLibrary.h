#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/skin/SkinBitmap.h"
#include "runtime/skin/SkinSymbol.h"

namespace rt {

// A sound class: the registry only records where its MP3 file lies; the
// sound module plays it.
struct SkinSoundDef {
    std::string className;
    std::filesystem::path file;
};

// Everything one skin library defines, as SkinLibraryReader read it, before
// the registry takes the names it does not know yet.
struct SkinLibrary {
    std::string source;
    std::vector<std::shared_ptr<SkinSymbol>> symbols;
    std::vector<std::shared_ptr<SkinBitmap>> bitmaps;
    std::vector<SkinSoundDef> sounds;
};

}  // namespace rt
