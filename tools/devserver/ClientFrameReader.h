#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// Cuts what a client sends into its messages: first the handshake (a 4-byte
// big-endian length and that many bytes of JSON text), then request frames
// (length = payload + 4, message id u16, type u16, payload) and heartbeats
// (length 2 and the u16 value 1).
//
// Bytes arrive in any pieces; next() yields each message once it is whole. A
// length below 4 other than a heartbeat's 2, or above MAX_LENGTH, makes the
// stream malformed for good: the server closes such a connection. The body
// views stay valid until the next append().
class ClientFrameReader {
public:
    static constexpr uint32_t MAX_LENGTH = 16u << 20;

    enum class Kind { Handshake, Heartbeat, Request, Malformed };
    struct Message {
        Kind kind = Kind::Malformed;
        uint16_t id = 0;                // Request
        uint16_t type = 0;              // Request; the u16 value of a Heartbeat
        std::span<const uint8_t> body;  // JSON text of a Handshake, payload of a Request
        std::string error;              // Malformed
    };

    void append(std::span<const uint8_t> bytes);
    // False when no whole message is waiting. Once malformed, every call
    // yields the same Malformed message.
    bool next(Message& out);
    bool malformed() const { return !error_.empty(); }

private:
    std::vector<uint8_t> buffer_;
    size_t read_ = 0;
    bool handshakeSeen_ = false;
    std::string error_;
};

}  // namespace devserver
