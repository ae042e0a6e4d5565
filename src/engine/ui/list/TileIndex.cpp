#include "engine/ui/list/TileIndex.h"

namespace {

constexpr std::string_view PREFIX = "tile_";
constexpr size_t MOST_DIGITS = 3;
constexpr size_t MOST_PART_DIGITS = 4;

int number(std::string_view digits, size_t most) {
    if (digits.empty() || digits.size() > most) return -1;
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

int tileIndex(std::string_view name) {
    const size_t at = name.find(PREFIX);
    if (at == std::string_view::npos) return -1;
    return number(name.substr(at + PREFIX.size()), MOST_DIGITS);
}

int indexAfter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return -1;
    return number(name.substr(prefix.size()), MOST_PART_DIGITS);
}
