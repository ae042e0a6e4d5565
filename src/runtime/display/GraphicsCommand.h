#pragma once

#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

#include "runtime/display/Matrix.h"

namespace rt {

// The drawing commands a Graphics records, in the order they were given. The
// renderer replays them with these rules, which the hit test follows too:
// - a fill runs from its begin command to the end command, the next begin
//   command or the end of the list; every subpath drawn meanwhile is filled
//   together, by the even-odd rule unless a winding command said non-zero,
//   and open subpaths are closed for the fill;
// - every segment is stroked with the line style current when it was drawn;
//   a style with NaN thickness draws no lines, thickness 0 a hairline;
// - the pen starts at (0, 0); the shape commands draw closed subpaths of
//   their own and leave the pen at their start.

enum class GradientType : uint8_t { Linear, Radial };
enum class SpreadMethod : uint8_t { Pad, Reflect, Repeat };
enum class CapsStyle : uint8_t { Round, None, Square };
enum class JointStyle : uint8_t { Round, Bevel, Miter };
enum class Winding : uint8_t { EvenOdd, NonZero };

struct GraphicsSolidFill {
    uint32_t color = 0;
    double alpha = 1;
};

// Colours at ratios 0..255 along the gradient; the matrix maps the unit
// gradient box (-819.2 .. 819.2 on each axis) into the shape's space.
struct GraphicsGradientFill {
    GradientType type = GradientType::Linear;
    std::vector<uint32_t> colors;
    std::vector<double> alphas;
    std::vector<double> ratios;
    Matrix matrix;
    SpreadMethod spread = SpreadMethod::Pad;
};

struct GraphicsEndFill {};

struct GraphicsStroke {
    double thickness = std::numeric_limits<double>::quiet_NaN();
    uint32_t color = 0;
    double alpha = 1;
    CapsStyle caps = CapsStyle::Round;
    JointStyle joints = JointStyle::Round;
    double miterLimit = 3;
};

struct GraphicsWinding {
    Winding winding = Winding::EvenOdd;
};

struct GraphicsMoveTo {
    double x, y;
};
struct GraphicsLineTo {
    double x, y;
};
struct GraphicsCurveTo {
    double controlX, controlY, anchorX, anchorY;
};
struct GraphicsCubicCurveTo {
    double control1X, control1Y, control2X, control2Y, anchorX, anchorY;
};
struct GraphicsRect {
    double x, y, width, height;
};
// Corners are quarter ellipses ellipseWidth by ellipseHeight.
struct GraphicsRoundRect {
    double x, y, width, height, ellipseWidth, ellipseHeight;
};
struct GraphicsCircle {
    double x, y, radius;
};
struct GraphicsEllipse {
    double x, y, width, height;
};

using GraphicsCommand =
    std::variant<GraphicsSolidFill, GraphicsGradientFill, GraphicsEndFill, GraphicsStroke, GraphicsWinding,
                 GraphicsMoveTo, GraphicsLineTo, GraphicsCurveTo, GraphicsCubicCurveTo, GraphicsRect,
                 GraphicsRoundRect, GraphicsCircle, GraphicsEllipse>;

}  // namespace rt
