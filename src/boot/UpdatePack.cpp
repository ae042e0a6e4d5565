#include "boot/UpdatePack.h"

#include <cmath>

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
    if (!(d >= 0) || d != std::floor(d) || d > 9007199254740992.0) return false;
    out = static_cast<uint64_t>(d);
    return true;
}

}  // namespace

rt::Result<UpdatePack> UpdatePack::read(std::span<const uint8_t> inflated,
                                        const std::filesystem::path& folder) {
    if (inflated.size() < 4) return Fail::failure("pack shorter than its index length");
    size_t tail = inflated.size() - 4;
    uint64_t indexLength = (uint64_t{inflated[tail]} << 24) | (uint64_t{inflated[tail + 1]} << 16) |
                           (uint64_t{inflated[tail + 2]} << 8) | uint64_t{inflated[tail + 3]};
    if (indexLength > tail) return Fail::failure("index length beyond the pack");
    uint64_t bodiesEnd = tail - indexLength;
    rt::ByteArray index(inflated.subspan(bodiesEnd, indexLength));
    auto decoded = rt::Amf3::read(index);
    if (!decoded) return Fail::failure("index: " + decoded.error());
    const rt::ValueObject* entries = decoded.value().asObject();
    if (!entries) return Fail::failure("index is not an object");

    UpdatePack pack;
    for (const auto& [name, value] : entries->entries()) {
        if (name == "version") {
            if (value.isNumber()) pack.version_ = value.toNumber();
            continue;
        }
        Member m;
        if (!value.isArray() || value.size() != 2 || !wholeNumber(value[0], m.offset) ||
            !wholeNumber(value[1], m.length)) {
            return Fail::failure("entry " + name + " is not [offset, length]");
        }
        if (m.offset > bodiesEnd || m.length > bodiesEnd - m.offset) {
            return Fail::failure("entry " + name + " lies outside the bodies");
        }
        auto file = rt::fs::within(folder, name);
        if (!file) return Fail::failure("entry " + name + " leaves the folder");
        m.path = name;
        m.file = std::move(file).value();
        pack.members_.push_back(std::move(m));
    }
    return rt::Result<UpdatePack>::success(std::move(pack));
}

rt::Result<bool> UpdatePack::unpack(std::span<const uint8_t> inflated) const {
    for (const Member& m : members_) {
        if (m.offset + m.length > inflated.size())
            return rt::Result<bool>::failure("not the pack that was read");
        auto written = rt::fs::writeAtomic(m.file, inflated.subspan(m.offset, m.length));
        if (!written) return rt::Result<bool>::failure("cannot write " + m.path + ": " + written.error());
    }
    return rt::Result<bool>::success(true);
}

void UpdatePack::record(const rt::Value& updateInfo) const {
    for (const Member& m : members_) updateInfo.set(m.path, true);
    if (version_) updateInfo.set("version", *version_);
}
