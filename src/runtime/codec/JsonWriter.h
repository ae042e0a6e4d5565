#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/value/Value.h"

namespace rt {

class ValueArray;
class ValueObject;

// Writes a Value as the runtime's JSON.stringify writes it, appending to a
// caller's string so one buffer can serve every outgoing message.
//
// Where the runtime has no answer the writer picks a safe one: a top-level
// undefined writes nothing (JSON.stringify gives undefined, not text); byte
// arrays and native references have no enumerable fields and write {}; an
// array or object that contains itself (the runtime throws) writes null in
// place of the repeated container, and so does anything nested deeper than
// MAX_DEPTH, so a cyclic or absurdly deep value can neither recurse without
// end nor blow the output up.
//
//     std::string out;
//     rt::JsonWriter(out).write(rt::Value::array({1, "a"}));  // [1,"a"]
class JsonWriter {
public:
    static constexpr size_t MAX_DEPTH = 512;

    explicit JsonWriter(std::string& out) : out_(out) {}
    void write(const Value& value);

    // The JSON string literal of text, quotes included.
    static void appendQuoted(std::string& out, std::string_view text);

private:
    void writeValue(const Value& value);
    void writeNumber(double number);
    void writeArray(const ValueArray& array);
    void writeObject(const ValueObject& object);
    // False (and nothing entered) when the container is already being written
    // further up or the depth bound is reached.
    bool enter(const void* container);
    void leave() { --depth_; }

    std::string& out_;
    // The containers being written, outermost first; kept on the stack so a
    // call allocates nothing beyond the output.
    std::array<const void*, MAX_DEPTH> path_;
    size_t depth_ = 0;
};

}  // namespace rt
