#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "runtime/io/FileSystem.h"

// How the stub and the loader find their own files: the copy in the storage
// folder when an update put one there, else the one in the install folder.
// Names are the start-up's own ("gameConfig.xml", "ui/bg.png"), never
// outside text, but they still go through within() like every other path.
class StorageFirst {
public:
    // The file to read, or none when neither folder has it.
    static std::optional<std::filesystem::path> find(std::string_view name);
    static rt::Result<rt::fs::Bytes> read(std::string_view name);
};
