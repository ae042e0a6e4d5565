#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

namespace rt {

class ByteArray;

// JSON.parse and JSON.stringify of the runtime.
//
// parse reads UTF-8 text into a Value (objects keep their key order; numbers
// beyond 64-bit integers become doubles) and refuses malformed, truncated or
// too deeply nested text with an error. stringify writes byte-exactly what the
// runtime's JSON.stringify writes: no spaces, keys in insertion order, whole
// numbers without ".0", non-finite numbers as null, undefined members left out.
//
// The parser reads a little past the end of the text. Text of a padded
// ByteArray (ByteArray::pad) is parsed where it lies; any other is copied
// into the parser's own padded buffer first, so the buffers the client parses
// often (frame bodies, tables) are padded where they are made.
class Json {
public:
    static Result<Value> parse(std::string_view text);
    static Result<Value> parse(std::span<const uint8_t> bytes);
    static Result<Value> parse(const ByteArray& bytes);
    static std::string stringify(const Value& value);
    // Appends to out, so a caller can reuse one buffer for many messages.
    static void stringifyTo(std::string& out, const Value& value);
};

}  // namespace rt
