#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

namespace rt {

// Decodes one AMF3 value from untrusted bytes (archive indexes, stored
// values, static tables). Used through Amf3::read; one reader decodes one
// top-level value with its own string, object and trait tables.
//
// Every count and length is checked against the bytes that are left before
// anything is reserved, references are range-checked and nesting is bounded,
// so no input can make it read out of bounds, recurse without end or allocate
// far beyond the size of the input.
//
// Mapping onto Value, where the format holds more than Value can say:
// - Date: its milliseconds since the epoch as a number.
// - XMLDocument and XML: their text as a string.
// - An array with named members: an object holding the named members and then
//   the dense elements under their index texts ("0", "1", ...).
// - Vectors of int, uint, double and object: arrays.
// - Dictionary: an object keyed by the text of each key (toString, so every
//   object key is "[object Object]"); array and byte array keys, whose text
//   can dwarf the input, are refused.
// - Typed objects: objects whose className is the trait's class name.
// Externalizable objects cannot be read without the class's own code and are
// refused as malformed.
//
// References may share a value between several places, but a reference from
// inside a container to the container itself (or to one around it) is
// refused as malformed: the value would hold itself, which shared ownership
// never frees, and no data the client reads needs a cycle.
class Amf3Reader {
public:
    static constexpr int MAX_DEPTH = 256;

    explicit Amf3Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Reads one value from the start of the bytes; consumed() then tells how
    // many bytes it took.
    Result<Value> read();
    size_t consumed() const { return pos_; }

private:
    struct Traits {
        std::string className;
        std::vector<Value> sealedNames;
        bool dynamic = false;
        // Members of the last object read with these traits: rows of a table
        // share traits and usually their dynamic members too.
        size_t lastSize = 0;
    };

    // Marks a container as being read for as long as its members are.
    class Open {
    public:
        Open(std::vector<size_t>& open, size_t index) : open_(open) { open_.push_back(index); }
        ~Open() { open_.pop_back(); }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;

    private:
        std::vector<size_t>& open_;
    };

    bool fail(std::string message, ErrorKind kind = ErrorKind::Malformed);
    bool truncated() { return fail("truncated", ErrorKind::Truncated); }
    size_t available() const { return bytes_.size() - pos_; }
    // True when count items of at least minBytes each can still follow.
    bool canHold(uint64_t count, uint64_t minBytes, const char* what);

    bool readU8(uint8_t& out);
    bool readU29(uint32_t& out);
    bool readDouble(double& out);
    bool readString(Value& out);
    bool readObjectReference(uint32_t header, Value& out);

    bool readValue(Value& out, int depth);
    bool readValueOfType(uint8_t marker, Value& out, int depth);
    bool readInlineText(uint32_t header, Value& out);
    bool readDate(Value& out);
    bool readArray(Value& out, int depth);
    bool readAssociativeArray(Value firstKey, uint32_t denseCount, Value& out, int depth);
    bool readTraits(uint32_t header, size_t& index);
    bool readObject(Value& out, int depth);
    bool readByteArray(Value& out);
    bool readNumberVector(uint8_t marker, Value& out);
    bool readObjectVector(Value& out, int depth);
    bool readDictionary(Value& out, int depth);

    // Copying member names into objects is the one place where a short input
    // could make a large tree (a long name shared by many objects through a
    // trait), so the bytes copied are budgeted against the input size.
    bool chargeName(size_t length);

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    size_t nameBudget_ = 0;
    std::string error_;
    ErrorKind errorKind_ = ErrorKind::Malformed;
    std::vector<Value> strings_;
    std::vector<Value> objects_;
    // The object-table indexes of the containers being read, outermost first.
    std::vector<size_t> open_;
    std::vector<Traits> traits_;
};

}  // namespace rt
