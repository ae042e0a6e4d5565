#include "runtime/codec/Json.h"

#include <simdjson.h>

#include <cstring>
#include <new>
#include <vector>

#include "runtime/codec/JsonWriter.h"
#include "runtime/value/Conversions.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {

namespace {

// Nesting beyond this is refused, so building the Value cannot recurse without
// bound, and everything parse accepts stringifies back whole.
constexpr size_t MAX_DEPTH = JsonWriter::MAX_DEPTH;

// The parser keeps its buffers between calls, which makes the many small
// messages cheap. They come to about sixteen times the text, so after a
// document larger than this it gives them back instead of holding them.
constexpr size_t KEEP_CAPACITY = 1 << 20;

simdjson::dom::parser& sharedParser() {
    thread_local simdjson::dom::parser parser;
    return parser;
}

void releaseIfLarge(simdjson::dom::parser& parser) {
    if (parser.capacity() > KEEP_CAPACITY) parser = simdjson::dom::parser();
}

ErrorKind kindOf(simdjson::error_code error) {
    switch (error) {
        case simdjson::CAPACITY:
        case simdjson::DEPTH_ERROR:
        case simdjson::MEMALLOC:
            return ErrorKind::OverCap;
        case simdjson::UNCLOSED_STRING:
        case simdjson::EMPTY:
            return ErrorKind::Truncated;
        default:
            return ErrorKind::Malformed;
    }
}

Result<Value> failure(simdjson::error_code error) {
    return Result<Value>::failure(kindOf(error), std::string("JSON: ") + simdjson::error_message(error));
}

// The numbers of a document, in document order, when parse read them itself
// (see readNumbers); null when simdjson's own numbers stand.
struct NumberList {
    std::vector<double> values;
    size_t next = 0;
    bool exhausted = false;

    double take() {
        if (next < values.size()) return values[next++];
        exhausted = true;
        return 0;
    }
};

// The bytes of a key that its filter bits are made from: for four bytes or
// more its first and last four, which for the short keys of table rows is
// all of them (keys that share their outer bytes, such as "price" and
// "prize", then still differ); for shorter keys each byte.
uint64_t keyWord(std::string_view key) {
    const size_t n = key.size();
    const char* p = key.data();
    if (n >= 4) {
        uint32_t first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        return first | uint64_t(last) << 32;
    }
    if (n == 0) return 0;
    return uint64_t(static_cast<unsigned char>(p[0])) | uint64_t(static_cast<unsigned char>(p[n / 2])) << 8 |
           uint64_t(static_cast<unsigned char>(p[n - 1])) << 16;
}

// A filter of the keys of one object: two bits of 64 for each key, one in
// each word, so a key is searched for only when both of its bits are set.
struct KeyFilter {
    uint64_t low = 0;
    uint64_t high = 0;

