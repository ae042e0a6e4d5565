#pragma once

#include <string>
#include <string_view>

#include "runtime/value/Value.h"

// The checks the round-report readers share. The server's positional arrays
// are read only after these hold, so a malformed record is refused whole and
// never indexes past its end or names a seat that does not exist.
namespace reportRead {

// An array of at least n elements.
inline bool isArrayOf(const rt::Value& v, size_t n) {
    return v.isArray() && v.size() >= n;
}

// "a" or "b".
inline bool isTeam(const rt::Value& v) {
    return v.isString() && (v.stringView() == "a" || v.stringView() == "b");
}

inline bool isSeat(const rt::Value& v) {
    return v.isInt() && v.toInt() >= 1 && v.toInt() <= 9;
}

// A flag is a boolean, a number or null; it is true by the usual truth.
inline bool isFlag(const rt::Value& v) {
    return v.isBool() || v.isNumber() || v.isNull();
}

// The number 0 that marks an absent element (an attacker that does not act,
// a target that does not parry).
inline bool isAbsent(const rt::Value& v) {
    return v.isNumber() && v.toNumber() == 0;
}

// A list element that may be null for "none".
inline bool isList(const rt::Value& v) {
    return v.isArray() || v.isNull();
}

}  // namespace reportRead
