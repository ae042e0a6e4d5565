// A scenario file's text, as a developer may write it wrong: whatever it
// says, reading it either fails or gives rules that match requests and
// routes that answer paths. Its relative names resolve in a folder of one
// body file and one scenario to include.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "devserver/Scenario.h"

namespace {

// The folder of the scenario's relative names, filled once.
const std::filesystem::path& folder() {
    static const bool ready = [] {
        const std::filesystem::path& dir = fuzz::tempFolder();
        std::ofstream(dir / "body.bin", std::ios::binary) << "\x01\x02\x03";
        std::ofstream(dir / "more.json")
            << R"({"rules":[{"id":1003,"type":2,"reply":[{"id":1003,"type":2}]}]})";
        std::filesystem::create_directory(dir / "www");
        return true;
    }();
    (void)ready;
    return fuzz::tempFolder();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto scenario = devserver::Scenario::parse(text, folder());
    if (!scenario.ok()) return 0;
    const devserver::Scenario& s = scenario.value();
    devserver::Scenario::Armed armed(s.rules.size(), false);
    for (const auto& rule : s.rules) {
        const uint8_t payload[] = {0x01, 0x02};
        (void)s.match(rule.id, rule.type.value_or(0), payload);
        (void)s.match(rule.id, rule.type.value_or(0), payload, &armed);
    }
    for (const auto& route : s.routes)
        if (s.route(route.path) == nullptr) __builtin_trap();
    return 0;
}
