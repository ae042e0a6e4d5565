#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/loop/Listener.h"
#include "runtime/value/Result.h"

namespace rt::fs {

using Bytes = std::vector<uint8_t>;
using ReadListener = Listener<const Result<Bytes>&>;

// File access for the runtime's three folders (see Folders). Every call is
// synchronous except readAsync; failures come back as results with the
// system's reason, never as exceptions.
//
// A path that comes from outside (a pack index, a server id, a table field)
// becomes a file path only through within():
//
//     auto file = rt::fs::within(rt::Folders::storage(), nameFromPack);
//     if (!file) return;  // refused and logged
//     rt::fs::writeAtomic(file.value(), bytes);

bool exists(const std::filesystem::path& path);
// Byte length of a regular file; none when it is missing or not a file.
std::optional<uint64_t> size(const std::filesystem::path& path);

// The whole content of a regular file. FIFOs and devices are refused rather
// than read, so a stray special file cannot block the loop.
Result<Bytes> readAll(const std::filesystem::path& path);
// Reads the file on a later turn of the loop and hands the result to done
// (skipped if done's object is gone by then).
void readAsync(const std::filesystem::path& path, ReadListener done);

// Writes or replaces a file so that a reader, or the file after a crash, holds
// either the old bytes or all of the new ones: a temporary file in the same
// folder is written, flushed to disk and renamed over the target, and the
// folder is flushed too. Missing parent folders are created.
Result<bool> writeAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes);
// Adds bytes at the end of a file, creating it (and missing parent folders).
// A write that fails half-way is cut back, so the file never ends in a torn
// append.
Result<bool> append(const std::filesystem::path& path, std::span<const uint8_t> bytes);
// Deletes a file or an empty folder; true when nothing is left at the path,
// including when nothing was there.
bool remove(const std::filesystem::path& path);
// Creates a folder and its missing parents; true when the folder exists after.
bool makeFolders(const std::filesystem::path& folder);
// Bytes an unprivileged writer may still use on the file system of the folder,
// or of its nearest existing parent when it does not exist yet.
std::optional<uint64_t> freeSpace(const std::filesystem::path& folder);

// The one way a relative path from outside becomes a file path below root.
// Refused (and logged under "fs"): empty paths, NUL bytes, backslashes,
// absolute paths, empty segments ("a//b", "a/"), any ".." that climbs above
// root at any point, and paths that resolve to root itself. "." segments stay
// in place and are dropped; ".." inside the root is resolved ("a/../b" is b).
// The check is lexical: folders below root are the client's own, so links in
// them are not followed here.
Result<std::filesystem::path> within(const std::filesystem::path& root, std::string_view relative);

// Whether a file written at path (below root, as within() gives it) lands
// inside root on disk: its folders that exist are resolved through their
// links, and what they resolve to must lie in root resolved. A folder link
// inside root that leads elsewhere fails; a file at path that is itself a
// link does not matter to writeAtomic, which replaces it.
bool resolvesWithin(const std::filesystem::path& root, const std::filesystem::path& path);

}  // namespace rt::fs
