/*
 * Reads, writes and measures files through POSIX calls and std::filesystem, turning system errors
 * into results, empty optionals or false. Both writers make the parent folder first and push their
 * bytes through writeFully; writeAtomic then swaps a temporary file into place, while append adds
 * to the file itself and cuts it back when a write fails. within judges an outside name by its
 * text alone and resolvesWithin follows the links on disk, so each catches escapes the other does
 * not look for.
 */
#include "runtime/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"

namespace rt::fs {
namespace fsys = std::filesystem;

namespace {

std::string failureText(const fsys::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

// Reads errno, so it must be called before another system call, such as a close, can overwrite it.
template <typename T>
Result<T> systemFailure(const fsys::path& path) {
    return Result<T>::failure(ErrorKind::Io, failureText(path, errno));
}

// A write may take fewer bytes than offered, so the rest is offered again. On false, errno still
// holds the reason and part of the bytes may be in the file.
bool writeFully(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
    return true;
}

// Closes fd keeping the first error: close can report a failed delayed write.
bool closeChecked(int fd) {
    // On Linux the descriptor is gone even after EINTR; a second close could hit a number already
    // reused.
    return ::close(fd) == 0 || errno == EINTR;
}

void syncFolder(const fsys::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems refuse fsync on folders; the rename itself is done
    // either way, so this only narrows the window after a power loss.
    ::fsync(fd);
    ::close(fd);
}

// 0 when the parent folder of path exists or was made, else the system's
// error: errno would still hold whatever an earlier call left there.
int prepareParent(const fsys::path& path) {
    fsys::path parent = path.parent_path();
    if (parent.empty()) return 0;
    std::error_code ec;
    fsys::create_directories(parent, ec);
    std::error_code probe;
    // The folder's presence decides, not ec. The probe has its own error code so that ec keeps the
    // reason the creation failed.
    if (fsys::is_directory(parent, probe)) return 0;
    return ec ? ec.value() : ENOTDIR;
}

// Logs the refusal of an outside path and gives the reason back.
std::string refused(std::string_view relative, const char* why) {
    // Caps what an outside name can add to the log; the reason returned leaves the name out.
    constexpr size_t SHOWN = 200;
    std::string shown(relative.substr(0, SHOWN));
    if (relative.size() > SHOWN) shown += "...";
    log("fs", "refused path \"" + shown + "\": " + why);
    return why;
}

}  // namespace

bool exists(const fsys::path& path) {
    std::error_code ec;
    return fsys::exists(path, ec);
}

std::optional<uint64_t> size(const fsys::path& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

Result<Bytes> readAll(const fsys::path& path) {
    // O_NONBLOCK keeps open() from waiting on a FIFO; regular files ignore it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return systemFailure<Bytes>(path);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Result<Bytes>::failure(ErrorKind::Io, path.string() + ": not a regular file");
    }
    Bytes bytes(static_cast<size_t>(st.st_size));
    size_t filled = 0;
    // Read to the end rather than to the size fstat gave: the file may have
    // changed length in between.
    for (;;) {
        // Keeps room in the buffer, so that a read of 0 means the end of the file. For a 10-byte
        // file the first read fills 10, the buffer grows to 4106, the next read gives 0 and the
        // final resize cuts it back to 10.
        if (filled == bytes.size()) bytes.resize(bytes.size() + 4096);
        ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            auto failure = systemFailure<Bytes>(path);
            ::close(fd);
            return failure;
        }
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(filled);
    return Result<Bytes>::success(std::move(bytes));
}

void readAsync(const fsys::path& path, ReadListener done) {
    RunLoop::instance().post(listener([path, done = std::move(done)]() {
        // Checked on the later turn, before the file is read for nobody.
        if (!done.alive()) return;
        done(readAll(path));
    }));
}

Result<bool> writeAtomic(const fsys::path& path, std::span<const uint8_t> bytes) {
    if (path.filename().empty())
        return Result<bool>::failure(ErrorKind::Io, path.string() + ": no file name");
    if (int error = prepareParent(path); error != 0) {
        return Result<bool>::failure(ErrorKind::Io, failureText(path.parent_path(), error));
    }
    fsys::path folder = path.parent_path();
    // For "a/b.txt" the pattern is "a/.b.txt.XXXXXX", whose last six characters mkostemp replaces
    // in place. Sharing the target's folder keeps the rename within one file system.
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return systemFailure<bool>(temp);
    int error = 0;
    // The steps stop at the first failure, so errno belongs to it. The bytes must be on disk
    // before the rename makes them visible; fchmod widens the owner-only mode mkostemp gives.
    if (!writeFully(fd, bytes) || ::fsync(fd) != 0 || ::fchmod(fd, 0644) != 0) error = errno;
    // The descriptor is closed even after a failure, but an earlier error is the one reported.
    if (!closeChecked(fd) && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return Result<bool>::failure(ErrorKind::Io, failureText(path, error));
    }
    syncFolder(folder);
    return Result<bool>::success(true);
}

Result<bool> append(const fsys::path& path, std::span<const uint8_t> bytes) {
    if (int error = prepareParent(path); error != 0) {
        return Result<bool>::failure(ErrorKind::Io, failureText(path.parent_path(), error));
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return systemFailure<bool>(path);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Result<bool>::failure(ErrorKind::Io, path.string() + ": not a regular file");
    }
    if (!writeFully(fd, bytes)) {
        int error = errno;
        // st holds the length from before the write: if 30 of 50 bytes reached a 100-byte file, it
        // goes from 130 back to 100. The write's error was saved first, as this call may change
        // errno.
        if (::ftruncate(fd, st.st_size) != 0) log("fs", "could not cut back " + path.string());
        ::close(fd);
        return Result<bool>::failure(ErrorKind::Io, failureText(path, error));
    }
    if (!closeChecked(fd)) return systemFailure<bool>(path);
    return Result<bool>::success(true);
}

bool remove(const fsys::path& path) {
    std::error_code ec;
    fsys::remove(path, ec);
    return !ec;
}

bool makeFolders(const fsys::path& folder) {
    std::error_code ec;
    fsys::create_directories(folder, ec);
    return fsys::is_directory(folder, ec);
}

std::optional<uint64_t> freeSpace(const fsys::path& folder) {
    std::error_code ec;
    // Climbs to the nearest existing folder; has_relative_path is false at the root, which ends
    // the climb there.
    fsys::path probe = folder.empty() ? fsys::path(".") : folder;
    while (!fsys::exists(probe, ec) && probe.has_relative_path()) probe = probe.parent_path();
    struct statvfs vfs;
    if (::statvfs(probe.c_str(), &vfs) != 0) return std::nullopt;
    return static_cast<uint64_t>(vfs.f_bavail) * static_cast<uint64_t>(vfs.f_frsize);
}

Result<fsys::path> within(const fsys::path& root, std::string_view relative) {
    using Out = Result<fsys::path>;
    auto refuse = [&](const char* why) { return Out::failure(ErrorKind::Malformed, refused(relative, why)); };
    if (relative.empty()) return refuse("empty path");
    if (relative.find('\0') != std::string_view::npos) return refuse("NUL byte");
    if (relative.find('\\') != std::string_view::npos) return refuse("backslash");
    if (relative.front() == '/') return refuse("absolute path");

    // The segments still standing, as views into relative. "a/../b/./c" goes through [a], [], [b],
    // [b] to [b, c]; "a/../../b" is refused at the second "..", when nothing is left to remove.
    std::vector<std::string_view> kept;
    size_t start = 0;
    for (;;) {
        size_t slash = relative.find('/', start);
        std::string_view segment =
            relative.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (segment.empty()) return refuse("empty segment");
        if (segment == "..") {
            if (kept.empty()) return refuse("climbs out of its folder");
            kept.pop_back();
        } else if (segment != ".") {
            kept.push_back(segment);
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (kept.empty()) return refuse("names the folder itself");

    fsys::path out = root;
    for (std::string_view segment : kept) out /= fsys::path(std::string(segment));
    return Out::success(std::move(out));
}

bool resolvesWithin(const fsys::path& root, const fsys::path& path) {
    std::error_code ec;
    const fsys::path base = fsys::weakly_canonical(root, ec);
    if (ec) return false;
    // Only the parent is resolved, so a link at the file's own name is not followed. Folders that
    // do not exist yet are kept by name after the part that does.
    const fsys::path folder = fsys::weakly_canonical(path.parent_path(), ec);
    if (ec) return false;
    // Component by component, so "/store" does not contain "/storehouse".
    auto inside = folder.begin();
    for (auto part = base.begin(); part != base.end(); ++part, ++inside) {
        if (part->empty() && std::next(part) == base.end()) break;  // a trailing slash
        // Running out of folder parts first means the path lies above root: with base "/a/b", the
        // folder "/a" fails, while "/a/b" itself passes.
        if (inside == folder.end() || *inside != *part) return false;
    }
    return true;
}

}  // namespace rt::fs
