#include "engine/file/QvFile.h"

#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "runtime/codec/Amf3Reader.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Log.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueGraph.h"
#include "runtime/value/ValueObject.h"

namespace {

constexpr uint64_t INDEX_LENGTH_SIZE = 4;
// Offsets and lengths are numbers of the runtime, exact up to 2^53.
constexpr double MAX_WHOLE = 9007199254740992.0;

bool wholeNumber(const rt::Value& v, uint64_t& out) {
    if (!v.isNumber()) return false;
    double d = v.toNumber();
    if (!(d >= 0 && d <= MAX_WHOLE) || d != std::floor(d)) return false;
    out = static_cast<uint64_t>(d);
    return true;
}

// A member name for a log line: names come from the file and can be long.
std::string quoted(const std::string& name) {
    constexpr size_t SHOWN = 80;
    return "\"" + (name.size() > SHOWN ? name.substr(0, SHOWN) + "..." : name) + "\"";
}

// Empty when every entry is usable; otherwise why the index is refused.
std::string collect(const rt::Value& value, uint64_t bodiesEnd, QvFile::Index& index) {
    if (value.isNullish()) return "no index";
    const rt::ValueObject* object = value.asObject();
    if (!object) return "index is not an object";
    index.reserve(object->size());
    for (const auto& [name, entry] : object->entries()) {
        uint64_t offset = 0;
        uint64_t length = 0;
        if (!entry.isArray() || entry.size() != 2 || !wholeNumber(entry[0], offset) ||
            !wholeNumber(entry[1], length)) {
            return "entry " + quoted(name) + " is not [offset, length]";
        }
        if (offset > bodiesEnd || length > bodiesEnd - offset) {
            return "entry " + quoted(name) + " lies outside the bodies";
        }
        // Names are what callers pass to load; one that a file path could not
        // be made of is no packer's work.
        if (!rt::fs::within("/", name)) return "entry " + quoted(name) + " is not a relative path";
        index.insert_or_assign(name, QvFile::Member{offset, length});
    }
    return {};
}

}  // namespace

bool QvFile::init(const std::filesystem::path& location) {
    url_ = location;
    urlObj_.clear();
    readStream_.close();
    if (!rt::fs::exists(location)) return false;

    auto index = openIndex();
    if (!index) {
        readStream_.close();
        bool removed = rt::fs::remove(location);
        rt::log("qvf", location.string() + ": " + index.error() + (removed ? "; deleted" : "; not deleted"));
        return false;
    }
    urlObj_ = std::move(index).value();
    return true;
}

rt::Result<QvFile::Index> QvFile::openIndex() {
    using Out = rt::Result<Index>;
    if (!readStream_.open(url_)) return Out::failure("cannot be opened");
    const uint64_t size = readStream_.size();
    if (size < INDEX_LENGTH_SIZE) return Out::failure("shorter than its index length");

    uint8_t tail[INDEX_LENGTH_SIZE];
    if (!readStream_.readInto(size - INDEX_LENGTH_SIZE, tail)) return Out::failure("index length unreadable");
    const uint64_t n =
        (uint64_t{tail[0]} << 24) | (uint64_t{tail[1]} << 16) | (uint64_t{tail[2]} << 8) | tail[3];
    if (n > size - INDEX_LENGTH_SIZE) {
        return Out::failure("index length " + std::to_string(n) + " beyond the file");
    }
    const uint64_t bodiesEnd = size - INDEX_LENGTH_SIZE - n;
    auto bytes = readStream_.readAt(bodiesEnd, n);
    if (!bytes) return Out::failure(bytes);
    return parseIndex(bytes.value(), bodiesEnd);
}

rt::Result<QvFile::Index> QvFile::parseIndex(std::span<const uint8_t> amf3, uint64_t bodiesEnd) {
    using Out = rt::Result<Index>;
    auto value = rt::Amf3Reader(amf3).read();
    if (!value) return Out::failure(value.kind(), "malformed index: " + value.error());
    Index index;
    std::string refused = collect(value.value(), bodiesEnd, index);
    if (!refused.empty()) {
        rt::ValueGraph::breakCycles(value.value());
        return Out::failure(refused);
    }
    return Out::success(std::move(index));
}

std::shared_ptr<rt::ByteArray> QvFile::load(std::string_view path) {
    auto found = urlObj_.find(path);
    if (found == urlObj_.end()) return nullptr;
    auto bytes = readStream_.readAt(found->second.offset, found->second.length);
    if (!bytes) {
        // The archive was whole when opened; the medium went away or the file
        // was cut since. The member is answered as missing.
        rt::log("qvf", bytes.error());
        return nullptr;
    }
    return std::make_shared<rt::ByteArray>(std::move(bytes).value());
}
