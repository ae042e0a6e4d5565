#pragma once

#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"

namespace rt {

// The runtime's 2D affine matrix: x' = a x + c y + tx, y' = b x + d y + ty.
// concat(m) appends m, so the result first applies this matrix and then m,
// which is how a child's matrix is followed by its parent's on the way to the
// stage.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Matrix() = default;
    Matrix(double a, double b, double c, double d, double tx, double ty)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    void identity() { *this = Matrix(); }
    void concat(const Matrix& m);
    // This matrix followed by next, as a new matrix.
    Matrix then(const Matrix& next) const {
        Matrix r = *this;
        r.concat(next);
        return r;
    }
    // False, leaving the matrix unchanged, when it has no inverse (a zero scale).
    bool invert();
    bool invertible() const;
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    void rotate(double radians);
    void createBox(double scaleX, double scaleY, double rotation = 0, double tx = 0, double ty = 0);
    // The matrix a gradient fill maps its unit box (-819.2 .. 819.2) through to
    // cover the given box, as the runtime defines it.
    void createGradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0);

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The bounding box of the transformed rectangle; empty stays empty.
    Rectangle transformRect(const Rectangle& r) const;

    bool operator==(const Matrix& o) const = default;
};

}  // namespace rt
