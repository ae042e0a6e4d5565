#include "runtime/codec/PlainJsonReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "runtime/codec/JsonKeyFilter.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {

namespace {

// Containers reserve the size of the one read before them at the same depth,
// so the rows of a table are allocated once at their size; past this a
// shorter neighbour would hold too much unused room.
constexpr size_t MAX_HINT = 64;

// The root array, the one container with no neighbour to take its size
// from, reserves an element for every ROOT_BYTES of the text after it, up
// to MAX_ROOT_GUESS: about a message's count, whose elements are small, so
// a reply of a hundred elements is not copied over seven times as it
// grows. A table's rows are larger, and its root grows from the bound on:
// a higher bound would reserve far more than a table of a few hundred
// large rows holds. Room the guess left unused beyond the elements' own
// count is given back.
constexpr size_t ROOT_BYTES = 6;
constexpr size_t MAX_ROOT_GUESS = 256;

// Whole numbers of up to this many digits fit an int64 exactly, which is
// where simdjson reads them (and from which its value is converted).
constexpr int MAX_DIGITS = 18;

// A decimal m * 10^e with m <= 2^53 and |e| <= 22 is one exact double times
// or divided by another, which a single rounding makes the correctly
// rounded value, the one simdjson gives too.
constexpr uint64_t MAX_EXACT = uint64_t(1) << 53;
constexpr int MAX_EXACT_POWER = 22;
constexpr double POWERS_OF_TEN[MAX_EXACT_POWER + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a number's digits go on at a byte, with more digits, a fraction or
// an exponent: looked up, since it is asked after every number.
constexpr auto CONTINUES_NUMBER = [] {
    std::array<bool, 256> table{};
    for (int c = '0'; c <= '9'; ++c) table[c] = true;
    table['.'] = table['e'] = table['E'] = true;
    return table;
}();

bool continuesNumber(char c) {
    return CONTINUES_NUMBER[static_cast<unsigned char>(c)];
}

// The length of the valid UTF-8 sequence of two to four bytes at p, or 0:
// no overlong forms, no surrogates, nothing past U+10FFFF.
size_t sequenceLength(const unsigned char* p, const unsigned char* end) {
    const unsigned lead = p[0];
    auto follows = [&](size_t i, unsigned low, unsigned high) {
        return p + i < end && p[i] >= low && p[i] <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return follows(1, low, high) && follows(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(1, low, high) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// The run of up to eight digits at p (the eight bytes there readable) and
// its value, a word at a time: most numbers of a table are one to seven
// digits, which a loop would take a step each.
[[gnu::always_inline]] inline int leadingDigits(const char* p, uint64_t& value) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    static_assert(std::endian::native == std::endian::little);
    // Digits become 0-9; a byte is not a digit when that leaves 10 or more,
    // which adding 0x76 (to the low seven bits, so no byte carries into the
    // next) or its own top bit shows in the byte's top bit.
    const uint64_t x = word ^ 0x3030303030303030ull;
    const uint64_t others =
        (((x & 0x7F7F7F7F7F7F7F7Full) + 0x7676767676767676ull) | x) & 0x8080808080808080ull;
    const int count = others ? std::countr_zero(others) / 8 : 8;
    if (count == 0) return 0;
    // The digits moved to the top, zeros below them: the same number with
    // leading zeros, converted in three multiplications.
    uint64_t v = x << (64 - 8 * count);
    v = (v * 10) + (v >> 8);
    v = (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
         (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
        32;
    value = v;
    return count;
}

// Whether the four bytes at p start with a three-byte UTF-8 sequence led by
// E1-EC or EE-EF, whose second byte may be any continuation byte: the CJK
// characters of the game's texts, checked from one load.
[[gnu::always_inline]] inline bool isCjk(const char* p) {
    uint32_t word;
    std::memcpy(&word, p, sizeof word);
    static_assert(std::endian::native == std::endian::little);
    const uint32_t lead = word & 0xFF;
    return (word & 0xC0C0F0) == 0x8080E0 && lead != 0xE0 && lead != 0xED;
}

// One document's walk. Each step returns false to decline the document.
class Walk {
public:
    Walk(std::string_view text, bool padded)
        : p_(text.data()), end_(text.data() + text.size()), padded_(padded) {}

    bool root(Value& out) {
        skipSpace();
        // A scalar root is rare enough to leave to simdjson.
        if (p_ == end_ || (*p_ != '[' && *p_ != '{')) return false;
        if (!container(0, [&](auto&& from) { out = Value(std::forward<decltype(from)>(from)); }))
            return false;
        skipSpace();
        return p_ == end_;
    }

private:
    // Table text has no white space, so the common case is one test.
    void skipSpace() {
        while (p_ < end_ && static_cast<unsigned char>(*p_) <= ' ' &&
               (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    // The array or object at p_, handed to emplace.
    template <typename Emplace>
    bool container(size_t depth, Emplace&& emplace) {
        if (depth >= PlainJsonReader::MAX_DEPTH) return false;
        if (*p_ == '[') {
            std::shared_ptr<ValueArray> body = array(depth);
            if (!body) return false;
            emplace(std::move(body));
        } else {
            std::shared_ptr<ValueObject> body = object(depth);
            if (!body) return false;
            emplace(std::move(body));
        }
        return true;
    }

    // Calls emplace with what the Value at p_ is made from, so the caller
    // makes it in place, and moves past it. Inlined into each container's
    // loop, so a scalar costs no call; only containers recurse.
    template <typename Emplace>
    [[gnu::always_inline]] inline bool value(size_t depth, Emplace&& emplace) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '[':
            case '{':
                return container(depth + 1, emplace);
            case '"': {
                std::string_view text;
                if (!string(text)) return false;
                // A short text is copied in one fixed move when 16 bytes
                // from its start are readable.
                if (padded_ || end_ - text.data() >= 16) {
                    emplace(Value::PaddedText{text});
                } else {
                    emplace(text);
                }
                return true;
            }
            case 't':
                return word("true", 4) && (emplace(true), true);
            case 'f':
                return word("false", 5) && (emplace(false), true);
            case 'n':
                return word("null", 4) && (emplace(nullptr), true);
            default: {
                double number;
                if (!this->number(number)) return false;
                emplace(number);
                return true;
            }
        }
    }

    bool word(const char* text, size_t size) {
        if (static_cast<size_t>(end_ - p_) < size || !std::equal(text, text + size, p_)) return false;
        p_ += size;
        return true;
    }

    // After an element: true at a comma, with more to read; false at the
    // closing bracket, or with declined set at anything else.
    bool next(char close, bool& declined) {
        // Tables have no white space: the comma comes first.
        if (p_ == end_ || *p_ != ',') skipSpace();
        if (p_ < end_ && *p_ == ',') {
            ++p_;
            if (p_ < end_ && static_cast<unsigned char>(*p_) <= ' ') skipSpace();
            return true;
        }
        declined = p_ == end_ || *p_ != close;
        if (!declined) ++p_;
        return false;
    }

    // Past the opening bracket: true, and past the closing one, for an
    // empty container.
    bool empty(char close) {
        ++p_;
        skipSpace();
        if (p_ < end_ && *p_ == close) {
            ++p_;
            return true;
        }
        return false;
    }

    std::shared_ptr<ValueArray> array(size_t depth) {
        auto body = ValueArray::make();
        if (empty(']')) return body;
        ValueArray::Items& items = body->items;
        const bool root = depth == 0;
        items.reserve(root ? std::min(static_cast<size_t>(end_ - p_) / ROOT_BYTES, MAX_ROOT_GUESS)
                           : hints_[depth]);
        bool declined = false;
        do {
            if (!value(depth, [&](auto&& from) { items.emplace_back(std::forward<decltype(from)>(from)); }))
                return nullptr;
        } while (next(']', declined));
        if (declined) return nullptr;
        if (root && items.capacity() > 2 * items.size()) items.shrink_to_fit();
        hints_[depth] = std::min(items.size(), MAX_HINT);
        return body;
    }

    std::shared_ptr<ValueObject> object(size_t depth) {
        auto fields = ValueObject::make();
        if (empty('}')) return fields;
        fields->reserve(hints_[depth]);
        JsonKeyFilter seen;
        bool declined = false;
        do {
            std::string_view key;
            if (p_ == end_ || *p_ != '"' || !string(key)) return nullptr;
            skipSpace();
            if (p_ == end_ || *p_ != ':') return nullptr;
            ++p_;
            skipSpace();
            const JsonKeyFilter::Bits bits = JsonKeyFilter::bitsOf(key);
            Value* existing = seen.mayHold(bits) ? fields->find(key) : nullptr;
            bool read;
            if (existing) {
                read =
                    value(depth, [&](auto&& from) { *existing = Value(std::forward<decltype(from)>(from)); });
            } else {
                seen.add(bits);
                read = value(depth,
                             [&](auto&& from) { fields->emplace(key, std::forward<decltype(from)>(from)); });
            }
            if (!read) return nullptr;
        } while (next('}', declined));
        if (declined) return nullptr;
        hints_[depth] = std::min(fields->size(), MAX_HINT);
        return fields;
    }

    // The text of the string at p_ (its quote), without escapes or control
    // characters, and valid UTF-8.
    bool string(std::string_view& text) {
        const char* start = ++p_;
        for (;;) {
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') break;
            if (c < 0x20 || c == '\\') return false;
            if (c < 0x80) {
                ++p_;
                continue;
            }
            // Most non-ASCII text is CJK (see isCjk), a run of characters
            // checked one load each.
            while (end_ - p_ >= 4 && isCjk(p_)) p_ += 3;
            if (p_ == end_) return false;
            if (static_cast<unsigned char>(*p_) < 0x80) continue;
            const size_t length = sequenceLength(reinterpret_cast<const unsigned char*>(p_),
                                                 reinterpret_cast<const unsigned char*>(end_));
            if (length == 0) return false;
            p_ += length;
        }
        text = std::string_view(start, static_cast<size_t>(p_ - start));
        ++p_;
        return true;
    }

    // A JSON number. The common case, a whole number of one to seven digits
    // with no leading zero, is read here in a few steps; the rest is left to
    // anyNumber.
    [[gnu::always_inline]] inline bool number(double& out) {
        const char* p = p_;
        const bool negative = *p == '-';
        p += negative;
        if (p == end_) return false;
        // One digit, the commonest number of all (0 above all).
        if (isDigit(*p) && (padded_ || end_ - p >= 2) && !continuesNumber(p[1]) && !(negative && *p == '0')) {
            const double magnitude = *p - '0';
            out = negative ? -magnitude : magnitude;
            p_ = p + 1;
            return true;
        }
        if ((padded_ || end_ - p >= 8) && *p != '0') {
            uint64_t mantissa;
            const int digits = leadingDigits(p, mantissa);
            // The byte after the digits lies inside the eight just read.
            if (digits > 0 && digits < 8 && !continuesNumber(p[digits])) {
                const double magnitude = static_cast<double>(mantissa);
                out = negative ? -magnitude : magnitude;
                p_ = p + digits;
                return true;
            }
        }
        return anyNumber(out);
    }

    // A whole number of up to MAX_DIGITS digits, or a decimal that converts
    // exactly; negative zero without a fraction is left to simdjson, whose
    // reading of it is its own.
    [[gnu::noinline]] bool anyNumber(double& out) {
        const char* p = p_;
        const bool negative = *p == '-';
        if (negative) ++p;
        if (p == end_ || !isDigit(*p)) return false;
        uint64_t mantissa = 0;
        int digits = 0;
        if (*p == '0') {
            ++p;
        } else {
            if (padded_ || end_ - p >= 8) {
                digits = leadingDigits(p, mantissa);
                p += digits;
            }
            if (digits == 8 || digits == 0) {
                while (p < end_ && isDigit(*p)) {
                    mantissa = mantissa * 10 + static_cast<uint64_t>(*p++ - '0');
                    if (++digits > MAX_DIGITS) return false;
                }
            }
        }
        const bool whole = p == end_ || (*p != '.' && *p != 'e' && *p != 'E');
        if (whole) {
            if (p < end_ && isDigit(*p)) return false;  // a leading zero
            if (negative && mantissa == 0) return false;
            const double magnitude = static_cast<double>(mantissa);
            out = negative ? -magnitude : magnitude;
            p_ = p;
            return true;
        }
        int power = 0;
        if (*p == '.') {
            const char* fraction = ++p;
            while (p < end_ && isDigit(*p)) {
                mantissa = mantissa * 10 + static_cast<uint64_t>(*p++ - '0');
                if (++digits > MAX_DIGITS) return false;
            }
            if (p == fraction) return false;
            power = -static_cast<int>(p - fraction);
        }
        if (p < end_ && (*p == 'e' || *p == 'E')) {
            ++p;
            const bool below = p < end_ && *p == '-';
            if (p < end_ && (*p == '-' || *p == '+')) ++p;
            const char* exponentStart = p;
            int exponent = 0;
            while (p < end_ && isDigit(*p)) {
                exponent = exponent * 10 + (*p++ - '0');
                if (p - exponentStart > 3) return false;
            }
            if (p == exponentStart) return false;
            power += below ? -exponent : exponent;
        }
        if (mantissa > MAX_EXACT || power < -MAX_EXACT_POWER || power > MAX_EXACT_POWER) return false;
        double magnitude = static_cast<double>(mantissa);
        magnitude = power < 0 ? magnitude / POWERS_OF_TEN[-power] : magnitude * POWERS_OF_TEN[power];
        out = negative ? -magnitude : magnitude;
        p_ = p;
        return true;
    }

    const char* p_;
    const char* const end_;
    const bool padded_;
    size_t hints_[PlainJsonReader::MAX_DEPTH] = {};
};

}  // namespace

bool PlainJsonReader::read(std::string_view text, bool padded, Value& out) {
    Value value;
    if (!Walk(text, padded).root(value)) return false;
    out = std::move(value);
    return true;
}

}  // namespace rt
