#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/BlockPool.h"
#include "runtime/value/Value.h"

// The row walk the static tables share. A table arrives as a collection of
// positional rows, a list or an object whose values are the rows; each table
// reads its own columns, and a row that is not of the table's form is left
// out and counted, so a damaged row costs one row rather than the table.
//
//     TableRows::forEach(table, "equ_table", [](const rt::Value& row) {
//         if (!TableRows::numbers(row, 16)) return false;
//         ...
//         return true;
//     });
class TableRows {
public:
    // Rows have a pool of their own, apart from the parsed values': rows
    // freed into the values' lists would scatter the blocks that the next
    // parse takes in order. A login builds tens of thousands of rows into
    // memory fresh to the process, where the general allocator is slowest.
    using RowPool = rt::BlockPool<struct RowBlocks, 512>;

    // A row object (or a piece of one) for a table's lists, from the row
    // pool rather than the general allocator.
    template <typename T, typename... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        return std::allocate_shared<T>(rt::BlockAllocator<T, RowPool>(), std::forward<Args>(args)...);
    }
    // Calls read for each row in order; rows it refuses are logged as one
    // count under the table's name.
    static void forEach(const rt::Value& table, std::string_view name,
                        const std::function<bool(const rt::Value& row)>& read);
    // Whether row is an array of at least size columns whose first columns
    // (every one below size, except those listed in texts) are numbers.
    static bool numbers(const rt::Value& row, size_t size, std::initializer_list<size_t> texts = {});
    // Whether row is an array of at least minSize values whose first value is
    // an int id: the first check of a row whose columns are read one by one.
    static bool isRow(const rt::Value& row, size_t minSize);
    // Whether every column listed holds a number. Booleans count here: some
    // columns are flags the server writes as 0 and 1 or as true and false.
    static bool numbersAt(const rt::Value& row, std::initializer_list<int> columns);
    // The same for the columns from first to last, both included.
    static bool numbersFrom(const rt::Value& row, int first, int last);
    // Whether the listed columns are whole numbers of 0 or more: the ids that
    // name icons, figures and skin classes, which build paths and class names.
    static bool ids(const rt::Value& row, std::initializer_list<size_t> columns);
    // A text column; a number the server sent in its place reads as its
    // decimal form, anything else as the empty text.
    static std::string text(const rt::Value& v);
    // A comma-separated text column split at its commas; the empty text gives
    // an empty list.
    static std::vector<std::string> split(const rt::Value& v);
    // split with every piece read as a whole number (not a number: 0).
    static std::vector<int> intList(const rt::Value& v);
};
