#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/skin/SkinLibrary.h"
#include "runtime/value/Result.h"

namespace rt {

// Reads the text of a skin library (".skn"): a <skins> element holding
// <sprite>, <clip>, <bitmap> and <sound> classes. docs/skins.md describes the
// format. Files the library names are resolved below `folder` with
// fs::within, so a library cannot reach outside its own folder.
//
// All or nothing: the first fault (malformed XML, an unknown element or
// attribute, a bad value, a class defined twice, a file path that leaves the
// folder, a library over its size bounds) fails the whole read with
// "source:line: what is wrong".
class SkinLibraryReader {
public:
    static constexpr size_t MAX_CLASS_NAME = 256;

    static Result<SkinLibrary> read(std::string_view text, const std::filesystem::path& folder,
                                    std::string source);
};

}  // namespace rt
