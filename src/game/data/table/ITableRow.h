#pragma once

#include <string_view>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// A row of a static table that answers its fields by name. Description texts
// of the tables name fields of their own row between hash marks
// (DecodeString::replaceField), so every row answers each of its fields under
// the name the table gives it, spelt exactly so.
class ITableRow : public rt::Object {
public:
    // The field's value; undefined when the row has no field of that name.
    virtual rt::Value field(std::string_view name) const = 0;
};
