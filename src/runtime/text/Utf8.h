#pragma once

#include <string>
#include <string_view>

namespace rt {

// UTF-8 to code points and back. Text fields count characters as code points
// (caret, selection and maxChars); Pango wants UTF-8. Bytes that are not
// valid UTF-8 (stray continuation bytes, overlong forms, surrogates, values
// past U+10FFFF, cut sequences) decode as U+FFFD, one per bad byte, so text
// from outside always decodes and never reads past its end.
class Utf8 {
public:
    static std::u32string decode(std::string_view text);
    static std::string encode(std::u32string_view text);
    static void append(std::string& out, char32_t c);
    // A scalar value that can be encoded (no surrogates, at most U+10FFFF).
    static bool isScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }
};

}  // namespace rt
