#include "runtime/codec/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "runtime/value/Conversions.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {

namespace {

// For each byte, 0 when it stands in a JSON string as it is, else the letter
// of its escape ('u' for the \u00xx form). Bytes from 0x80 up are UTF-8 and
// pass through unchanged, as do U+2028 and U+2029.
constexpr std::array<char, 256> ESCAPES = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[c] = 'u';
    table['\b'] = 'b';
    table['\f'] = 'f';
    table['\n'] = 'n';
    table['\r'] = 'r';
    table['\t'] = 't';
    table['"'] = '"';
    table['\\'] = '\\';
    return table;
}();

constexpr char HEX[] = "0123456789abcdef";

constexpr double POWERS_OF_TEN[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};

// "00" to "99", for writing digits two at a time.
constexpr std::array<char, 200> DIGIT_PAIRS = [] {
    std::array<char, 200> table{};
    for (int i = 0; i < 100; ++i) {
        table[2 * i] = char('0' + i / 10);
        table[2 * i + 1] = char('0' + i % 10);
    }
    return table;
}();

int decimalLength(uint64_t n) {
    int length = 1;
    for (;;) {
        if (n < 10) return length;
        if (n < 100) return length + 1;
        if (n < 1000) return length + 2;
        if (n < 10000) return length + 3;
        n /= 10000;
        length += 4;
    }
}

// The decimal digits of n at at, which has room for twenty; the end of them.
// Ids, counts and money are most of the numbers written, so this runs for
// nearly every field: the length is found first, then the digits are written
// from the end two at a time, with only divisions by constants.
inline char* writeDigits(char* at, uint64_t n) {
    char* end = at + decimalLength(n);
    char* p = end;
    while (n >= 100) {
        const auto pair = static_cast<size_t>(n % 100) * 2;
        n /= 100;
        *--p = DIGIT_PAIRS[pair + 1];
        *--p = DIGIT_PAIRS[pair];
    }
    if (n >= 10) {
        *--p = DIGIT_PAIRS[n * 2 + 1];
        *--p = DIGIT_PAIRS[n * 2];
    } else {
        *--p = char('0' + n);
    }
    return end;
}

// The whole part and the p decimals of k / 10^p, with divisions by constants
// only (a division by a variable is one of the slowest instructions there is).
std::pair<uint64_t, uint64_t> splitDecimals(uint64_t k, int p) {
    switch (p) {
        case 1:
            return {k / 10, k % 10};
        case 2:
            return {k / 100, k % 100};
        case 3:
            return {k / 1000, k % 1000};
        case 4:
            return {k / 10000, k % 10000};
        case 5:
            return {k / 100000, k % 100000};
        default:
            return {k / 1000000, k % 1000000};
    }
}

