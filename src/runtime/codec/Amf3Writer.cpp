#include "runtime/codec/Amf3Writer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <emmintrin.h>

#include "runtime/codec/Amf3Markers.h"
#include "runtime/codec/Amf3Reader.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {

namespace {

// Writes one to four bytes at p, shortest form first: one byte, which
// counts, flags and most small numbers take, then two, which row numbers and
// most table columns take. Each form is stored byte by byte, high 7-bit group
// first, flagged as continued but for the last.
[[gnu::always_inline]] inline uint8_t* putU29(uint8_t* p, uint32_t v) {
    v &= 0x1FFFFFFF;
    if (v < 0x80) [[likely]] {
        *p = static_cast<uint8_t>(v);
        return p + 1;
    }
    if (v < 0x4000) {
        p[0] = static_cast<uint8_t>(v >> 7 | 0x80);
        p[1] = static_cast<uint8_t>(v & 0x7F);
        return p + 2;
    }
    if (v < 0x200000) {
        p[0] = static_cast<uint8_t>(v >> 14 | 0x80);
        p[1] = static_cast<uint8_t>((v >> 7 & 0x7F) | 0x80);
        p[2] = static_cast<uint8_t>(v & 0x7F);
        return p + 3;
    }
    // The fourth byte keeps all eight bits.
    p[0] = static_cast<uint8_t>(v >> 22 | 0x80);
    p[1] = static_cast<uint8_t>((v >> 15 & 0x7F) | 0x80);
    p[2] = static_cast<uint8_t>((v >> 8 & 0x7F) | 0x80);
    p[3] = static_cast<uint8_t>(v & 0xFF);
    return p + 4;
}

// A whole number in the 29-bit range, other than -0, is an integer on the
// wire; at most nine bytes. The truncation is the processor's, which gives
// INT32_MIN for what does not fit, so one range test on the integer and one
// comparison of the double decide.
[[gnu::always_inline]] inline uint8_t* putNumber(uint8_t* p, double d) {
    const int32_t whole = _mm_cvttsd_si32(_mm_set_sd(d));
    const uint64_t bits = std::bit_cast<uint64_t>(d);
    if (static_cast<double>(whole) == d &&
        static_cast<uint32_t>(whole) - static_cast<uint32_t>(amf3::INT_MIN_29) <=
            static_cast<uint32_t>(amf3::INT_MAX_29 - amf3::INT_MIN_29) &&
        bits != 0x8000000000000000ull) {
        *p = amf3::INTEGER;
        return putU29(p + 1, static_cast<uint32_t>(whole));
    }
    *p = amf3::DOUBLE;
    static_assert(std::endian::native == std::endian::little);
    const uint64_t bigEndian = __builtin_bswap64(bits);
    std::memcpy(p + 1, &bigEndian, sizeof bigEndian);
    return p + 1 + sizeof bigEndian;
}

// Texts are mostly shorter than 32 bytes: they are copied in two moves of
// a fixed size that overlap, rather than by a call.
[[gnu::always_inline]] inline void copyText(uint8_t* to, const char* from, size_t n) {
    if (n > 32) {
        std::memcpy(to, from, n);
    } else if (n >= 16) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else {
        for (size_t i = 0; i < n; ++i) to[i] = static_cast<uint8_t>(from[i]);
    }
}

// The most any value writes before its text, members or bytes: a marker and
// a double, or a marker, a U29 and the empty associative part.
constexpr size_t VALUE_HEAD = 16;

}  // namespace

uint8_t* Amf3Writer::grow(uint8_t* p, size_t n) {
    const size_t used = static_cast<size_t>(p - out_.data());
    out_.resize(std::max({out_.size() * 2, used + n, size_t(256)}));
    limit_ = out_.data() + out_.size();
    return out_.data() + used;
}

