#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/display/Matrix.h"

namespace rt {

// Display matrices on their way into Cairo, which puts a whole context into
// an error state (every later drawing of the frame lost) for a matrix it
// cannot invert: every matrix is checked with usable() before it is set.
class CairoMatrix {
public:
    // Finite, and not squeezing the plane to (almost) nothing.
    static bool usable(const Matrix& m) {
        if (!std::isfinite(m.a) || !std::isfinite(m.b) || !std::isfinite(m.c) || !std::isfinite(m.d) ||
            !std::isfinite(m.tx) || !std::isfinite(m.ty))
            return false;
        double det = m.a * m.d - m.b * m.c;
        return std::isfinite(det) && std::abs(det) > 1e-12;
    }
    static cairo_matrix_t of(const Matrix& m) {
        cairo_matrix_t c;
        cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
        return c;
    }
    static void set(cairo_t* cr, const Matrix& m) {
        cairo_matrix_t c = of(m);
        cairo_set_matrix(cr, &c);
    }
    // The longest a unit vector can come out of the matrix (its larger singular value).
    static double stretch(const Matrix& m) {
        double sum = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
        double det = m.a * m.d - m.b * m.c;
        return std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
    }
};

}  // namespace rt
