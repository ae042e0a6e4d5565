#include "runtime/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace rt {

void Matrix::concat(const Matrix& m) {
    Matrix r(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
             tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
    *this = r;
}

bool Matrix::invertible() const {
    double det = a * d - b * c;
    return det != 0 && std::isfinite(det);
}

bool Matrix::invert() {
    double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return false;
    Matrix r(d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det);
    *this = r;
    return true;
}

void Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
}

void Matrix::scale(double sx, double sy) {
    concat(Matrix(sx, 0, 0, sy, 0, 0));
}

void Matrix::rotate(double radians) {
    double cs = std::cos(radians);
    double sn = std::sin(radians);
    concat(Matrix(cs, sn, -sn, cs, 0, 0));
}

void Matrix::createBox(double scaleX, double scaleY, double rotation, double x, double y) {
    double cs = std::cos(rotation);
    double sn = std::sin(rotation);
    *this = Matrix(scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, x, y);
}

void Matrix::createGradientBox(double width, double height, double rotation, double x, double y) {
    createBox(width / 1638.4, height / 1638.4, rotation, x + width / 2, y + height / 2);
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    if (r.isEmpty()) return {};
    Point p[4] = {transformPoint({r.left(), r.top()}), transformPoint({r.right(), r.top()}),
                  transformPoint({r.left(), r.bottom()}), transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace rt
