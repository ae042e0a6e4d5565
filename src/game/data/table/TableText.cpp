/*
 * Turns one cell into a text, a list of texts or a list of ints, each reader built on the one
 * before it.
 */
#include "game/data/table/TableText.h"

#include <charconv>
#include <string_view>

std::string TableText::text(const rt::Value& v) {
    if (v.isString()) return std::string(v.stringView());
    if (v.isNumber()) return v.toString();
    return {};
}

std::vector<std::string> TableText::textList(const rt::Value& v) {
    std::vector<std::string> out;
    const std::string all = text(v);
    if (all.empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t comma = all.find(',', start);
        // A comma at the very end leaves start equal to the length, where substr still gives an
        // empty piece, so "a," yields two entries.
        out.push_back(all.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::vector<int> TableText::intList(const rt::Value& v) {
    std::vector<int> out;
    for (const std::string& piece : textList(v)) {
        int n = 0;
        // On failure n keeps its 0, also for a number too large for an int, so the list has one
        // entry for every piece and positions still match.
        std::from_chars(piece.data(), piece.data() + piece.size(), n);
        out.push_back(n);
    }
    return out;
}
