#pragma once

#include <filesystem>
#include <string_view>

#include "runtime/value/Result.h"

// What the loaders of the client share. Their fetches are file reads here,
// so the one shared request of the runtime comes down to one rule: how a
// relative URL becomes a file. Every loader that reads packaged files by URL
// (bytes, skin libraries) resolves it here, so no URL can name a file outside
// the folder it is meant for. Skin classes go into the runtime's class
// registry, which already keeps the first definition of a name, so there is
// no load context to share.
class TempClass {
public:
    // The file that a relative URL names in the install folder.
    static rt::Result<std::filesystem::path> urlRequest(std::string_view url);
    // The file that a relative URL names below another root (the update folder).
    static rt::Result<std::filesystem::path> urlRequest(const std::filesystem::path& root,
                                                        std::string_view url);
};
