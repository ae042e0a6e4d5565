/*
 * Looks a name up in two folders, storage before install, and reads the first match.
 */
#include "boot/StorageFirst.h"

#include <string>

#include "runtime/io/Folders.h"

std::optional<std::filesystem::path> StorageFirst::find(std::string_view name) {
    for (const auto* folder : {&rt::Folders::storage(), &rt::Folders::install()}) {
        auto file = rt::fs::within(*folder, name);
        if (file && rt::fs::size(file.value())) return file.value();
    }
    return std::nullopt;
}

rt::Result<rt::fs::Bytes> StorageFirst::read(std::string_view name) {
    // Only the lookup falls back: if the found file cannot be read, that error is returned.
    auto file = find(name);
    if (!file) return rt::Result<rt::fs::Bytes>::failure(std::string(name) + " is in neither folder");
    return rt::fs::readAll(*file);
}
