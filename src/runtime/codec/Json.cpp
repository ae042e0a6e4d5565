#include "runtime/codec/Json.h"

#include <simdjson.h>

#include <cstring>
#include <new>
#include <vector>

#include "runtime/codec/JsonKeyFilter.h"
#include "runtime/codec/JsonWriter.h"
#include "runtime/codec/PlainJsonReader.h"
#include "runtime/value/ByteArray.h"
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

// Builds Values straight from the parser's document tape, the form its
// second stage leaves behind: one 64-bit word per value with its type in the
// top byte (a number takes a second word for its bits), containers opened by
// a word that holds the index past their closing word and their count, texts
// as offsets into the string buffer, each a 32-bit length and the bytes.
// Walking the words directly costs a third less than simdjson's element
// iterators, which rework each step from the tape anyway. It stays inside
// this file, with internal linkage, because that lets the compiler tailor
// the walk to the common case of simdjson's own numbers: as a class of its
// own the parse of a table of objects ran about 5 % slower.
//
// Texts sit in the parser's string buffer, which keeps at least
// SIMDJSON_PADDING bytes after its last string, so 16 bytes can be read from
// the start of any of them.
static_assert(simdjson::SIMDJSON_PADDING >= 16);

class TapeReader {
public:
    TapeReader(const simdjson::dom::document& doc, NumberList* numbers)
        : tape_(doc.tape.get()), strings_(doc.string_buf.get()), numbers_(numbers) {}

    // The root value, the word after the tape's opening root word.
    Value root() {
        size_t at = 1;
        Value value;
        build(at, [&](auto&& from) { value = Value(std::forward<decltype(from)>(from)); });
        return value;
    }

private:
    using Type = simdjson::internal::tape_type;
    static constexpr uint64_t PAYLOAD = simdjson::internal::JSON_VALUE_MASK;
    static constexpr uint32_t COUNT_MASK = simdjson::internal::JSON_COUNT_MASK;

    static Type typeOf(uint64_t word) { return static_cast<Type>(word >> 56); }
    // Past the container's closing word.
    static size_t endOf(uint64_t word) { return static_cast<uint32_t>(word); }
    // Saturated at the mask for very large containers, so only a hint.
    static size_t countOf(uint64_t word) { return (word >> 32) & COUNT_MASK; }

