#include "engine/util/GuidManager.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/SecureRandom.h"

namespace {

constexpr char DIGITS[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// Order ids travel to the payment service, so their digits come from the
// system's entropy source rather than the game's seeded generator.
char randomHex() {
    return DIGITS[rt::SecureRandom::nextInt(16)];
}

void appendRandomHex(std::string& out, int n) {
    for (int i = 0; i < n; ++i) out += randomHex();
}

uint64_t nowMs() {
    const double ms = std::floor(rt::Clock::wallMs());
    return ms > 0 ? static_cast<uint64_t>(ms) : 0;
}

std::string inBase(uint64_t v, unsigned base) {
    std::string out;
    do {
        out.insert(out.begin(), DIGITS[v % base]);
        v /= base;
    } while (v);
    return out;
}

}  // namespace

std::string GuidManager::createGUID() {
    std::string out;
    out.reserve(36);
    appendRandomHex(out, 8);
    for (int i = 0; i < 3; ++i) {
        out += '-';
        appendRandomHex(out, 4);
    }
    out += '-';
    std::string time = inBase(nowMs(), 16);
    if (time.size() < 8) time.insert(0, 8 - time.size(), '0');
    out += time.substr(time.size() - 8);
    appendRandomHex(out, 4);
    return out;
}

std::string GuidManager::createGUID20() {
    std::string out = inBase(nowMs(), 36);
    out += '-';
    for (int i = 0; i < 11; ++i) out += DIGITS[rt::SecureRandom::nextInt(36)];
    return out;
}

std::string GuidManager::getMyGuid() {
    const auto file = rt::Folders::documents() / "tovan" / "GUID";
    const auto size = rt::fs::size(file);
    if (size && *size > 0) {
        auto bytes = rt::fs::readAll(file);
        if (bytes) return std::string(bytes.value().begin(), bytes.value().end());
        rt::log("guid", "device identifier unreadable: " + bytes.error());
        return createGUID();
    }
    // Something that is not a file stands where the identifier goes: leave
    // it alone and make do with an identifier for this run.
    if (!size && rt::fs::exists(file)) {
        rt::log("guid", "device identifier path is not a file");
        return createGUID();
    }
    std::string guid = createGUID();
    auto written =
        rt::fs::writeAtomic(file, std::span(reinterpret_cast<const uint8_t*>(guid.data()), guid.size()));
    if (!written) rt::log("guid", "device identifier not written: " + written.error());
    return guid;
}
