#pragma once

#include "runtime/display/Graphics.h"
#include "runtime/skin/SkinAttributes.h"

namespace rt {

// Replays the drawing elements of a skin library into a Graphics: the
// runtime's fill, gradient, line style and path commands, and shapes (rect,
// circle, ellipse, polygon, polyline) that may carry a style of their own:
//
//     <rect width="300" height="40" radius="8" fill="#1B2430" stroke="#C8A050"/>
//
// A shape with fill or stroke attributes is drawn on its own: it ends the
// fill in progress, and the line style in force before it comes back after it.
class SkinDrawing {
public:
    static constexpr size_t MAX_POINTS = 4096;

    explicit SkinDrawing(Graphics& graphics) : graphics_(graphics) {}

    static bool isCommand(std::string_view element);
    // The element must be one that isCommand() accepts.
    void draw(const SkinAttributes& a);

private:
    void gradient(const SkinAttributes& a);
    void line(const SkinAttributes& a);
    void shape(const SkinAttributes& a, std::string_view element);
    void points(const SkinAttributes& a, bool close);
    void applyStroke(const GraphicsStroke& s) {
        graphics_.lineStyle(s.thickness, s.color, s.alpha, s.caps, s.joints, s.miterLimit);
    }

    Graphics& graphics_;
    GraphicsStroke stroke_;
};

}  // namespace rt
