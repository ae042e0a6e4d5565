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
    // Room for any number, keyword or punctuation written at once.
    static constexpr size_t SCALAR_ROOM = 32;

    // Point the cursor at the end of out_, and cut out_ back to what was written.
    void begin();
    void finish();
    void writeValue(const Value& value);
    void writeNumber(double number);
    // What is not a whole number below 2^53, at the cursor at.
    void writeFraction(char* at, double number);
    void writeString(std::string_view text);
    void writeArray(const ValueArray& array);
    void writeObject(const ValueObject& object);
    void put(char c) {
        char* at = room(1);
        *at = c;
        cursor_ = at + 1;
    }
    template <size_t N>
    void put(const char (&text)[N]) {
        char* at = room(N - 1);
        for (size_t i = 0; i + 1 < N; ++i) at[i] = text[i];
        cursor_ = at + N - 1;
    }
    // The cursor, with at least bytes free after it. The text goes straight
    // into out_, which is grown ahead of the cursor and cut back to what was
    // written when write() ends, so a value costs one check of the room left
    // instead of the bookkeeping of an append per piece.
    char* room(size_t bytes) {
        if (static_cast<size_t>(end_ - cursor_) < bytes) [[unlikely]]
            grow(bytes);
        return cursor_;
    }
    void grow(size_t bytes);
    // False (and nothing entered) when the container is already being written
    // further up or the depth bound is reached.
    bool enter(const void* container);
    void leave() { --depth_; }

    std::string& out_;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    // The containers being written, outermost first; kept on the stack so a
    // call allocates nothing beyond the output.
    std::array<const void*, MAX_DEPTH> path_;
    size_t depth_ = 0;
};

}  // namespace rt