    struct Bits {
        uint64_t low, high;
    };
    static Bits bitsOf(std::string_view key) {
        const uint64_t h = (keyWord(key) ^ key.size()) * 0x9E3779B97F4A7C15ull;
        return {uint64_t(1) << (h >> 58), uint64_t(1) << ((h >> 52) & 63)};
    }
    bool mayHold(Bits bits) const { return (low & bits.low) && (high & bits.high); }
    void add(Bits bits) {
        low |= bits.low;
        high |= bits.high;
    }
};

std::shared_ptr<ValueArray> toArray(simdjson::dom::array array, NumberList* numbers);
std::shared_ptr<ValueObject> toObject(simdjson::dom::object object, NumberList* numbers);

// Calls emplace with what the Value of element is made from, so the caller
// makes it in place: where it is stored, with no temporary to move. Inlined
// into each loop, so a scalar costs no call; only containers recurse.
template <typename Emplace>
[[gnu::always_inline]] inline void build(simdjson::dom::element element, NumberList* numbers,
                                         Emplace&& emplace) {
    using simdjson::dom::element_type;
    switch (element.type()) {
        case element_type::ARRAY:
            emplace(toArray(element.get_array().value_unsafe(), numbers));
            return;
        case element_type::OBJECT:
            emplace(toObject(element.get_object().value_unsafe(), numbers));
            return;
        case element_type::INT64:
            emplace(numbers ? numbers->take() : static_cast<double>(element.get_int64().value_unsafe()));
            return;
        case element_type::UINT64:
            emplace(numbers ? numbers->take() : static_cast<double>(element.get_uint64().value_unsafe()));
            return;
        case element_type::DOUBLE:
            emplace(numbers ? numbers->take() : element.get_double().value_unsafe());
            return;
        case element_type::STRING:
            emplace(element.get_string().value_unsafe());
            return;
        case element_type::BOOL:
            emplace(element.get_bool().value_unsafe());
            return;
        case element_type::NULL_VALUE:
            emplace(nullptr);
            return;
    }
}

std::shared_ptr<ValueArray> toArray(simdjson::dom::array array, NumberList* numbers) {
    auto body = ValueArray::make();
    ValueArray::Items& items = body->items;
    items.reserve(array.size());
    for (simdjson::dom::element item : array) {
        build(item, numbers, [&](auto&& from) { items.emplace_back(std::forward<decltype(from)>(from)); });
    }
    return body;
}

// JSON.parse keeps a repeated key at its first place with the last value.
// Repeats are rare, so a filter of the keys seen so far rules most keys out
// before any search, and new keys are appended without one.
std::shared_ptr<ValueObject> toObject(simdjson::dom::object object, NumberList* numbers) {
    auto fields = ValueObject::make();
    fields->reserve(object.size());
    KeyFilter seen;
    for (simdjson::dom::key_value_pair field : object) {
        const KeyFilter::Bits bits = KeyFilter::bitsOf(field.key);
        Value* existing = seen.mayHold(bits) ? fields->find(field.key) : nullptr;
        if (existing) {
            build(field.value, numbers,
                  [&](auto&& from) { *existing = Value(std::forward<decltype(from)>(from)); });
        } else {
            seen.add(bits);
            build(field.value, numbers,
                  [&](auto&& from) { fields->emplace(field.key, std::forward<decltype(from)>(from)); });
        }
    }
    return fields;
}

Value toValue(simdjson::dom::element root, NumberList* numbers) {
    Value value;
    build(root, numbers, [&](auto&& from) { value = Value(std::forward<decltype(from)>(from)); });
    return value;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The JSON number grammar: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
bool isJsonNumber(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    if (i == s.size()) return false;
    if (s[i] == '0') {
        ++i;
    } else if (isDigit(s[i])) {
        while (i < s.size() && isDigit(s[i])) ++i;
    } else {
        return false;
    }
    if (i < s.size() && s[i] == '.') {
        size_t start = ++i;
        while (i < s.size() && isDigit(s[i])) ++i;
        if (i == start) return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t start = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        if (i == start) return false;
    }
    return i == s.size();
}

// simdjson refuses numbers that JSON.parse reads as the nearest double or as
// Infinity: integers beyond 64 bits and exponents beyond a double's range. For
// such a document every number token outside strings is read here, in
// document order, and blanked to 0 in text, so simdjson checks the rest and
// the walk puts the numbers back in the same order. False when a token is not
// a JSON number; the text is then malformed anyway.
bool readNumbers(std::string& text, std::vector<double>& values) {
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            // Skip the string; simdjson checks its escapes later.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') ++i;
            }
        } else if (c == '-' || isDigit(c)) {
            size_t end = i;
            while (end < text.size() && (isDigit(text[end]) || text[end] == '-' || text[end] == '+' ||
                                         text[end] == '.' || text[end] == 'e' || text[end] == 'E')) {
                ++end;
            }
            std::string_view token(text.data() + i, end - i);
            if (!isJsonNumber(token)) return false;
            values.push_back(stringToNumber(token));
            text[i] = '0';
            std::fill(text.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                      text.begin() + static_cast<std::ptrdiff_t>(end), ' ');
            i = end - 1;
        }
    }
    return true;
}

Result<Value> parseWithOwnNumbers(simdjson::dom::parser& parser, std::string_view original) {
    std::string text(original);
    NumberList numbers;
    if (!readNumbers(text, numbers.values)) return failure(simdjson::NUMBER_ERROR);
    simdjson::dom::element root;
    if (auto error = parser.parse(text.data(), text.size()).get(root)) return failure(error);
    Value value = toValue(root, &numbers);
    // Every token was one number of the document, so the counts agree; if they
    // ever did not, the numbers would be misplaced.
    if (numbers.exhausted || numbers.next != numbers.values.size()) return failure(simdjson::NUMBER_ERROR);
    return Result<Value>::success(std::move(value));
}

Result<Value> parseText(std::string_view text) {
    simdjson::dom::parser& parser = sharedParser();
    if (parser.capacity() == 0) {
        if (auto error = parser.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, MAX_DEPTH))
            return failure(error);
    }
    simdjson::dom::element root;
    auto error = parser.parse(text.data(), text.size()).get(root);
    if (error == simdjson::NUMBER_ERROR) return parseWithOwnNumbers(parser, text);
    if (error) return failure(error);
    return Result<Value>::success(toValue(root, nullptr));
}

}  // namespace

Result<Value> Json::parse(std::string_view text) {
    // An empty view may have no data pointer at all, which the parser must not see.
    if (text.empty()) return Result<Value>::failure(ErrorKind::Truncated, "JSON: empty input");
    try {
        Result<Value> result = parseText(text);
        releaseIfLarge(sharedParser());
        return result;
    } catch (const std::bad_alloc&) {
        // A document too large for memory is refused like a malformed one.
        releaseIfLarge(sharedParser());
        return Result<Value>::failure(ErrorKind::OverCap, "JSON: out of memory");
    }
}

Result<Value> Json::parse(std::span<const uint8_t> bytes) {
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Json::stringify(const Value& value) {
    std::string out;
    stringifyTo(out, value);
    return out;
}

void Json::stringifyTo(std::string& out, const Value& value) {
    JsonWriter(out).write(value);
}

}  // namespace rt