    std::string_view text(uint64_t word) const {
        const uint8_t* at = strings_ + (word & PAYLOAD);
        uint32_t length;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char*>(at + sizeof length), length};
    }
    double number(size_t at) const {
        const uint64_t bits = tape_[at + 1];
        switch (typeOf(tape_[at])) {
            case Type::INT64:
                return static_cast<double>(static_cast<int64_t>(bits));
            case Type::UINT64:
                return static_cast<double>(bits);
            default: {
                double d;
                std::memcpy(&d, &bits, sizeof d);
                return d;
            }
        }
    }

    // Calls emplace with what the Value at the word is made from, so the
    // caller makes it in place, and moves past the value. Inlined into each
    // loop, so a scalar costs no call; only containers recurse.
    template <typename Emplace>
    [[gnu::always_inline]] inline void build(size_t& at, Emplace&& emplace) {
        const uint64_t word = tape_[at];
        switch (typeOf(word)) {
            case Type::START_ARRAY:
                emplace(array(at));
                return;
            case Type::START_OBJECT:
                emplace(object(at));
                return;
            case Type::INT64:
            case Type::UINT64:
            case Type::DOUBLE:
                emplace(numbers_ ? numbers_->take() : number(at));
                at += 2;
                return;
            case Type::STRING:
                emplace(Value::PaddedText{text(word)});
                break;
            case Type::TRUE_VALUE:
                emplace(true);
                break;
            case Type::FALSE_VALUE:
                emplace(false);
                break;
            default:
                emplace(nullptr);
                break;
        }
        ++at;
    }

    std::shared_ptr<ValueArray> array(size_t& at) {
        const uint64_t word = tape_[at];
        const size_t last = endOf(word) - 1;
        auto body = ValueArray::make();
        ValueArray::Items& items = body->items;
        items.reserve(countOf(word));
        for (++at; at < last;) {
            build(at, [&](auto&& from) { items.emplace_back(std::forward<decltype(from)>(from)); });
        }
        at = last + 1;
        return body;
    }

    // A repeated key keeps its first place and takes the last value (see
    // JsonKeyFilter).
    std::shared_ptr<ValueObject> object(size_t& at) {
        const uint64_t word = tape_[at];
        const size_t last = endOf(word) - 1;
        auto fields = ValueObject::make();
        fields->reserve(countOf(word));
        JsonKeyFilter seen;
        for (++at; at < last;) {
            const std::string_view key = text(tape_[at++]);
            const JsonKeyFilter::Bits bits = JsonKeyFilter::bitsOf(key);
            Value* existing = seen.mayHold(bits) ? fields->find(key) : nullptr;
            if (existing) {
                build(at, [&](auto&& from) { *existing = Value(std::forward<decltype(from)>(from)); });
            } else {
                seen.add(bits);
                build(at, [&](auto&& from) { fields->emplace(key, std::forward<decltype(from)>(from)); });
            }
        }
        at = last + 1;
        return fields;
    }

    const uint64_t* tape_;
    const uint8_t* strings_;
    NumberList* numbers_;
};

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
    if (auto error = parser.parse(text.data(), text.size()).error()) return failure(error);
    Value value = TapeReader(parser.doc, &numbers).root();
    // Every token was one number of the document, so the counts agree; if they
    // ever did not, the numbers would be misplaced.
    if (numbers.exhausted || numbers.next != numbers.values.size()) return failure(simdjson::NUMBER_ERROR);
    return Result<Value>::success(std::move(value));
}

// The parser reads up to SIMDJSON_PADDING bytes past the text. Text whose
// own storage holds that much after it (a padded ByteArray) is parsed where
// it lies; any other is copied into the parser's padded buffer first, since
// a read past an allocation is undefined whatever the bytes it finds.
static_assert(ByteArray::PADDING >= simdjson::SIMDJSON_PADDING);

Result<Value> parseText(std::string_view text, bool padded) {
    simdjson::dom::parser& parser = sharedParser();
    if (parser.capacity() == 0) {
        if (auto error = parser.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, MAX_DEPTH))
            return failure(error);
    }
    auto error = parser.parse(text.data(), text.size(), !padded).error();
    if (error == simdjson::NUMBER_ERROR) return parseWithOwnNumbers(parser, text);
    if (error) return failure(error);
    return Result<Value>::success(TapeReader(parser.doc, nullptr).root());
}

Result<Value> parseGuarded(std::string_view text, bool padded) {
    // An empty view may have no data pointer at all, which the parser must not see.
    if (text.empty()) return Result<Value>::failure(ErrorKind::Truncated, "JSON: empty input");
    try {
        // Most documents are plain enough for the direct reader; what it
        // declines, simdjson reads or refuses.
        Value plain;
        if (PlainJsonReader::read(text, padded, plain)) return Result<Value>::success(std::move(plain));
        Result<Value> result = parseText(text, padded);
        releaseIfLarge(sharedParser());
        return result;
    } catch (const std::bad_alloc&) {
        // A document too large for memory is refused like a malformed one.
        releaseIfLarge(sharedParser());
        return Result<Value>::failure(ErrorKind::OverCap, "JSON: out of memory");
    }
}

}  // namespace

Result<Value> Json::parse(std::string_view text) {
    return parseGuarded(text, false);
}

Result<Value> Json::parse(std::span<const uint8_t> bytes) {
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Result<Value> Json::parse(const ByteArray& bytes) {
    return parseGuarded(bytes.text(), bytes.padded());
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
