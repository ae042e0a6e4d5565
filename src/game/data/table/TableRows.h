#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/value/BlockPool.h"
#include "runtime/value/Value.h"
#include "runtime/value/ValueArray.h"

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
    // The entry for key in one of a table's ordered maps, made empty if the
    // map has none, as operator[] does. Tables arrive sorted by their keys,
    // so a key past the map's last (a new row) or equal to it (the next row
    // of the same group) is found at the end without a search.
    template <typename Map>
    static typename Map::mapped_type& slot(Map& map, const typename Map::key_type& key) {
        if (!map.empty()) {
            const auto last = std::prev(map.end());
            if (map.key_comp()(key, last->first)) return map[key];
            if (!map.key_comp()(last->first, key)) return last->second;
        }
        const auto made =
            map.emplace_hint(map.end(), std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>());
        return made->second;
    }
    // A row's columns, read as a Value's elements are (undefined past the
    // end, and for a row that is no array) but with the array looked up
    // once for the row rather than on every column: the readers read some
    // half a million columns a login. Valid while the row is.
    class Row {
    public:
        explicit Row(const rt::Value& row) {
            if (const rt::ValueArray* array = row.asArray()) {
                cells_ = array->items.data();
                size_ = array->items.size();
            }
        }
        const rt::Value& operator[](size_t index) const {
            return index < size_ ? cells_[index] : rt::Value::undefined();
        }
        const rt::Value& operator[](int index) const {
            return index >= 0 ? (*this)[static_cast<size_t>(index)] : rt::Value::undefined();
        }

    private:
        const rt::Value* cells_ = nullptr;
        size_t size_ = 0;
    };
    // Calls read for each row in order; rows it refuses are logged as one
    // count under the table's name.
    static void forEach(const rt::Value& table, std::string_view name,
                        const std::function<bool(const rt::Value& row)>& read);
    // Whether row is an array of at least size columns whose first columns
    // (every one below size, except those listed in texts) are numbers.
    static bool numbers(const rt::Value& row, size_t size, std::initializer_list<size_t> texts = {});
    // Whether row is an array of at least minSize values whose first value is
    // an int id: the first check of a row whose columns are read one by one.
    // Inline: most rows of a login pass it.
    static bool isRow(const rt::Value& row, size_t minSize) {
        const rt::ValueArray* columns = row.asArray();
        return columns && columns->size() >= minSize && columns->at(0).isInt();
    }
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
    // The same text without a copy, for a column that is read rather than
    // kept: the text itself, or a number's decimal form written into spare.
    // Valid while the row and spare are.
    static std::string_view textView(const rt::Value& v, std::string& spare);
    // A comma-separated text column split at its commas (or at by); the
    // empty text gives an empty list.
    static std::vector<std::string> split(const rt::Value& v, char by = ',');
    // split with every piece read as a whole number (not a number: 0).
    static std::vector<int> intList(const rt::Value& v);
    // The whole number at p, before end, as std::from_chars reads a decimal
    // int (an optional '-', then digits) into out; where its digits end, or
    // null, out unchanged, when p starts no number or it does not fit an
    // int. Inline and without the general reader's checks: a login's tables
    // read tens of thousands of them from their list and prize columns.
    static const char* readInt(const char* p, const char* end, int& out) {
        const bool negative = p != end && *p == '-';
        const char* digit = negative ? p + 1 : p;
        const char* const first = digit;
        uint64_t value = 0;
        for (; digit != end && static_cast<unsigned char>(*digit - '0') < 10; ++digit) {
            // Past the int range it stays past it, whatever digits follow.
            if (value <= UINT32_MAX) value = value * 10 + static_cast<unsigned>(*digit - '0');
        }
        if (digit == first || value > (negative ? uint64_t(1) << 31 : INT32_MAX)) return nullptr;
        out = negative ? static_cast<int>(-static_cast<int64_t>(value)) : static_cast<int>(value);
        return digit;
    }
};
