// A set of numbered LZMA parts, as a damaged install may hold them, joined
// back into the archive: the join always ends, with 0 and an archive no
// larger than announced, or with FAILED and no half-made archive left.
//
// Input: the first byte gives the number of parts (1 to 4); the rest is cut
// into that many part files of near-equal length.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "FuzzFolder.h"
#include "FuzzSetUp.h"
#include "engine/load/DeLzma.h"
#include "runtime/io/FileSystem.h"
#include "runtime/loop/RunLoop.h"

namespace {

namespace fsys = std::filesystem;

// Smaller than an install's archive so that a run stays fast.
constexpr uint64_t ANNOUNCED = 256u << 10;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::freshRun();
    const fsys::path& dir = fuzz::tempFolder();
    std::error_code ec;
    fsys::remove_all(dir / "one", ec);
    fsys::remove_all(dir / "lzma", ec);
    rt::fs::makeFolders(dir / "one");
    rt::fs::makeFolders(dir / "lzma");

    const size_t count = 1 + data[0] % 4;
    const std::span<const uint8_t> rest(data + 1, size - 1);
    const size_t each = (rest.size() + count - 1) / count;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = std::min(rest.size(), i * each);
        const auto part = rest.subspan(at, std::min(each, rest.size() - at));
        const fsys::path file = dir / "lzma" / ("asset" + std::to_string(i + 1) + ".7z");
        if (!rt::fs::writeAtomic(file, part).ok()) __builtin_trap();
    }

    std::optional<int> last;
    {
        DeLzma joiner([](const fsys::path&) -> std::optional<uint64_t> { return ANNOUNCED; });
        if (!joiner.start("asset.qvf", dir / "one", dir / "one", dir / "lzma", "asset", ".7z", ANNOUNCED,
                          [&last](int i) {
                              if (i == 0 || i == DeLzma::FAILED) last = i;
                          }))
            __builtin_trap();
        for (int frame = 0; frame < 16 && !last; ++frame) rt::RunLoop::instance().runFrames(1);
        if (!last) __builtin_trap();
    }
    const fsys::path archive = dir / "one" / "asset.qvf";
    if (*last == DeLzma::FAILED && rt::fs::exists(archive)) __builtin_trap();
    if (*last == 0 && rt::fs::size(archive).value_or(ANNOUNCED + 1) > ANNOUNCED) __builtin_trap();
    return 0;
}
