#pragma once

#include <array>

namespace rt {

// A 4 x 5 colour matrix: rows red, green, blue, alpha; columns red, green,
// blue, alpha, offset (offsets in 0..255 units), applied to unpremultiplied
// colours. The default leaves every colour as it is.
struct ColorMatrixFilter {
    std::array<double, 20> matrix = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    ColorMatrixFilter() = default;
    explicit ColorMatrixFilter(const std::array<double, 20>& m) : matrix(m) {}

    bool operator==(const ColorMatrixFilter&) const = default;
};

}  // namespace rt