// A fraction with at most six decimals (a price of 12.5, a rate of 0.37),
// written as its shortest round-trip text, into at; the end of the text, or
// null when number needs more decimals or is too large for the test below.
//
// The decimal k / 10^p reads back as number exactly when the double division
// k / 10^p gives number, both being correctly rounded; the smallest such p
// gives the fewest digits. Below 2^50 for k, a double's neighbours lie less
// than a tenth of 10^-p apart, so no other decimal of p places reads back as
// well and the text is the one std::to_chars would choose. For the same
// reason any whole number next to the scaled value serves as k: the test
// fails for both neighbours unless the scaled value is within a rounding of
// one of them, so a plain round half up does.
char* writeShortFraction(char* at, double number) {
    constexpr double LIMIT = 1125899906842624.0;  // 2^50
    const double magnitude = std::fabs(number);
    for (int p = 1; p <= 6; ++p) {
        const double scaled = magnitude * POWERS_OF_TEN[p];
        if (scaled >= LIMIT) return nullptr;
        const auto digits = static_cast<uint64_t>(scaled + 0.5);
        if (static_cast<double>(digits) / POWERS_OF_TEN[p] != magnitude) continue;
        auto [whole, fraction] = splitDecimals(digits, p);
        if (number < 0) *at++ = '-';
        at = writeDigits(at, whole);
        *at++ = '.';
        for (int i = p - 1; i >= 0; --i) {
            at[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        return at + p;
    }
    return nullptr;
}

// Whether any of the eight bytes of word needs an escape: is below 0x20, a
// quote or a backslash. Each test leaves the top bit of a matching byte set;
// bytes from 0x80 up never match, which the final mask with ~word keeps out.
bool needsEscape(uint64_t word) {
    constexpr uint64_t ONES = 0x0101010101010101ull;
    constexpr uint64_t TOPS = 0x8080808080808080ull;
    uint64_t control = word - ONES * 0x20;
    uint64_t quote = (word ^ (ONES * '"')) - ONES;
    uint64_t backslash = (word ^ (ONES * '\\')) - ONES;
    return ((control | quote | backslash) & ~word & TOPS) != 0;
}

// The first byte from p on that needs an escape, or end. Texts are mostly
// free of escapes, so they are checked eight bytes at a time.
const char* findEscape(const char* p, const char* end) {
    while (end - p >= 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (needsEscape(word)) break;
        p += 8;
    }
    while (p != end && ESCAPES[static_cast<unsigned char>(*p)] == 0) ++p;
    return p;
}

// Starts loading the fields of a container value into the cache.
void prefetchBody(const Value& value) {
    if (const ValueObject* object = value.asObject()) {
        __builtin_prefetch(object->entries().data());
    } else if (const ValueArray* array = value.asArray()) {
        __builtin_prefetch(array->items.data());
    }
}

}  // namespace

void JsonWriter::appendQuoted(std::string& out, std::string_view text) {
    JsonWriter writer(out);
    writer.begin();
    writer.writeString(text);
    writer.finish();
}

void JsonWriter::write(const Value& value) {
    if (value.isUndefined()) return;
    begin();
    try {
        writeValue(value);
    } catch (...) {
        // Out of memory: out_ keeps what was written, without the room ahead.
        finish();
        throw;
    }
    finish();
}

void JsonWriter::begin() {
    cursor_ = out_.data() + out_.size();
    end_ = cursor_;
}

void JsonWriter::finish() {
    out_.resize(static_cast<size_t>(cursor_ - out_.data()));
}

void JsonWriter::grow(size_t bytes) {
    size_t used = static_cast<size_t>(cursor_ - out_.data());
    // Straight to the capacity the buffer already has (a reused buffer holds
    // the last text's), then doubling: resize fills with zeros, so it should
    // run a few times per text, not once per doubling from empty.
    out_.resize(std::max({used + bytes, out_.capacity(), out_.size() * 2, size_t{64}}));
    cursor_ = out_.data() + used;
    end_ = out_.data() + out_.size();
}

// Inlined into the loops of arrays and objects, so a scalar element costs no
// call; only containers recurse.
[[gnu::always_inline]] inline void JsonWriter::writeValue(const Value& value) {
    switch (value.type()) {
        case Value::Type::Undefined:
        case Value::Type::Null:
            put("null");
            break;
        case Value::Type::Boolean:
            if (value.toBool()) {
                put("true");
            } else {
                put("false");
            }
            break;
        case Value::Type::Number:
            writeNumber(value.toNumber());
            break;
        case Value::Type::String:
            writeString(value.stringView());
            break;
        case Value::Type::Array:
            writeArray(*value.asArray());
            break;
        case Value::Type::Object:
            writeObject(*value.asObject());
            break;
        case Value::Type::Bytes:
        case Value::Type::Native:
            put("{}");
            break;
    }
}

[[gnu::always_inline]] inline void JsonWriter::writeNumber(double number) {
    char* at = room(SCALAR_ROOM);
    constexpr double SAFE = 9007199254740991.0;
    // Whole numbers (ids, counts, money) are most of what messages carry,
    // and below 2^53 their text is plain decimal digits.
    if (number >= -SAFE && number <= SAFE) {
        auto whole = static_cast<int64_t>(number);
        if (static_cast<double>(whole) == number) [[likely]] {
            if (whole < 0) *at++ = '-';
            cursor_ =
                writeDigits(at, whole < 0 ? 0 - static_cast<uint64_t>(whole) : static_cast<uint64_t>(whole));
            return;
        }
    }
    writeFraction(at, number);
}

[[gnu::noinline]] void JsonWriter::writeFraction(char* at, double number) {
    constexpr double SAFE = 9007199254740991.0;
    // A fraction from 1e-6 up is written by the runtime in fixed notation
    // with the fewest digits that read back, which is what to_chars gives.
    if (std::fabs(number) >= 1e-6 && std::fabs(number) <= SAFE) {
        if (char* end = writeShortFraction(at, number)) {
            cursor_ = end;
            return;
        }
        cursor_ = std::to_chars(at, at + SCALAR_ROOM, number, std::chars_format::fixed).ptr;
        return;
    }
    if (!std::isfinite(number)) {
        put("null");
        return;
    }
    // Exponent notation and large whole numbers: the runtime's general rule.
    std::string text;
    appendNumber(text, number);
    std::memcpy(at, text.data(), text.size());
    cursor_ = at + text.size();
}

void JsonWriter::writeString(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
    // Room for the text as it is and its quotes; an escape asks for more.
    char* at = room(text.size() + 2);
    *at++ = '"';
    for (;;) {
        const char* run = p;
        p = findEscape(p, end);
        // An empty view may have no data pointer, which memcpy must not see.
        if (p != run) std::memcpy(at, run, static_cast<size_t>(p - run));
        at += p - run;
        if (p == end) break;
        unsigned char c = static_cast<unsigned char>(*p++);
        // The escape takes up to six bytes, then the rest and the quote.
        cursor_ = at;
        at = room(6 + static_cast<size_t>(end - p) + 1);
        char escape = ESCAPES[c];
        *at++ = '\\';
        if (escape == 'u') {
            const char code[] = {'u', '0', '0', HEX[c >> 4], HEX[c & 15]};
            std::memcpy(at, code, sizeof code);
            at += sizeof code;
        } else {
            *at++ = escape;
        }
    }
    *at++ = '"';
    cursor_ = at;
}

void JsonWriter::writeArray(const ValueArray& array) {
    if (!enter(&array)) {
        put("null");
        return;
    }
    put('[');
    const ValueArray::Items& items = array.items;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i != 0) put(',');
        // The rows of a table are bodies spread over the heap: asking for the
        // next row's fields while this one is written hides most of the
        // cache misses of walking them.
        if (i + 1 < items.size()) prefetchBody(items[i + 1]);
        writeValue(items[i]);
    }
    put(']');
    leave();
}

void JsonWriter::writeObject(const ValueObject& object) {
    if (!enter(&object)) {
        put("null");
        return;
    }
    put('{');
    bool first = true;
    for (const auto& [key, value] : object.entries()) {
        if (value.isUndefined()) continue;
        if (!first) put(',');
        first = false;
        writeString(key);
        put(':');
        writeValue(value);
    }
    put('}');
    leave();
}

bool JsonWriter::enter(const void* container) {
    if (depth_ == MAX_DEPTH) return false;
    // Nesting is shallow in practice, so a scan of the open containers is
    // cheaper than any set.
    for (size_t i = 0; i < depth_; ++i) {
        if (path_[i] == container) return false;
    }
    path_[depth_++] = container;
    return true;
}

}  // namespace rt
