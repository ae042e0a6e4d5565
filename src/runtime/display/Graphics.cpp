#include "runtime/display/Graphics.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/DisplayObject.h"

namespace rt {

namespace {

constexpr size_t MAX_GRADIENT_STOPS = 16;

double unitAlpha(double alpha) {
    return std::isnan(alpha) ? 1 : std::clamp(alpha, 0.0, 1.0);
}

}  // namespace

void Graphics::beginFill(uint32_t color, double alpha) {
    record(GraphicsSolidFill{color & 0xFFFFFF, unitAlpha(alpha)});
}

void Graphics::beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                                 std::vector<double> ratios, const Matrix& matrix, SpreadMethod spread) {
    size_t n = std::min({colors.size(), alphas.size(), ratios.size(), MAX_GRADIENT_STOPS});
    colors.resize(n);
    alphas.resize(n);
    ratios.resize(n);
    for (auto& c : colors) c &= 0xFFFFFF;
    for (auto& a : alphas) a = unitAlpha(a);
    for (auto& r : ratios) r = std::isnan(r) ? 0 : std::clamp(r, 0.0, 255.0);
    GraphicsGradientFill fill{type, std::move(colors), std::move(alphas), std::move(ratios), matrix, spread};
    record(std::move(fill));
}

void Graphics::endFill() {
    record(GraphicsEndFill{});
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
    if (std::isfinite(thickness)) thickness = std::clamp(thickness, 0.0, 255.0);
    record(GraphicsStroke{thickness, color & 0xFFFFFF, unitAlpha(alpha), caps, joints,
                          std::isfinite(miterLimit) ? std::clamp(miterLimit, 1.0, 255.0) : 3});
}

void Graphics::moveTo(double x, double y) {
    record(GraphicsMoveTo{x, y});
}

void Graphics::lineTo(double x, double y) {
    record(GraphicsLineTo{x, y});
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    record(GraphicsCurveTo{cx, cy, ax, ay});
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
    record(GraphicsCubicCurveTo{c1x, c1y, c2x, c2y, ax, ay});
}

void Graphics::drawRect(double x, double y, double width, double height) {
    record(GraphicsRect{x, y, width, height});
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    record(GraphicsRoundRect{x, y, width, height, ellipseWidth, ellipseHeight});
}

void Graphics::drawCircle(double x, double y, double radius) {
    record(GraphicsCircle{x, y, radius});
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    record(GraphicsEllipse{x, y, width, height});
}

void Graphics::drawPath(const std::vector<int>& commands, const std::vector<double>& data, Winding winding) {
    record(GraphicsWinding{winding});
    size_t at = 0;
    auto take = [&](size_t n) { return at + n <= data.size(); };
    for (int c : commands) {
        if (c == 1 && take(2)) {
            moveTo(data[at], data[at + 1]);
            at += 2;
        } else if (c == 2 && take(2)) {
            lineTo(data[at], data[at + 1]);
            at += 2;
        } else if (c == 3 && take(4)) {
            curveTo(data[at], data[at + 1], data[at + 2], data[at + 3]);
            at += 4;
        } else if (c == 6 && take(6)) {
            cubicCurveTo(data[at], data[at + 1], data[at + 2], data[at + 3], data[at + 4], data[at + 5]);
            at += 6;
        } else if (c != 0) {
            break;
        }
    }
}

void Graphics::clear() {
    if (commands_.empty()) return;
    if (owner_) owner_->invalidate();
    commands_.clear();
    geometry_.reset();
}

void Graphics::copyFrom(const Graphics& other) {
    if (&other == this) return;
    if (owner_) owner_->invalidate();
    commands_ = other.commands_;
    geometry_.reset();
}

void Graphics::record(GraphicsCommand command) {
    if (owner_) owner_->invalidate();
    commands_.push_back(std::move(command));
    geometry_.reset();
}

const GraphicsGeometry& Graphics::geometry() const {
    if (!geometry_) geometry_ = std::make_unique<GraphicsGeometry>(commands_);
    return *geometry_;
}

}  // namespace rt
