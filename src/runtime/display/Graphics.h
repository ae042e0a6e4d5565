#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "runtime/display/GraphicsCommand.h"
#include "runtime/display/GraphicsGeometry.h"

namespace rt {

class DisplayObject;

// The runtime's vector drawing API of a Shape or Sprite. It records commands
// (GraphicsCommand.h says how they are drawn) for the renderer to replay, and
// answers bounds and shape hits from them. Every change marks the owner for
// redrawing. Commands with non-finite numbers are dropped, so outside data
// cannot poison the bounds.
//
//     auto& g = panel->graphics();
//     g.beginFill(0x000000, 0);      // invisible, but still catches taps
//     g.drawRoundRect(0, 0, 380, 35, 12);
//     g.endFill();
//
// Owned by its display object, which it must not outlive.
class Graphics {
public:
    explicit Graphics(DisplayObject* owner) : owner_(owner) {}
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void beginFill(uint32_t color, double alpha = 1);
    // Up to 16 stops; the lists are cut to the shortest of the three.
    void beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                           std::vector<double> ratios, const Matrix& matrix = Matrix(),
                           SpreadMethod spread = SpreadMethod::Pad);
    void endFill();
    // No argument (NaN) turns lines off.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), uint32_t color = 0,
                   double alpha = 1, CapsStyle caps = CapsStyle::Round, JointStyle joints = JointStyle::Round,
                   double miterLimit = 3);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double control1X, double control1Y, double control2X, double control2Y, double anchorX,
                      double anchorY);
    void drawRect(double x, double y, double width, double height);
    // ellipseHeight NaN means the same as ellipseWidth.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    // The runtime's path form: commands 1 moveTo, 2 lineTo, 3 curveTo,
    // 6 cubicCurveTo (0 does nothing), reading their numbers from data in turn;
    // it stops where the data runs out.
    void drawPath(const std::vector<int>& commands, const std::vector<double>& data,
                  Winding winding = Winding::EvenOdd);
    void clear();
    void copyFrom(const Graphics& other);

    const std::vector<GraphicsCommand>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }
    Rectangle bounds(bool withStrokes = true) const { return geometry().bounds(withStrokes); }
    bool hitTest(const Point& local) const { return geometry().hitTest(local); }

private:
    void record(GraphicsCommand command);
    const GraphicsGeometry& geometry() const;

    DisplayObject* owner_;
    std::vector<GraphicsCommand> commands_;
    mutable std::unique_ptr<GraphicsGeometry> geometry_;
};

}  // namespace rt
