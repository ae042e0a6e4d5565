#pragma once

#include <optional>
#include <string>
#include <string_view>

// Paths that scripts name (a movie, a fight file, a background picture) are
// outside data: each is resolved under the folder its kind allows. The path
// is normalised ("." and empty segments dropped, "a/../b" folded) and
// refused when it is empty, absolute, holds a backslash or a NUL, carries a
// drive or scheme prefix (any ":"), or climbs out of the folder.
class ScriptPath {
public:
    // root + the normalised path, or nothing when it is refused (logged).
    static std::optional<std::string> resolve(std::string_view root, std::string_view path);
};
