#pragma once

#include <initializer_list>
#include <string>

#include "runtime/value/Value.h"

// The checks every table reader makes of a positional row before it builds
// the row's record: a row that is no list, is shorter than its table's rows,
// or holds something other than a number where a number belongs is dropped
// whole (and logged by the caller), never half read.
namespace RowRead {

// An array of at least minSize values whose first value is an int id.
inline bool isRow(const rt::Value& row, size_t minSize) {
    return row.isArray() && row.size() >= minSize && row[0].isInt();
}

// Every position listed holds a number (booleans count: some columns are
// flags the server writes as 0 and 1 or as true and false).
inline bool numbersAt(const rt::Value& row, std::initializer_list<int> positions) {
    for (int p : positions) {
        const rt::Value& v = row[p];
        if (!v.isNumber() && !v.isBool()) return false;
    }
    return true;
}

// Numbers from position first to last, both included.
inline bool numbersFrom(const rt::Value& row, int first, int last) {
    for (int p = first; p <= last; ++p) {
        const rt::Value& v = row[p];
        if (!v.isNumber() && !v.isBool()) return false;
    }
    return true;
}

// A text column; the server may write a numeric text as a number.
inline std::string text(const rt::Value& v) {
    if (v.isString()) return std::string(v.stringView());
    if (v.isNumber()) return v.toString();
    return {};
}

}  // namespace RowRead
