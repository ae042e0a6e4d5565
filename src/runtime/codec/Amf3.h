#pragma once

#include "runtime/value/ByteArray.h"
#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

namespace rt {

// AMF3 object serialisation on byte buffers (readObject / writeObject of the
// runtime's ByteArray), with the string, object and trait reference tables of
// one top-level value. AMF3 is big-endian whatever the buffer's endian.
//
// See Amf3Reader for how the format's types map onto Value (dates become
// numbers, arrays with named members become objects, ...) and Amf3Writer for
// what is written and what cannot be.
class Amf3 {
public:
    // Reads one value at the buffer's position and moves past it; a malformed
    // or truncated value is an error and leaves the position where it was.
    // References can make the value cyclic (an object holding itself); like
    // any cyclic Value it is freed only once a holder breaks the cycle.
    static Result<Value> read(ByteArray& in);
    // Writes one value at the buffer's position. False when some part could
    // not be represented (a native reference, nesting deeper than read
    // accepts) and was written as null; the bytes are still a valid value.
    static bool write(ByteArray& out, const Value& value);
};

}  // namespace rt
