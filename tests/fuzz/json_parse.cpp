// Parses arbitrary bytes as JSON; whatever parses must stringify to text that
// parses back to the same value and writes the same text again. Beside it the
// same bytes go through simdjson's own element API into values: where simdjson
// reads the document itself, both must agree on whether it parses and on the
// value, which checks the parse's own readers: the single-pass reader of plain
// documents (which must never accept what simdjson refuses) and the direct
// reading of simdjson's document tape.
#include <simdjson.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "runtime/codec/Json.h"
#include "runtime/codec/JsonWriter.h"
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

// The value simdjson's element iterators give, with JSON.parse's rule for a
// repeated key (its first place, its last value).
rt::Value viaElements(simdjson::dom::element element) {
    using simdjson::dom::element_type;
    switch (element.type()) {
        case element_type::ARRAY: {
            rt::Value out = rt::Value::array();
            const simdjson::dom::array items = element.get_array().value_unsafe();
            for (simdjson::dom::element item : items) out.push(viaElements(item));
            return out;
        }
        case element_type::OBJECT: {
            rt::Value out = rt::Value::object();
            const simdjson::dom::object fields = element.get_object().value_unsafe();
            for (simdjson::dom::key_value_pair field : fields) out.set(field.key, viaElements(field.value));
            return out;
        }
        case element_type::INT64:
            return static_cast<double>(element.get_int64().value_unsafe());
        case element_type::UINT64:
            return static_cast<double>(element.get_uint64().value_unsafe());
        case element_type::DOUBLE:
            return element.get_double().value_unsafe();
        case element_type::STRING:
            return rt::Value(element.get_string().value_unsafe());
        case element_type::BOOL:
            return element.get_bool().value_unsafe();
        case element_type::NULL_VALUE:
            return nullptr;
    }
    return {};
}

void compareWithElements(const uint8_t* data, size_t size, const rt::Result<rt::Value>& parsed) {
    // The parse's own depth bound, kept as the parser grows.
    static simdjson::dom::parser parser = [] {
        simdjson::dom::parser p;
        if (p.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, rt::JsonWriter::MAX_DEPTH)) std::abort();
        return p;
    }();
    if (size == 0) return;
    simdjson::dom::element root;
    const simdjson::error_code error = parser.parse(data, size).get(root);
    // Numbers simdjson refuses are read by the parse itself.
    if (error == simdjson::NUMBER_ERROR) return;
    if (bool(error) != !parsed.ok()) std::abort();
    if (!error && !viaElements(root).deepEquals(parsed.value())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto first = rt::Json::parse(std::span<const uint8_t>(data, size));
    compareWithElements(data, size, first);
    if (!first.ok()) return 0;
    std::string text = rt::Json::stringify(first.value());
    auto second = rt::Json::parse(text);
    if (!second.ok()) std::abort();
    if (rt::Json::stringify(second.value()) != text) std::abort();
    if (!hasNonFinite(first.value()) && !first.value().deepEquals(second.value())) std::abort();
    return 0;
}
