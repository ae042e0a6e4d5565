#include "engine/util/NumToString.h"

#include <cstdio>

namespace {

// n / unit with exactly three decimals, the half-way case rounded up as the
// runtime's toFixed does. Done in whole numbers, so 1088 bytes is 1.063kb
// and not whatever the binary fraction of 1.0625 happens to print as.
std::string thousandths(uint64_t n, uint64_t unit) {
    const uint64_t scaled = (n * 1000 + unit / 2) / unit;
    char text[32];
    std::snprintf(text, sizeof text, "%llu.%03llu", static_cast<unsigned long long>(scaled / 1000),
                  static_cast<unsigned long long>(scaled % 1000));
    return text;
}

}  // namespace

std::string NumToString::one(int i) {
    if (i < 0 || i >= static_cast<int>(std::size(capital))) return {};
    return std::string(capital[i]);
}

std::string NumToString::oneSmall(int i) {
    if (i < 0 || i >= static_cast<int>(std::size(small))) return {};
    return std::string(small[i]);
}

std::string NumToString::bytesToString(uint32_t n) {
    if (n < 1024) return std::to_string(n) + "b";
    if (n < 102400) return thousandths(n, 1024) + "kb";
    if (n < 1048576) return std::to_string(n / 1024) + "kb";
    return thousandths(n, 1048576) + "mb";
}
