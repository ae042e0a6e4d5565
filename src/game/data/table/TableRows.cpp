/*
 * Walks the rows of a server table and supplies the checks and cell readers that the tables' row
 * callbacks use. A callback first tests the row's shape with one of the boolean checks, then reads
 * its cells, and its false return makes the walk count the row as left out. Nothing is kept
 * between calls. The list readers go through one text view, so a bare number in a list column
 * reads as a list of one piece.
 */
#include "game/data/table/TableRows.h"

#include <algorithm>

#include "runtime/io/Log.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

void TableRows::forEach(const rt::Value& table, std::string_view name,
                        const std::function<bool(const rt::Value& row)>& read) {
    // A table that is neither an array nor an object runs no callback and logs nothing, so its
    // caller simply ends up with no rows.
    size_t skipped = 0;
    auto take = [&](const rt::Value& row) {
        if (!read(row)) ++skipped;
    };
    if (table.isArray()) {
        for (size_t i = 0; i < table.size(); ++i) take(table[i]);
    } else if (const rt::ValueObject* rows = table.asObject()) {
        for (const auto& entry : rows->entries()) take(entry.second);
    }
    if (skipped) {
        rt::log("table", std::string(name) + " left out " + std::to_string(skipped) + " malformed rows");
    }
}

// The checks below run on every column of every row of a login's tables, so
// they read the row's elements directly rather than through an indexing
// call per column.
bool TableRows::numbers(const rt::Value& row, size_t size, std::initializer_list<size_t> texts) {
    const rt::ValueArray* columns = row.asArray();
    // Only a shorter row is refused; columns past size are allowed and go unchecked.
    if (!columns || columns->size() < size) return false;
    const rt::Value* const first = columns->items.data();
    const rt::Value* const last = first + size;
    for (const rt::Value* cell = first; cell != last; ++cell) {
        if (cell->isNumber()) continue;
        const auto column = static_cast<size_t>(cell - first);
        // A column listed in texts may hold either a string or a number. With size 5 and texts {3,
        // 4}, the row [1, 10, 20, "a", 7] passes, while a string in column 2 fails it.
        if (!cell->isString() || std::find(texts.begin(), texts.end(), column) == texts.end()) return false;
    }
    return true;
}

namespace {

bool numberOrFlag(const rt::Value& v) {
    return v.isNumber() || v.isBool();
}

}  // namespace

bool TableRows::numbersAt(const rt::Value& row, std::initializer_list<int> columns) {
    // With no columns listed there is nothing to fail, so even a row that is no array passes; ids
    // keeps the same rule.
    if (!row.isArray()) return columns.size() == 0;
    const Row cells(row);
    return std::all_of(columns.begin(), columns.end(), [&](int c) { return numberOrFlag(cells[c]); });
}

bool TableRows::numbersFrom(const rt::Value& row, int first, int last) {
    const rt::ValueArray* cells = row.asArray();
    // An empty range passes before the row is looked at, so this test has to stay ahead of the
    // array test.
    if (first > last) return true;
    // A column before the first or past the row's end is no number.
    if (!cells || first < 0 || static_cast<size_t>(last) >= cells->size()) return false;
    const rt::Value* const end = cells->items.data() + last + 1;
    for (const rt::Value* cell = cells->items.data() + first; cell != end; ++cell) {
        if (!numberOrFlag(*cell)) return false;
    }
    return true;
}

bool TableRows::ids(const rt::Value& row, std::initializer_list<size_t> columns) {
    if (!row.isArray()) return columns.size() == 0;
    const Row cells(row);
    for (size_t i : columns) {
        // An int's number is whole, so its sign is the number's.
        const rt::Value& cell = cells[i];
        // A listed column past the row's end reads as undefined, which is no int, so a short row
        // is refused here without a length check.
        if (!cell.isInt() || cell.toNumber() < 0) return false;
    }
    return true;
}

std::string TableRows::text(const rt::Value& v) {
    if (v.isString()) return std::string(v.stringView());
    if (v.isNumber()) return v.toString();
    return {};
}

std::string_view TableRows::textView(const rt::Value& v, std::string& spare) {
    if (v.isString()) return v.stringView();
    spare = text(v);
    return spare;
}

// Every table of a login splits its list columns, so the pieces are read in
// place rather than copied into a text first.
std::vector<std::string> TableRows::split(const rt::Value& v, char by) {
    // Declared before the view and kept to the end of the function, because for a number the view
    // points into this string.
    std::string spare;
    std::string_view all = textView(v, spare);
    std::vector<std::string> parts;
    if (all.empty()) return parts;
    parts.reserve(static_cast<size_t>(std::count(all.begin(), all.end(), by)) + 1);
    while (true) {
        const size_t at = all.find(by);
        // Empty pieces are kept, so positions hold: "a,,b" gives "a", "", "b", and "a," gives "a"
        // and "". The last piece has no separator after it, and its npos length takes the rest.
        parts.emplace_back(all.substr(0, at));
        if (at == std::string_view::npos) return parts;
        all.remove_prefix(at + 1);
    }
}

std::vector<int> TableRows::intList(const rt::Value& v) {
    std::string spare;
    std::string_view all = textView(v, spare);
    std::vector<int> out;
    if (all.empty()) return out;
    out.reserve(static_cast<size_t>(std::count(all.begin(), all.end(), ',')) + 1);
    while (true) {
        const size_t comma = all.find(',');
        const std::string_view piece = all.substr(0, comma);
        int n = 0;
        // The result pointer is ignored because a failed read leaves n at 0. Digits before other
        // characters still count: "7,,x,12b" gives 7, 0, 0, 12.
        readInt(piece.data(), piece.data() + piece.size(), n);
        out.push_back(n);
        if (comma == std::string_view::npos) return out;
        all.remove_prefix(comma + 1);
    }
}
