#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/file/IPriorityLoad.h"
#include "runtime/io/FileStream.h"
#include "runtime/value/Result.h"

// One ".qvf" asset archive, read in place. The file holds the member bodies
// (whole, uncompressed, in any order), then an AMF3 object mapping each
// member's relative path to [offset, length], then that index's length N as a
// big-endian u32 in the last four bytes.
//
// init reads and checks the whole index once and keeps the stream open for
// the rest of the run; load is one hash lookup and one positioned read, and
// nothing is cached. An archive that cannot be trusted as a whole (cut short,
// a malformed index, an entry outside the bodies, a name that no load could
// ask for) is refused and its file deleted: the start-up then joins the parts
// again instead of running with members silently missing.
//
// LoadManager owns the archives it registers and never closes them.
class QvFile : public IPriorityLoad {
public:
    struct Member {
        uint64_t offset = 0;
        uint64_t length = 0;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, Member, Hash, std::equal_to<>>;

    bool init(const std::filesystem::path& location) override;
    std::shared_ptr<rt::ByteArray> load(std::string_view path) override;
    std::string getUrl() const override { return url_.string(); }

    const Index& urlObj() const { return urlObj_; }

    // Decodes and checks the AMF3 index of an archive whose bodies end at
    // bodiesEnd (file size - 4 - N): an object of [offset, length] pairs of
    // whole numbers, each inside the bodies, under names that within() accepts.
    static rt::Result<Index> parseIndex(std::span<const uint8_t> amf3, uint64_t bodiesEnd);

private:
    rt::Result<Index> openIndex();

    std::filesystem::path url_;
    rt::FileStream readStream_;
    Index urlObj_;
};
