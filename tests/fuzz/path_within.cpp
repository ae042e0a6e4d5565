// Any text as a relative path from outside: within() either refuses it or
// gives a path strictly below the root with no "." or ".." left in it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/io/FileSystem.h"
#include "runtime/io/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rt::setLogSink([](std::string_view, std::string_view) {}), true);
    (void)quiet;
    const std::filesystem::path root = "/srv/root";
    std::string_view relative(reinterpret_cast<const char*>(data), size);
    auto resolved = rt::fs::within(root, relative);
    if (!resolved.ok()) return 0;

    const std::filesystem::path& p = resolved.value();
    auto rel = p.lexically_relative(root);
    if (rel.empty() || p == root) __builtin_trap();
    size_t depth = 0;
    for (const auto& segment : rel) {
        if (segment.empty() || segment == "." || segment == "..") __builtin_trap();
        ++depth;
    }
    auto r = root.begin();
    for (auto it = p.begin(); r != root.end(); ++it, ++r) {
        if (it == p.end() || *it != *r) __builtin_trap();
    }
    if (depth == 0 || relative.find('\\') != std::string_view::npos) __builtin_trap();
    return 0;
}
