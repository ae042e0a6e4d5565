// fuzz-seeds: writes the frames of a scenario as seeds of the client's
// registry fuzz targets: every frame into the message folder, the static
// tables' replies also into the table folder. scripts/fuzz-seeds runs it on
// the demo world.
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "devserver/FuzzSeeds.h"
#include "devserver/Scenario.h"
#include "runtime/io/FileSystem.h"

namespace {

// A name that stays the same for the same bytes, so a rerun rewrites in place.
std::string nameOf(const std::vector<uint8_t>& seed) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : seed) h = (h ^ b) * 1099511628211ull;
    char text[24];
    std::snprintf(text, sizeof text, "%02x%02x-%016llx", seed[0], seed[1],
                  static_cast<unsigned long long>(h));
    return text;
}

bool write(const std::filesystem::path& folder, const std::vector<uint8_t>& seed) {
    auto written = rt::fs::writeAtomic(folder / nameOf(seed), seed);
    if (!written) std::fprintf(stderr, "fuzz-seeds: %s\n", written.error().c_str());
    return static_cast<bool>(written);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: fuzz-seeds SCENARIO MESSAGE_FOLDER TABLE_FOLDER\n", stderr);
        return 2;
    }
    auto scenario = devserver::Scenario::load(argv[1]);
    if (!scenario) {
        std::fprintf(stderr, "fuzz-seeds: %s\n", scenario.error().c_str());
        return 1;
    }
    const std::filesystem::path messages = argv[2], tables = argv[3];
    size_t tableCount = 0;
    const auto seeds = devserver::FuzzSeeds::of(scenario.value());
    for (const auto& seed : seeds) {
        if (!write(messages, seed)) return 1;
        if (!devserver::FuzzSeeds::isTableReply(std::span(seed).subspan(6))) continue;
        if (!write(tables, seed)) return 1;
        ++tableCount;
    }
    std::printf("%zu message seeds, %zu table seeds\n", seeds.size(), tableCount);
    return 0;
}