// Callers have checked the length against amf3::MAX_COUNT. Inline, since
// tables hold a text in nearly every row and a call would cost a tenth of
// what a text costs.
[[gnu::always_inline]] inline uint8_t* Amf3Writer::writeString(uint8_t* p, Run& run, std::string_view text) {
    // The empty string is never entered into the table.
    if (text.empty()) {
        p = room(p, 1, run);
        *p = 0x01;
        return p + 1;
    }
    if (const uint32_t earlier = run.strings.findOrAdd(text, strings_); earlier != Amf3StringTable::ABSENT)
        return putU29(room(p, 4, run), earlier << 1);
    p = putU29(room(p, 4 + text.size(), run), static_cast<uint32_t>(text.size()) << 1 | 1);
    copyText(p, text.data(), text.size());
    return p + text.size();
}

template <typename Write>
[[gnu::always_inline]] inline uint8_t* Amf3Writer::writeContainer(uint8_t* p, Run& run, Write write) {
    leave(run);
    p = write();
    run = enter();
    return p;
}

[[gnu::always_inline]] inline bool Amf3Writer::isReference(const void* container, bool shared,
                                                           uint32_t& number) {
    // A container that one value alone holds is met once in the walk, so it
    // only takes its number; the table is for the shared ones, which are few
    // even in a store of large tables.
    // The first container is the value handed in, which may be the very one
    // inside the graph that closes a cycle back to it: it is always entered.
    number = objectCount_;
    if (number == 0) root_ = container;
    if (!shared && container != root_) {
        ++objectCount_;
        return false;
    }
    return metBefore(container, number);
}

bool Amf3Writer::metBefore(const void* container, uint32_t& number) {
    auto [it, added] = objects_.try_emplace(container, number);
    if (added) {
        ++objectCount_;
        return false;
    }
    number = it->second;
    return true;
}

uint8_t* Amf3Writer::unrepresentable(uint8_t* p) {
    complete_ = false;
    unshared_ = false;
    *p = amf3::NULL_VALUE;
    return p + 1;
}

[[gnu::always_inline]] inline bool Amf3Writer::mayMeetAgain(const Value& value) {
    const bool shared = value.useCount() > 1;
    if (shared) unshared_ = false;
    return shared;
}

// Inline into the loops over members, where nearly every value is a number,
// a text or a flag; containers call out.
template <bool INLINE_ARRAYS>
[[gnu::always_inline]] inline uint8_t* Amf3Writer::writeValue(uint8_t* p, Run& run, const Value& value,
                                                              int depth) {
    p = room(p, VALUE_HEAD, run);
    // Numbers and texts first, as tests the processor predicts better than
    // one jump through a table.
    if (value.isNumber()) return putNumber(p, value.toNumber());
    const Value::Type type = value.type();
    if (type == Value::Type::String) {
        const std::string_view text = value.stringView();
        if (text.size() > amf3::MAX_COUNT) return unrepresentable(p);
        *p = amf3::STRING;
        return writeString(p + 1, run, text);
    }
    switch (type) {
        case Value::Type::Undefined:
            *p = amf3::UNDEFINED;
            return p + 1;
        case Value::Type::Null:
            *p = amf3::NULL_VALUE;
            return p + 1;
        case Value::Type::Boolean:
            *p = value.toBool() ? amf3::TRUE_VALUE : amf3::FALSE_VALUE;
            return p + 1;
        case Value::Type::Array:
            if constexpr (INLINE_ARRAYS) {
                return writeArrayIn<false>(p, run, *value.asArray(), depth, mayMeetAgain(value));
            } else {
                return writeContainer(
                    p, run, [&] { return writeArray(p, *value.asArray(), depth, mayMeetAgain(value)); });
            }
        case Value::Type::Object:
            return writeContainer(
                p, run, [&] { return writeObject(p, *value.asObject(), depth, mayMeetAgain(value)); });
        case Value::Type::Bytes:
            if (value.asBytes()->length() > amf3::MAX_COUNT) break;
            return writeContainer(p, run,
                                  [&] { return writeBytes(p, *value.asBytes(), mayMeetAgain(value)); });
        case Value::Type::Number:
        case Value::Type::String:
        case Value::Type::Native:
            break;
    }
    return unrepresentable(p);
}

