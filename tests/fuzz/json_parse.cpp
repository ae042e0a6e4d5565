// Parses arbitrary bytes as JSON; whatever parses must stringify to text that
// parses back to the same value and writes the same text again.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "runtime/codec/Json.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace {

// 1e400 parses as Infinity and writes as null, as in the runtime, so such a
// value cannot come back equal; its text must still be stable.
bool hasNonFinite(const rt::Value& value) {
    if (value.isNumber()) return !std::isfinite(value.toNumber());
    if (const rt::ValueArray* array = value.asArray()) {
        for (const rt::Value& item : array->items) {
            if (hasNonFinite(item)) return true;
        }
    }
    if (const rt::ValueObject* object = value.asObject()) {
        for (const auto& entry : object->entries()) {
            if (hasNonFinite(entry.second)) return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto first = rt::Json::parse(std::span<const uint8_t>(data, size));
    if (!first.ok()) return 0;
    std::string text = rt::Json::stringify(first.value());
    auto second = rt::Json::parse(text);
    if (!second.ok()) std::abort();
    if (rt::Json::stringify(second.value()) != text) std::abort();
    if (!hasNonFinite(first.value()) && !first.value().deepEquals(second.value())) std::abort();
    return 0;
}
