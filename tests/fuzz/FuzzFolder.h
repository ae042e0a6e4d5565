#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz {

namespace detail {
inline const std::filesystem::path*& madeFolder() {
    static const std::filesystem::path* made = nullptr;
    return made;
}
inline void removeFolder() {
    std::error_code ec;
    std::filesystem::remove_all(*madeFolder(), ec);
}
}  // namespace detail

// A folder of this process's own below the temporary folder, made on first
// use and removed when the process exits: targets that read files put the
// input there. Never destroyed, so the exit handler can still read it.
inline const std::filesystem::path& tempFolder() {
    const std::filesystem::path*& made = detail::madeFolder();
    if (!made) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovan-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) __builtin_trap();
        made = new std::filesystem::path(pattern);
        std::atexit(detail::removeFolder);
    }
    return *made;
}

}  // namespace fuzz
