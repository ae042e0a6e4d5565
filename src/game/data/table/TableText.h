#pragma once

#include <string>
#include <vector>

#include "runtime/value/Value.h"

// Readers for the text columns of the server's positional table rows, which
// may arrive as JSON texts or as bare numbers.
class TableText {
public:
    // A text as it stands, a number in its shortest decimal form, anything
    // else the empty text.
    static std::string text(const rt::Value& v);
    // The column as text, split at every ","; an empty text gives an empty
    // list.
    static std::vector<std::string> textList(const rt::Value& v);
    // textList with every piece read as a whole number (not a number: 0).
    static std::vector<int> intList(const rt::Value& v);
};
