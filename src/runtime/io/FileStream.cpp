/*
 * Reads byte ranges of one regular file through a descriptor the stream owns. open records the
 * size, readAt checks a range against it before allocating, and readInto does the reading with
 * pread, which takes its own offset.
 */
#include "runtime/io/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace rt {

FileStream::~FileStream() {
    close();
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
FileStream::FileStream(FileStream&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(std::exchange(other.size_, 0)),
      path_(std::move(other.path_)) {}

FileStream& FileStream::operator=(FileStream&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        size_ = std::exchange(other.size_, 0);
        path_ = std::move(other.path_);
    }
    return *this;
}

bool FileStream::open(const std::filesystem::path& path) {
    close();
    // O_NONBLOCK keeps the open from waiting on a FIFO, which the check below then refuses.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    size_ = static_cast<uint64_t>(st.st_size);
    path_ = path;
    return true;
}

void FileStream::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
}

Result<std::vector<uint8_t>> FileStream::readAt(uint64_t offset, uint64_t length) const {
    using Out = Result<std::vector<uint8_t>>;
    if (fd_ < 0) return Out::failure(ErrorKind::Io, "stream is not open");
    // Subtracting avoids an overflow of offset + length. With size_ 100, offset 90 and length 20,
    // 20 > 10 refuses the range; the first test keeps the subtraction from wrapping.
    if (offset > size_ || length > size_ - offset) {
        return Out::failure(ErrorKind::Truncated, path_.string() + ": range " + std::to_string(offset) + "+" +
                                                      std::to_string(length) + " beyond " +
                                                      std::to_string(size_) + " bytes");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    if (!readInto(offset, bytes)) return Out::failure(ErrorKind::Io, path_.string() + ": short read");
    return Out::success(std::move(bytes));
}

bool FileStream::readInto(uint64_t offset, std::span<uint8_t> into) const {
    if (fd_ < 0) return false;
    while (!into.empty()) {
        ssize_t n = ::pread(fd_, into.data(), into.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        // Zero means the file ended before the buffer was full; going on would loop forever.
        if (n <= 0) return false;
        into = into.subspan(static_cast<size_t>(n));
        offset += static_cast<uint64_t>(n);
    }
    return true;
}

}  // namespace rt
