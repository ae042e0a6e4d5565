#include "game/data/table/PrizeText.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "game/data/table/TableRows.h"

namespace {

bool toInt(std::string_view s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

PrizeText::Prizes PrizeText::parse(std::string_view text) {
    Prizes out;
    out.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), ';')) + 1);
    while (!text.empty()) {
        const size_t semi = text.find(';');
        std::string_view entry = text.substr(0, semi);
        text = semi == std::string_view::npos ? std::string_view() : text.substr(semi + 1);
        int v[5] = {0, 0, 0, 10000, 0};
        size_t n = 0;
        bool ok = true;
        while (ok && !entry.empty() && n < 5) {
            const size_t comma = entry.find(',');
            ok = toInt(entry.substr(0, comma), v[n++]);
            entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
        }
        if (!ok || !entry.empty() || (n != 3 && n != 5)) continue;
        out.push_back(TableRows::make<PrizeVO>(v[0], v[1], v[2], v[3], v[4]));
    }
    return out;
}
