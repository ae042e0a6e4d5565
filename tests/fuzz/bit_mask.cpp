// Any mask and any point: the lookups never read outside the mask's bytes,
// and the smooth lookup is never true where its cell is clear.
//
// Input: width, height, x and y as four little-endian 32-bit integers, then
// the mask's bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/util/GetBoolFromByteArray.h"
#include "runtime/value/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 16) return 0;
    int32_t fields[4];
    std::memcpy(fields, data, sizeof fields);
    // A buffer of exactly the remaining bytes, so any read past them is one
    // the address sanitizer sees.
    auto bytes = std::make_shared<rt::ByteArray>(std::span<const uint8_t>(data + 16, size - 16));
    const rt::Value mask = rt::Value::array({fields[0], fields[1], rt::Value(bytes)});
    const int32_t x = fields[2];
    const int32_t y = fields[3];

    GetBoolFromByteArray::decodeByteArray(mask, x, y);
    if (GetBoolFromByteArray::decodeByteArraySmooth(mask, x, y) &&
        !GetBoolFromByteArray::decodeByteArray(mask, x >> 2, y >> 2)) {
        __builtin_trap();
    }
    return 0;
}
