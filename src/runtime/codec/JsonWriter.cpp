#include "runtime/codec/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>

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

}  // namespace

void JsonWriter::appendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    const char* run = text.data();
    const char* end = run + text.size();
    // Copy the stretches between escapes in one append each: most texts have
    // no escape at all and are copied whole.
    for (const char* p = run; p != end; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        char escape = ESCAPES[c];
        if (escape == 0) [[likely]]
            continue;
        out.append(run, p);
        if (escape == 'u') {
            const char code[] = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 15]};
            out.append(code, sizeof code);
        } else {
            const char code[] = {'\\', escape};
            out.append(code, sizeof code);
        }
        run = p + 1;
    }
    out.append(run, end);
    out.push_back('"');
}

void JsonWriter::write(const Value& value) {
    if (value.isUndefined()) return;
    writeValue(value);
}

void JsonWriter::writeValue(const Value& value) {
    switch (value.type()) {
        case Value::Type::Undefined:
        case Value::Type::Null:
            out_ += "null";
            break;
        case Value::Type::Boolean:
            out_ += value.toBool() ? "true" : "false";
            break;
        case Value::Type::Number:
            writeNumber(value.toNumber());
            break;
        case Value::Type::String:
            appendQuoted(out_, value.stringView());
            break;
        case Value::Type::Array:
            writeArray(*value.asArray());
            break;
        case Value::Type::Object:
            writeObject(*value.asObject());
            break;
        case Value::Type::Bytes:
        case Value::Type::Native:
            out_ += "{}";
            break;
    }
}

void JsonWriter::writeNumber(double number) {
    // Whole numbers (ids, counts, money) are most of what messages carry, and
    // below 2^53 their text is plain decimal digits, as appendNumber would
    // write them; the branch saves its general checks.
    constexpr double SAFE = 9007199254740991.0;
    if (number >= -SAFE && number <= SAFE) {
        auto whole = static_cast<int64_t>(number);
        if (static_cast<double>(whole) == number) {
            char digits[24];
            auto end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
            out_.append(digits, end);
            return;
        }
    }
    if (std::isfinite(number)) {
        appendNumber(out_, number);
    } else {
        out_ += "null";
    }
}

void JsonWriter::writeArray(const ValueArray& array) {
    if (!enter(&array)) {
        out_ += "null";
        return;
    }
    out_ += '[';
    bool first = true;
    for (const Value& item : array.items) {
        if (!first) out_ += ',';
        first = false;
        writeValue(item);
    }
    out_ += ']';
    leave();
}

void JsonWriter::writeObject(const ValueObject& object) {
    if (!enter(&object)) {
        out_ += "null";
        return;
    }
    out_ += '{';
    bool first = true;
    for (const auto& [key, value] : object.entries()) {
        if (value.isUndefined()) continue;
        if (!first) out_ += ',';
        first = false;
        appendQuoted(out_, key);
        out_ += ':';
        writeValue(value);
    }
    out_ += '}';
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
