#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// The file a movie module is taken from. A module from the storage folder
// comes with the bytes whose signature was checked, and those bytes (not
// the file, which could change meanwhile) are what gets loaded.
struct ModuleFile {
    std::filesystem::path path;
    bool fromStorage = false;
    std::vector<uint8_t> bytes;
};
