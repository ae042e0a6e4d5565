/*
 * Converts between bytes and their base64 or hexadecimal text, and shortens payloads for the log.
 * Both decoders are strict: one character outside the format makes the whole result nullopt, with
 * no partial bytes returned. Empty text is valid and decodes to no bytes. printable() falls back
 * on toHex() when the bytes do not look like text.
 */
#include "devserver/ByteText.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of ALPHABET's index. '=' gives -1 too, so padding anywhere but at the end is
// refused.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::vector<uint8_t>> ByteText::fromBase64(std::string_view text) {
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    // One digit over a group of four holds 6 bits, too few for a byte; two or three left over make
    // one or two bytes.
    if (text.size() % 4 == 1) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        int digit = base64Digit(c);
        if (digit < 0) return std::nullopt;
        // Bits already written out stay above the low count bits and are dropped by the cast to a
        // byte. "TWE" gives 'M' after 12 bits with 4 kept, then 'a' after 6 more with 2 left over,
        // which are ignored.
        bits = (bits << 6) | static_cast<uint32_t>(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<uint8_t>(bits >> count));
        }
    }
    return out;
}

std::optional<std::vector<uint8_t>> ByteText::fromHex(std::string_view text) {
    std::vector<uint8_t> out;
    // The first digit of a pair waits here; -1 means the next digit starts a new byte. So "41 42"
    // is two bytes, while "4 1" is refused.
    int high = -1;
    for (char c : text) {
        if (c == ' ') {
            if (high >= 0) return std::nullopt;
            continue;
        }
        int digit = hexDigit(c);
        if (digit < 0) return std::nullopt;
        if (high < 0) {
            high = digit;
        } else {
            out.push_back(static_cast<uint8_t>(high << 4 | digit));
            high = -1;
        }
    }
    if (high >= 0) return std::nullopt;
    return out;
}

std::string ByteText::toBase64(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size, because size - 2 would wrap around for fewer than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) out += ALPHABET[(v >> shift) & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The absent bytes count as zero bits. A lone 0x4d gives the digits 19 and 16, so "TQ==".
        uint32_t v = uint32_t{bytes[i]} << 16 | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += rest == 2 ? ALPHABET[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string ByteText::toHex(std::span<const uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out += DIGITS[b >> 4];
        out += DIGITS[b & 15];
    }
    return out;
}

std::string ByteText::printable(std::span<const uint8_t> bytes, size_t most) {
    // Control characters, line breaks and tabs included, make it hexadecimal. Bytes from 0x80 up
    // pass as text without a check that they form valid UTF-8.
    const bool text =
        std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b >= 0x20 && b != 0x7f; });
    if (!text) {
        const size_t shown = std::min(bytes.size(), most / 3);
        return "hex " + toHex(bytes.first(shown)) + (shown < bytes.size() ? " ..." : "");
    }
    // bytes[cut] is the first byte left out. If a three-byte character fills 118 to 120 and most
    // is 120, the cut moves back to 118 and drops it whole.
    size_t cut = std::min(bytes.size(), most);
    // Not inside a character.
    while (cut < bytes.size() && cut > 0 && (bytes[cut] & 0xc0) == 0x80) --cut;
    return std::string(bytes.begin(), bytes.begin() + cut) + (cut < bytes.size() ? " ..." : "");
}

}  // namespace devserver
