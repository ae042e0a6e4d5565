#include "engine/ui/list/TileIndex.h"

namespace {

constexpr size_t MOST_DIGITS = 3;

}  // namespace

int tileIndex(std::string_view name, std::string_view prefix) {
    const size_t at = name.find(prefix);
    if (at == std::string_view::npos) return -1;
    const std::string_view digits = name.substr(at + prefix.size());
    if (digits.empty() || digits.size() > MOST_DIGITS) return -1;
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}
