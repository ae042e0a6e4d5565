/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of whatever is not valid.
 * Decoding calls next() repeatedly, which moves the shared index forward by at least one byte each
 * time, so the loop ends on any input. Encoding goes through append(), which picks the sequence
 * length from the size of the value.
 */
#include "runtime/text/Utf8.h"

#include <cstdint>

namespace rt {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// One sequence at `i`; advances `i` past it (or past one bad byte).
char32_t next(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // extra counts the continuation bytes, c collects the payload bits, and least is the smallest
    // value that needs this length. For E2 82 AC, c starts at 2 and ends at 0x20AC.
    size_t extra;
    char32_t c;
    char32_t least;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, least = 0x10000;
    } else {
        ++i;
        return REPLACEMENT;
    }
    for (size_t k = 1; k <= extra; ++k) {
        // The bounds test must come first, as it keeps byte() inside the text when a sequence is
        // cut short.
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return REPLACEMENT;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // C0 80 gives 0, below its least of 0x80, so it is refused as overlong; the 80 is then decoded
    // by itself and gives a second U+FFFD.
    if (c < least || !Utf8::isScalar(c)) {
        ++i;
        return REPLACEMENT;
    }
    i += extra + 1;
    return c;
}

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(next(text, i));
    return out;
}

std::string Utf8::encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) append(out, c);
    return out;
}

void Utf8::append(std::string& out, char32_t c) {
    // A surrogate or too large value is written as the three bytes EF BF BD, so the output stays
    // valid UTF-8.
    if (!isScalar(c)) c = REPLACEMENT;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace rt
