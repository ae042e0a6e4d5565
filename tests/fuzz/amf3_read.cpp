// Reads one AMF3 value from arbitrary bytes; whatever reads must write, and
// what is written must read again. Cyclic values are taken apart afterwards
// so that the leak checker sees only real leaks.
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "runtime/codec/Amf3.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueGraph.h"
#include "runtime/value/ValueObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::ByteArray in{std::span<const uint8_t>(data, size)};
    auto first = rt::Amf3::read(in);
    if (!first.ok()) {
        if (in.position() != 0) __builtin_trap();
        return 0;
    }
    if (in.position() == 0 || in.position() > size) __builtin_trap();

    rt::ByteArray out;
    rt::Amf3::write(out, first.value());
    out.setPosition(0);
    auto second = rt::Amf3::read(out);
    if (!second.ok() || out.bytesAvailable() != 0) __builtin_trap();

    rt::ValueGraph::breakCycles(first.value());
    rt::ValueGraph::breakCycles(second.value());
    return 0;
}
