#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/codec/Json.h"
#include "runtime/value/Value.h"

namespace devserver {

// What the server received on one TCP connection, in order, for tests to
// assert on: the handshake, the request frames, the heartbeats and every byte.
struct ConnectionLog {
    struct Frame {
        uint16_t id = 0;
        uint16_t type = 0;
        std::vector<uint8_t> payload;

        std::string text() const { return std::string(payload.begin(), payload.end()); }
        // The payload parsed as JSON; undefined when it is not JSON.
        rt::Value json() const {
            if (payload.empty()) return rt::Value();
            auto parsed = rt::Json::parse(std::span<const uint8_t>(payload));
            return parsed ? parsed.value() : rt::Value();
        }
    };

    bool handshakeReceived = false;
    rt::Value handshake;
    std::vector<Frame> frames;
    // The requests no rule answered, in order (also among frames).
    std::vector<Frame> unanswered;
    int heartbeats = 0;
    std::vector<uint8_t> bytes;
    bool open = true;
    // Why the connection ended: "client closed", "server closed", or what was
    // malformed.
    std::string closeReason;
};

}  // namespace devserver
