// Any bytes as an update pack, either as downloaded (a raw DEFLATE stream,
// when the first byte is odd) or already inflated: the reader must refuse
// the pack whole or accept only members that lie inside the bodies and whose
// files lie below the storage folder. Nothing is written: the invariants of
// what would be written are checked instead, since flushing files to disk
// would dominate the run.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "boot/UpdatePack.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"
#include "runtime/zip/Deflate.h"

namespace {

const std::filesystem::path FOLDER = "/nonexistent/tovan-storage";

bool below(const std::filesystem::path& file) {
    std::string f = file.string();
    std::string root = FOLDER.string() + "/";
    return f.size() > root.size() && f.compare(0, root.size(), root) == 0 &&
           f.find("/../") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        rt::setLogSink([](std::string_view, std::string_view) {});
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    std::span<const uint8_t> input(data + 1, size - 1);
    std::vector<uint8_t> inflated;
    if (data[0] & 1) {
        auto result = rt::Deflate::inflate(input, size_t{4} << 20);
        if (!result) return 0;
        inflated = std::move(result).value();
        input = inflated;
    }
    auto pack = UpdatePack::read(input, FOLDER);
    if (!pack) return 0;
    if (input.size() < 4) __builtin_trap();
    uint64_t n = (uint64_t{input[input.size() - 4]} << 24) | (uint64_t{input[input.size() - 3]} << 16) |
                 (uint64_t{input[input.size() - 2]} << 8) | input[input.size() - 1];
    uint64_t bodiesEnd = input.size() - 4 - n;
    for (const auto& m : pack.value().members()) {
        if (m.offset > bodiesEnd || m.length > bodiesEnd - m.offset) __builtin_trap();
        if (!below(m.file) || m.path.empty() || m.path == "version") __builtin_trap();
    }
    rt::Value record = rt::Value::object({{"version", 1}});
    pack.value().record(record);
    if (record.size() > pack.value().members().size() + 1) __builtin_trap();
    return 0;
}
