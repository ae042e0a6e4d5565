/*
 * Collects received bytes in one buffer and cuts length-prefixed messages off its front. append()
 * adds at the end and next() moves read_ past each whole message, so a caller repeats next() until
 * it returns false. The first message is taken as the handshake whatever its content; the length
 * decides the kind of the later ones.
 */
#include "devserver/ClientFrameReader.h"

namespace devserver {

void ClientFrameReader::append(std::span<const uint8_t> bytes) {
    // Drop what was consumed before growing, so a long connection keeps only
    // its unread tail.
    if (read_ > 0) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(read_));
        read_ = 0;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

bool ClientFrameReader::next(Message& out) {
    if (malformed()) {
        out = Message{Kind::Malformed, 0, 0, {}, error_};
        return true;
    }
    size_t available = buffer_.size() - read_;
    if (available < 4) return false;
    const uint8_t* p = buffer_.data() + read_;
    uint32_t length = uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
    // Checked before waiting for the body, so an oversized length is refused without buffering up
    // to it.
    if (length > MAX_LENGTH) {
        error_ = "length " + std::to_string(length) + " is above the limit";
    } else if (handshakeSeen_ && length < 4 && length != 2) {
        error_ = "length " + std::to_string(length) + " is neither a heartbeat nor a request";
    }
    // Recurses once at most: error_ is now set, so the inner call returns at the top.
    if (malformed()) return next(out);
    // read_ has not moved, so the next call reads the same length again with more bytes behind it.
    if (available - 4 < length) return false;
    std::span<const uint8_t> body(p + 4, length);
    read_ += 4 + length;
    if (!handshakeSeen_) {
        handshakeSeen_ = true;
        out = Message{Kind::Handshake, 0, 0, body, {}};
    } else if (length == 2) {
        out = Message{Kind::Heartbeat, 0, static_cast<uint16_t>(body[0] << 8 | body[1]), {}, {}};
    } else {
        out = Message{Kind::Request,
                      static_cast<uint16_t>(body[0] << 8 | body[1]),
                      static_cast<uint16_t>(body[2] << 8 | body[3]),
                      body.subspan(4),
                      {}};
    }
    return true;
}

}  // namespace devserver
