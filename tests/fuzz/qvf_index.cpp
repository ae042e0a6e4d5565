// Any bytes as a ".qvf" archive file: opening must either refuse it (and
// delete the file, so the parts are joined again) or accept an index whose
// every member reads back exactly the bytes of the file it points at.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/file/QvFile.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Log.h"

namespace {

const std::filesystem::path& archiveFile() {
    static const std::filesystem::path made = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovan-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) __builtin_trap();
        rt::setLogSink([](std::string_view, std::string_view) {});
        return std::filesystem::path(pattern) / "asset.qvf";
    }();
    return made;
}

// A plain write: the atomic writer's flushes to disk would dominate the run.
void writeFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) __builtin_trap();
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n <= 0) __builtin_trap();
        data += n;
        size -= static_cast<size_t>(n);
    }
    ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& file = archiveFile();
    writeFile(file, data, size);

    QvFile archive;
    if (!archive.init(file)) {
        if (rt::fs::exists(file)) __builtin_trap();
        if (archive.load("a") != nullptr) __builtin_trap();
        return 0;
    }
    if (size < 4) __builtin_trap();
    const uint64_t n = (uint64_t{data[size - 4]} << 24) | (uint64_t{data[size - 3]} << 16) |
                       (uint64_t{data[size - 2]} << 8) | data[size - 1];
    const uint64_t bodiesEnd = size - 4 - n;
    for (const auto& [name, member] : archive.urlObj()) {
        if (member.offset + member.length > bodiesEnd) __builtin_trap();
        auto bytes = archive.load(name);
        if (!bytes || bytes->length() != member.length) __builtin_trap();
        if (member.length && std::memcmp(bytes->data(), data + member.offset, member.length) != 0)
            __builtin_trap();
        if (!rt::fs::within("/", name)) __builtin_trap();
    }
    return 0;
}
