/*
 * Parses an inflated pack from its end backwards and writes its files below a folder. read() finds
 * the index through the trailing length, checks the entries and keeps offsets, lengths and target
 * paths, but not the bytes. unpack() therefore needs the same bytes again, and record() then notes
 * the members in the update record. The order is read, unpack, record.
 */
#include "boot/UpdatePack.h"

#include <cmath>
#include <set>
#include <string>
#include <system_error>

#include "runtime/codec/Amf3.h"
#include "runtime/io/FileSystem.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueObject.h"

namespace {

using Fail = rt::Result<UpdatePack>;

// A byte position or count as the index writes it: a whole number that is
// not negative.
bool wholeNumber(const rt::Value& v, uint64_t& out) {
    if (!v.isNumber()) return false;
    double d = v.toNumber();
    // The negated comparison also rejects NaN, for which d >= 0 is false. Infinity equals its own
    // floor and is stopped by the upper limit, 2^53, so the cast below gets a value that fits
    // uint64_t.
    if (!(d >= 0) || d != std::floor(d) || d > 9007199254740992.0) return false;
    out = static_cast<uint64_t>(d);
    return true;
}

// Why the file system would refuse the path, or empty when it fits.
std::string tooLong(const std::filesystem::path& file) {
    if (file.native().size() > UpdatePack::MAX_PATH) return "is too long a path";
    for (const auto& part : file) {
        if (part.native().size() > UpdatePack::MAX_NAME) return "has too long a name";
    }
    // The last name has the tighter limit of 247: a name of 250 passes the loop above as a folder
    // but is refused here as a file name.
    if (file.filename().native().size() > UpdatePack::MAX_FILE_NAME) return "has too long a file name";
    return {};
}

}  // namespace

rt::Result<UpdatePack> UpdatePack::read(std::span<const uint8_t> inflated,
                                        const std::filesystem::path& folder) {
    if (inflated.size() < 4)
        return Fail::failure(rt::ErrorKind::Truncated, "pack shorter than its index length");
    // With 1000 bytes that end in 00 00 01 00, tail is 996, the index length is 256 and bodiesEnd
    // is 740: the bodies fill 0 to 739 and the index 740 to 995.
    size_t tail = inflated.size() - 4;
    uint64_t indexLength = (uint64_t{inflated[tail]} << 24) | (uint64_t{inflated[tail + 1]} << 16) |
                           (uint64_t{inflated[tail + 2]} << 8) | uint64_t{inflated[tail + 3]};
    if (indexLength > tail) return Fail::failure(rt::ErrorKind::Truncated, "index length beyond the pack");
    uint64_t bodiesEnd = tail - indexLength;
    rt::ByteArray index(inflated.subspan(bodiesEnd, indexLength));
    auto decoded = rt::Amf3::read(index);
    if (!decoded) return Fail::failure(decoded.kind(), "index: " + decoded.error());
    const rt::ValueObject* entries = decoded.value().asObject();
    if (!entries) return Fail::failure(rt::ErrorKind::Malformed, "index is not an object");

    UpdatePack pack;
    for (const auto& [name, value] : entries->entries()) {
        // The name is reserved: it never becomes a member, and a value that is not a number leaves
        // version_ unset without refusing the pack.
        if (name == "version") {
            if (value.isNumber()) pack.version_ = value.toNumber();
            continue;
        }
        Member m;
        if (!value.isArray() || value.size() != 2 || !wholeNumber(value[0], m.offset) ||
            !wholeNumber(value[1], m.length)) {
            return Fail::failure(rt::ErrorKind::Malformed, "entry " + name + " is not [offset, length]");
        }
        // Testing the offset first keeps the subtraction from wrapping. With bodiesEnd 740 and
        // offset 700, length 40 fits and 41 is refused.
        if (m.offset > bodiesEnd || m.length > bodiesEnd - m.offset) {
            return Fail::failure(rt::ErrorKind::Malformed, "entry " + name + " lies outside the bodies");
        }
        auto file = rt::fs::within(folder, name);
        if (!file) return Fail::failure(rt::ErrorKind::Malformed, "entry " + name + " leaves the folder");
        if (std::string why = tooLong(file.value()); !why.empty())
            return Fail::failure(rt::ErrorKind::OverCap, "entry " + name + " " + why);
        m.path = name;
        m.file = std::move(file).value();
        pack.members_.push_back(std::move(m));
    }
    // A member whose file is the folder of another cannot be written with it.
    std::set<std::filesystem::path> files, folders;
    for (const Member& m : pack.members_) {
        files.insert(m.file);
        // Entries "a" and "a/b" put folder/a into folders, which is also the file of "a".
        // has_relative_path() ends the climb at the root should it never meet folder.
        for (auto up = m.file.parent_path(); up != folder && up.has_relative_path(); up = up.parent_path()) {
            folders.insert(up);
        }
    }
    for (const Member& m : pack.members_) {
        if (folders.count(m.file))
            return Fail::failure(rt::ErrorKind::Malformed,
                                 "entry " + m.path + " is also the folder of another entry");
    }
    pack.folder_ = folder;
    return rt::Result<UpdatePack>::success(std::move(pack));
}

// What would stop the member's write on this disk, found before any write.
rt::Result<bool> UpdatePack::checkOnDisk(const Member& m) const {
    using Out = rt::Result<bool>;
    // With an error_code these queries do not throw. A path that does not exist yet is no
    // obstacle, since the write makes missing folders.
    std::error_code ec;
    if (std::filesystem::is_directory(m.file, ec))
        return Out::failure(rt::ErrorKind::Io, m.path + " is a folder on disk");
    for (auto up = m.file.parent_path(); up != folder_ && up.has_relative_path(); up = up.parent_path()) {
        // status() follows links, so a link to a folder passes here; where it leads is judged by
        // resolvesWithin() below.
        const auto status = std::filesystem::status(up, ec);
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
            return Out::failure(rt::ErrorKind::Io, m.path + " needs a folder where a file is");
        }
    }
    if (!rt::fs::resolvesWithin(folder_, m.file))
        return Out::failure(rt::ErrorKind::Io, m.path + " leads out of the folder");
    return Out::success(true);
}

rt::Result<bool> UpdatePack::unpack(std::span<const uint8_t> inflated) const {
    for (const Member& m : members_) {
        if (m.offset + m.length > inflated.size())
            return rt::Result<bool>::failure("not the pack that was read");
        auto fits = checkOnDisk(m);
        if (!fits) return rt::Result<bool>::failure(fits.kind(), "cannot write " + fits.error());
    }
    for (const Member& m : members_) {
        if (m.offset + m.length > inflated.size())
            return rt::Result<bool>::failure("not the pack that was read");
        auto written = rt::fs::writeAtomic(m.file, inflated.subspan(m.offset, m.length));
        if (!written)
            return rt::Result<bool>::failure(written.kind(),
                                             "cannot write " + m.path + ": " + written.error());
    }
    return rt::Result<bool>::success(true);
}

// Does not look at whether unpack() succeeded, so call it only after that.
void UpdatePack::record(const rt::Value& updateInfo) const {
    for (const Member& m : members_) updateInfo.set(m.path, true);
    if (version_) updateInfo.set("version", *version_);
}
