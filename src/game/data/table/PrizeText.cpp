#include "game/data/table/PrizeText.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/data/table/TableRows.h"

namespace {

// The numbers of the entry at p, read where they stand, and p moved past the
// ';' that ends it: "a,b,c" or "a,b,c,d,e", a comma after the last allowed.
// How many were read, or 0 when a piece is not a whole number or there are
// more than five.
size_t readEntry(const char*& p, const char* end, int (&v)[5]) {
    size_t n = 0;
    while (p != end && *p != ';') {
        const char* stop = n < 5 ? TableRows::readInt(p, end, v[n]) : nullptr;
        if (!stop || (stop != end && *stop != ',' && *stop != ';')) {
            n = 0;
            p = std::find(p, end, ';');
            break;
        }
        ++n;
        p = stop != end && *stop == ',' ? stop + 1 : stop;
    }
    if (p != end) ++p;
    return n;
}

}  // namespace

PrizeText::Prizes PrizeText::parse(std::string_view text) {
    // The entries' numbers are read first, into a list kept between calls,
    // so the prizes are made into a list of their exact size without a
    // count of the text's entries beforehand.
    using Entry = std::array<int, 5>;
    static thread_local std::vector<Entry> entries;
    entries.clear();
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        int v[5] = {0, 0, 0, 10000, 0};
        const size_t n = readEntry(p, end, v);
        if (n == 3 || n == 5) entries.push_back({v[0], v[1], v[2], v[3], v[4]});
    }
    Prizes out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(TableRows::make<PrizeVO>(e[0], e[1], e[2], e[3], e[4]));
    return out;
}

PrizeText::Prizes PrizeText::parseColumn(const rt::Value& cell) {
    std::string spare;
    return parse(TableRows::textView(cell, spare));
}
