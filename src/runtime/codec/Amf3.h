#pragma once

#include "runtime/value/ByteArray.h"
#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

namespace rt {

// AMF3 object serialisation on byte buffers (readObject / writeObject of the
// runtime's ByteArray), with the string, object and trait reference tables of
// one top-level value.
class Amf3 {
public:
    // Reads one value at the buffer's position and moves past it; a malformed
    // or truncated value is an error and leaves the position where it was.
    static Result<Value> read(ByteArray& in);
    // Writes one value at the buffer's position.
    static void write(ByteArray& out, const Value& value);
};

}  // namespace rt
