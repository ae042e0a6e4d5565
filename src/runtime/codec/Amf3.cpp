/*
 * Runs the AMF3 reader and writer on a ByteArray at its current position.
 */
#include "runtime/codec/Amf3.h"

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"

namespace rt {

Result<Value> Amf3::read(ByteArray& in) {
    Amf3Reader reader(in.remaining());
    Result<Value> result = reader.read();
    // consumed() counts from the old position, hence the sum.
    if (result) in.setPosition(in.position() + reader.consumed());
    return result;
}

bool Amf3::write(ByteArray& out, const Value& value) {
    // Appending is the common case and can encode straight into the buffer.
    if (out.position() == out.length()) {
        bool complete = Amf3Writer(out.vector()).write(value);
        // The writer grew the vector directly, so the position has to be moved to the new end
        // here.
        out.setPosition(out.length());
        return complete;
    }
    std::vector<uint8_t> bytes;
    bool complete = Amf3Writer(bytes).write(value);
    out.writeBytes(bytes);
    return complete;
}

}  // namespace rt
