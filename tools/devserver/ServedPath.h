#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace devserver {

// Maps the path of an HTTP request onto a file under the served folder, and
// refuses anything that could leave it: percent escapes that do not decode,
// NUL bytes, backslashes, empty, "." or ".." segments, and files that a
// symbolic link puts outside the folder.
class ServedPath {
public:
    // urlPath is the request target without its query ("/a/b.xml"). The answer
    // is the canonical file, or nothing when refused or not a regular file.
    static std::optional<std::filesystem::path> resolve(const std::filesystem::path& root,
                                                        std::string_view urlPath);
    // %XX decoding; nothing when an escape is broken or decodes to NUL.
    static std::optional<std::string> percentDecode(std::string_view text);
};

}  // namespace devserver
