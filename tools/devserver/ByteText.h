#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// Bytes written as text in scenario files: base64 (standard alphabet, padding
// optional, no line breaks) and hexadecimal (pairs, spaces allowed between).
class ByteText {
public:
    static std::optional<std::vector<uint8_t>> fromBase64(std::string_view text);
    static std::optional<std::vector<uint8_t>> fromHex(std::string_view text);
    static std::string toBase64(std::span<const uint8_t> bytes);
    static std::string toHex(std::span<const uint8_t> bytes);
    // Bytes for a log line of about most characters: their text when they
    // are text (the JSON of most requests), their first bytes in hexadecimal
    // otherwise; " ..." marks a cut.
    static std::string printable(std::span<const uint8_t> bytes, size_t most);
};

}  // namespace devserver
