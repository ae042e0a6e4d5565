// Any bytes as the install's settings.json: the file is read, and every
// class that takes a setting from it asks for its keys without a crash and
// gets a value or nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

#include "FuzzFolder.h"
#include "FuzzSetUp.h"
#include "engine/system/Settings.h"
#include "runtime/io/FileSystem.h"

namespace {

// The sections and keys the client reads.
constexpr const char* KEYS[][2] = {
    {"Config", "SERVER_IP"},         {"AndroidConfig", "listServer"},   {"AndroidConfig", "listServerPorts"},
    {"TovanKimbo", "appId"},         {"TovanKimbo", "appKey"},          {"PlatformKimbo", "webHost"},
    {"LocalChannelSdk", "userId"},   {"LocalChannelSdk", "payMessage"}, {"DataStatistics", "appId"},
    {"AnalyticsRecorder", "record"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::filesystem::path file = fuzz::tempFolder() / "settings.json";
    if (!rt::fs::writeAtomic(file, std::span<const uint8_t>(data, size)).ok()) __builtin_trap();
    Settings::setFile(file);
    Settings::load();
    for (const auto& key : KEYS) {
        const rt::Value& value = Settings::get(key[0], key[1]);
        (void)value.type();
    }
    return 0;
}
