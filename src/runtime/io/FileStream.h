#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "runtime/value/Result.h"

namespace rt {

// A read stream kept open on one file for random access: the asset archives
// open theirs once and read each member with one positioned read. Reads never
// move a shared position, so interleaved readers of one stream do not
// disturb each other.
//
// The stream owns its descriptor and closes it when destroyed; it can be
// moved, not copied.
class FileStream {
public:
    FileStream() = default;
    ~FileStream();
    FileStream(FileStream&& other) noexcept;
    FileStream& operator=(FileStream&& other) noexcept;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // Opens a regular file for reading, closing any earlier file first; false
    // when it is missing, unreadable or not a regular file.
    bool open(const std::filesystem::path& path);
    bool isOpen() const { return fd_ >= 0; }
    void close();
    const std::filesystem::path& location() const { return path_; }
    // The length the file had when it was opened.
    uint64_t size() const { return size_; }

    // Exactly length bytes from offset, or a failure: a range beyond the size
    // is refused before anything is allocated (archive indexes come from
    // outside), and a short read (the file shrank, the medium went away) is an
    // error, never a partial answer.
    Result<std::vector<uint8_t>> readAt(uint64_t offset, uint64_t length) const;
    // The same into a caller's buffer, filling all of it.
    bool readInto(uint64_t offset, std::span<uint8_t> into) const;

private:
    int fd_ = -1;
    uint64_t size_ = 0;
    std::filesystem::path path_;
};

}  // namespace rt
