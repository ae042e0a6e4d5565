#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "devserver/Scenario.h"

namespace devserver {

// The frames a scenario sends, as seeds for the client's registry fuzz
// targets, which read a conversation of messages [u16 id][u16 type][u16 n]
// [n bytes of payload]. Each seed is one frame's message: the payload as the
// codec receives it (before the link's compression), cut to the 65535 bytes
// a length can say.
struct FuzzSeeds {
    static constexpr size_t MAX_PAYLOAD = 0xFFFF;

    // One seed per distinct frame, the onConnect frames first and then every
    // rule's reply, in the scenario's order.
    static std::vector<std::vector<uint8_t>> of(const Scenario& scenario);

    // A static table's reply: the flag 0, the 16 bytes of its version, then
    // the table.
    static bool isTableReply(std::span<const uint8_t> payload);
};

}  // namespace devserver
