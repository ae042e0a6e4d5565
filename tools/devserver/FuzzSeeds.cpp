/*
 * Turns each distinct frame of a scenario into one flat byte string, headed by its id, type and
 * payload length.
 */
#include "devserver/FuzzSeeds.h"

#include <algorithm>
#include <set>

namespace devserver {
namespace {

// High byte first: 0x1234 goes out as 12 34. Bits above the low 16 are dropped, so seedOf() caps
// the length before writing it.
void putU16(std::vector<uint8_t>& out, size_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

std::vector<uint8_t> seedOf(const Scenario::Frame& frame) {
    const size_t n = std::min(frame.payload.size(), FuzzSeeds::MAX_PAYLOAD);
    std::vector<uint8_t> seed;
    seed.reserve(6 + n);
    putU16(seed, frame.id);
    putU16(seed, frame.type);
    putU16(seed, n);
    seed.insert(seed.end(), frame.payload.begin(), frame.payload.begin() + static_cast<long>(n));
    return seed;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds::of(const Scenario& scenario) {
    std::vector<std::vector<uint8_t>> seeds;
    std::set<std::vector<uint8_t>> seen;
    auto add = [&](const Scenario::Frame& frame) {
        std::vector<uint8_t> seed = seedOf(frame);
        // The set stores its own copy, so the seed is still whole when it moves into the list.
        if (seen.insert(seed).second) seeds.push_back(std::move(seed));
    };
    for (const auto& frame : scenario.onConnect) add(frame);
    for (const auto& rule : scenario.rules) {
        for (const auto& frame : rule.reply) add(frame);
    }
    return seeds;
}

bool FuzzSeeds::isTableReply(std::span<const uint8_t> payload) {
    // Exactly 17 bytes, a flag and a version with no table behind them, do not count.
    return payload.size() > 17 && payload[0] == 0;
}

}  // namespace devserver