bool Amf3Writer::write(const Value& value) {
    const bool complete = writeOver(out_.size(), value);
    out_.resize(end_);
    return complete;
}

bool Amf3Writer::writeOver(size_t offset, const Value& value) {
    limit_ = out_.data() + out_.size();
    Run run = enter();
    uint8_t* const end = writeValue<false>(out_.data() + offset, run, value, 0);
    leave(run);
    end_ = static_cast<size_t>(end - out_.data());
    return complete_;
}

// A container whose members would lie deeper than the reader accepts is
// replaced by null, so that everything written can be read back; only past
// that bound does it matter whether the container is a reference.
// The depth test is inline, since every container makes it; the table is
// looked into only past the bound.
template <typename Container>
[[gnu::always_inline]] inline bool Amf3Writer::tooDeep(const Container& container, int depth) const {
    if (depth < Amf3Reader::MAX_DEPTH) [[likely]]
        return false;
    return container.size() > 0 && !objects_.contains(&container);
}

// writeValue has made room for the head.
template <bool INLINE_ARRAYS>
[[gnu::always_inline]] inline uint8_t* Amf3Writer::writeArrayIn(uint8_t* p, Run& run, const ValueArray& array,
                                                                int depth, bool shared) {
    if (tooDeep(array, depth)) return unrepresentable(p);
    *p++ = amf3::ARRAY;
    uint32_t number;
    if (isReference(&array, shared, number)) return putU29(p, number << 1);
    p = putU29(p, static_cast<uint32_t>(array.size()) << 1 | 1);
    *p++ = 0x01;  // no associative part
    for (const Value& item : array.items) p = writeValue<INLINE_ARRAYS>(p, run, item, depth + 1);
    return p;
}

uint8_t* Amf3Writer::writeArray(uint8_t* p, const ValueArray& array, int depth, bool shared) {
    Run run = enter();
    p = writeArrayIn<true>(p, run, array, depth, shared);
    leave(run);
    return p;
}

uint8_t* Amf3Writer::writeObject(uint8_t* p, const ValueObject& object, int depth, bool shared) {
    if (tooDeep(object, depth)) return unrepresentable(p);
    *p++ = amf3::OBJECT;
    uint32_t number;
    if (isReference(&object, shared, number)) return putU29(p, number << 1);

    std::string_view className = object.className();
    if (className.size() > amf3::MAX_COUNT) {
        className = {};
        complete_ = false;
    }
    Run run = enter();
    if (const uint32_t trait = traits_.findOrAdd(className); trait != Amf3StringTable::ABSENT) {
        p = putU29(p, trait << 2 | 1);
    } else {
        // Inline object, inline traits, not externalizable, dynamic, no
        // sealed members.
        *p++ = 0x0B;
        p = writeString(p, run, className);
    }

    for (const auto& [key, item] : object.entries()) {
        if (key.empty() || key.size() > amf3::MAX_COUNT) {
            complete_ = false;
            unshared_ = false;
            continue;
        }
        p = writeString(p, run, key);
        p = writeValue<true>(p, run, item, depth + 1);
    }
    p = writeString(p, run, {});
    leave(run);
    return p;
}

uint8_t* Amf3Writer::writeBytes(uint8_t* p, const ByteArray& bytes, bool shared) {
    *p++ = amf3::BYTE_ARRAY;
    uint32_t number;
    if (isReference(&bytes, shared, number)) return putU29(p, number << 1);
    p = putU29(p, static_cast<uint32_t>(bytes.length()) << 1 | 1);
    if (bytes.length() == 0) return p;
    // Only the run's end is used: the bytes enter no table.
    Run run = enter();
    p = room(p, bytes.length(), run);
    std::memcpy(p, bytes.data(), bytes.length());
    return p + bytes.length();
}

}  // namespace rt
