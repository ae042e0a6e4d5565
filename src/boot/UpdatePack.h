#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

// One inflated update pack: the new files' bytes, then an AMF3 object that
// maps each file's relative path to [offset, length] (plus "version", the
// pack's update version), then that index's length as a big-endian u32 in
// the last four bytes. Each path is at the same time the path the game asks
// the loader for and the file's place below the storage folder.
//
// A pack is taken whole or not at all: read() refuses it when the index is
// malformed, when a member lies outside the bodies or is not a pair of whole
// numbers, when any path would leave the folder or is too long for the file
// system, or when one member's path is another's folder. unpack() then checks
// every member against the disk before it writes the first (a file where a
// member needs a folder, a folder where it needs a file, a folder link that
// leads out of the folder), so a bad pack leaves nothing behind; only a write
// that fails on its own (a full disk) can stop it half-way. A refusal of
// read() is Truncated or Malformed for the pack's bytes and OverCap for a path
// too long; one of unpack() is Io, for what the disk holds or refused.
//
//     auto pack = UpdatePack::read(inflated, rt::Folders::storage());
//     if (!pack || !pack.value().unpack(inflated)) return stop();
//     pack.value().record(updateInfo);
class UpdatePack {
public:
    struct Member {
        std::string path;
        std::filesystem::path file;
        uint64_t offset = 0;
        uint64_t length = 0;
    };

    // Packs are held in memory whole; an inflated pack may not grow past this.
    static constexpr size_t MAX_INFLATED = size_t{256} << 20;

    static rt::Result<UpdatePack> read(std::span<const uint8_t> inflated,
                                       const std::filesystem::path& folder);

    // Writes every member in index order out of the bytes given to read, each
    // file replaced atomically with its missing folders made, once every
    // member has passed the disk checks; stops at the first write that fails.
    rt::Result<bool> unpack(std::span<const uint8_t> inflated) const;
    // Marks every member's path true in the update record and, when the pack
    // names its version, sets the record's "version" to it.
    void record(const rt::Value& updateInfo) const;

    const std::vector<Member>& members() const { return members_; }
    const std::optional<double>& version() const { return version_; }

    // The longest name of one folder or file; a member's file name also
    // leaves room for the temporary name it is written under first.
    static constexpr size_t MAX_NAME = 255;
    static constexpr size_t MAX_FILE_NAME = MAX_NAME - 8;
    static constexpr size_t MAX_PATH = 4000;

private:
    rt::Result<bool> checkOnDisk(const Member& m) const;

    std::filesystem::path folder_;
    std::vector<Member> members_;
    std::optional<double> version_;
};
