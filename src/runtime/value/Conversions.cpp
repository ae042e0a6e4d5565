#include "runtime/value/Conversions.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace rt {

namespace {

// ECMAScript white space and line terminators, as UTF-8 sequences. The ASCII
// ones are tested first because they are nearly all that ever occurs.
size_t whitespaceLength(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return 1;
    static constexpr std::string_view wide[] = {
        "\xC2\xA0",     "\xEF\xBB\xBF", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
        "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
        "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
        "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
    for (std::string_view w : wide) {
        if (s.substr(i, w.size()) == w) return w.size();
    }
    return 0;
}

std::string_view trim(std::string_view s) {
    size_t begin = 0;
    while (begin < s.size()) {
        size_t n = whitespaceLength(s, begin);
        if (n == 0) break;
        begin += n;
    }
    size_t end = s.size();
    while (end > begin) {
        // Scan back to the start of the last code point, then test it.
        size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
        size_t n = whitespaceLength(s, start);
        if (n == 0 || start + n != end) break;
        end = start;
    }
    return s.substr(begin, end - begin);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when s is a StrDecimalLiteral without its sign: digits with an optional
// fraction, or a fraction alone, then an optional exponent.
bool isDecimalLiteral(std::string_view s) {
    size_t i = 0, intDigits = 0, fracDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++intDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

double hexToNumber(std::string_view digits) {
    if (digits.empty()) return std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::numeric_limits<double>::quiet_NaN();
        value = value * 16 + d;
    }
    return value;
}

}  // namespace

double stringToNumber(std::string_view text) {
    std::string_view s = trim(text);
    if (s.empty()) return 0;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return hexToNumber(s.substr(2));
    bool negative = false;
    std::string_view body = s;
    if (body[0] == '+' || body[0] == '-') {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity") {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (!isDecimalLiteral(body)) return std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    // from_chars accepts neither a leading '+' nor a leading '.', so the sign is
    // applied here and a bare fraction gets its zero.
    std::string buffer;
    std::string_view parse = body;
    if (body[0] == '.') {
        buffer.reserve(body.size() + 1);
        buffer.push_back('0');
        buffer.append(body);
        parse = buffer;
    }
    auto [ptr, ec] = std::from_chars(parse.data(), parse.data() + parse.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Overflow gives Infinity and underflow zero, as in the runtime.
        bool tiny = parse.find_first_of("123456789") == std::string_view::npos ||
                    parse.find("e-") != std::string_view::npos || parse.find("E-") != std::string_view::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc() || ptr != parse.data() + parse.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return negative ? -value : value;
}

uint32_t numberToUint32(double value) {
    // Within int64's range truncating and wrapping are what the casts do;
    // NaN and the infinities fail the test and take the long way.
    if (value > -9.2e18 && value < 9.2e18) return static_cast<uint32_t>(static_cast<int64_t>(value));
    if (!std::isfinite(value)) return 0;
    double t = std::trunc(value);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<uint32_t>(m);
}

int32_t numberToInt32(double value) {
    return static_cast<int32_t>(numberToUint32(value));
}

void appendNumber(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (value == 0) {
        out += '0';
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    if (value < 0) {
        out += '-';
        value = -value;
    }
    // Whole numbers below 2^53 are the common case (ids, counts, money) and
    // print as plain integers.
    if (value < 9007199254740992.0 && value == std::floor(value) && value < 1e21) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(value));
        out.append(buf, r.ptr);
        return;
    }
    // The shortest digits that round-trip, then laid out by the runtime's rule.
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, r.ptr - buf);
    size_t e = sci.find('e');
    char digits[24];
    int k = 0;
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits[k++] = c;
    }
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
    int n = exponent + 1;  // position of the decimal point relative to the digits
    if (k <= n && n <= 21) {
        out.append(digits, k);
        out.append(n - k, '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, n);
        out += '.';
        out.append(digits + n, k - n);
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(-n, '0');
        out.append(digits, k);
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits + 1, k - 1);
        }
        out += 'e';
        out += n - 1 >= 0 ? '+' : '-';
        char exp[8];
        auto er = std::to_chars(exp, exp + sizeof exp, std::abs(n - 1));
        out.append(exp, er.ptr);
    }
}

std::string numberToString(double value) {
    std::string out;
    appendNumber(out, value);
    return out;
}

}  // namespace rt
