#pragma once

#include <string_view>

#include "runtime/value/Value.h"

namespace rt {

// A single-pass reader for the plain documents the client parses most: the
// static tables and messages, an array or object of small whole numbers,
// short decimals, texts without escapes, booleans and null. It builds the
// Value straight from the text, without simdjson's two passes and its tape,
// in about a third of their instructions.
//
// It only ever accepts: on anything it does not read itself (an escape, a
// long or unusual number, a scalar root, deep nesting, a byte that is not
// valid UTF-8, any malformed text) it declines, and the caller parses the
// text with simdjson, which then gives the value or the error. What it
// accepts is a subset of JSON that simdjson reads to the same value.
class PlainJsonReader {
public:
    // Nesting it reads itself; deeper documents are declined.
    static constexpr size_t MAX_DEPTH = 64;

    // The document's value in out, or false (out left as it was) when it is
    // left to the full parser. padded: 16 bytes past the end are readable.
    static bool read(std::string_view text, bool padded, Value& out);
};

}  // namespace rt
