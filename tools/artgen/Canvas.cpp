/*
 * Each drawing call wraps its shape or text field in a new child of one clipped sprite, so call
 * order is stacking order. Nothing is painted until the PNG is asked for, when the stage holding
 * that sprite is rendered whole, padding included.
 */
#include "Canvas.h"

#include <algorithm>

#include "runtime/display/Graphics.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/CairoRenderer.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace artgen {

namespace {

std::shared_ptr<rt::Shape> shape() {
    return std::make_shared<rt::Shape>();
}

// Doubles from 1, so 120 gives 128, 640 gives 1024, and an exact power stays as it is.
int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

}  // namespace

// The stage is built from the padded sizes, so those members must stay declared before it.
Canvas::Canvas(int width, int height, bool pad)
    : width_(width),
      height_(height),
      padWidth_(pad ? powerOfTwoAtLeast(width) : width),
      padHeight_(pad ? powerOfTwoAtLeast(height) : height),
      stage_(std::make_shared<rt::Stage>(padWidth_, padHeight_)),
      picture_(std::make_shared<rt::Sprite>()) {
    // Clips to the unpadded size, so shapes may run past the edges, even from negative
    // coordinates.
    picture_->setScrollRect(rt::Rectangle{0, 0, double(width), double(height)});
    stage_->addChild(picture_);
}

Canvas::~Canvas() = default;

void Canvas::gradient(uint32_t top, uint32_t bottom, double alpha) {
    auto s = shape();
    rt::Matrix box;
    // A quarter turn makes the gradient run from top to bottom.
    box.createGradientBox(width_, height_, 3.14159265358979323846 / 2);
    s->graphics().beginGradientFill(rt::GradientType::Linear, {top, bottom}, {alpha, alpha}, {0, 255}, box);
    s->graphics().drawRect(0, 0, width_, height_);
    s->graphics().endFill();
    picture_->addChild(s);
}

void Canvas::rect(double x, double y, double w, double h, uint32_t color, double alpha) {
    auto s = shape();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    picture_->addChild(s);
}

void Canvas::roundRect(double x, double y, double w, double h, double corner, uint32_t color, double alpha) {
    auto s = shape();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRoundRect(x, y, w, h, corner, corner);
    s->graphics().endFill();
    picture_->addChild(s);
}

void Canvas::ellipse(double x, double y, double w, double h, uint32_t color, double alpha) {
    auto s = shape();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawEllipse(x, y, w, h);
    s->graphics().endFill();
    picture_->addChild(s);
}

void Canvas::frame(uint32_t color, double thickness) {
    auto s = shape();
    s->graphics().lineStyle(thickness, color);
    // A stroke straddles its path, so the path is inset by half the thickness: at 4 it runs 2
    // inside the edge and the line covers 0 to 4.
    s->graphics().drawRect(thickness / 2, thickness / 2, width_ - thickness, height_ - thickness);
    picture_->addChild(s);
}

void Canvas::pips(int n, double y, double size, uint32_t color, double alpha) {
    const double gap = size / 2;
    // There is one gap fewer than dots: three dots of 12 with gaps of 6 take 48, so on a picture
    // 160 wide they start at 56. A count of 0 draws nothing.
    const double row = n * size + (n - 1) * gap;
    for (int i = 0; i < n; ++i)
        ellipse((width_ - row) / 2 + i * (size + gap), y - size / 2, size, size, color, alpha);
}

namespace {

constexpr double SMALLEST_FIT = 9;
// Room left at each side of a fitted label.
constexpr double FIT_MARGIN = 2;

std::shared_ptr<rt::TextField> textField(const std::string& text, double size, uint32_t color, double width) {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.size = size;
    format.color = color;
    format.bold = true;
    format.align = rt::TextFormatAlign::Center;
    field->setDefaultTextFormat(format);
    field->setWidth(width);
    field->setText(text);
    field->setHeight(field->textHeight() + 4);
    return field;
}

}  // namespace

void Canvas::label(const std::string& text, double size, uint32_t color, double y) {
    auto field = textField(text, size, color, width_);
    // Any negative y means centred vertically, so a label cannot start above the top edge.
    field->setY(y >= 0 ? y : (height_ - field->height()) / 2);
    picture_->addChild(field);
}

void Canvas::fitLabel(const std::string& text, double size, uint32_t color, double y, double x, double w) {
    const double column = w >= 0 ? w : width_;
    // The field spans the picture and is moved to centre on the column: a
    // field narrower than its text would scroll it.
    auto field = textField(text, size, color, width_);
    // The size is fixed when a field is made, so each step builds a new one. Steps are 1 and stop
    // at 9, which ends the loop even when the text is still too wide; a size already at or below 9
    // is kept.
    while (size > SMALLEST_FIT && field->textWidth() > column - 2 * FIT_MARGIN) {
        size = std::max(SMALLEST_FIT, size - 1);
        field = textField(text, size, color, width_);
    }
    // Puts the field's middle on the column's middle: with x 64, a column of 64 and a picture of
    // 512, the field starts at -160 and its centre falls at 96.
    field->setX(x + column / 2 - width_ / 2.0);
    field->setY(y >= 0 ? y : (height_ - field->height()) / 2);
    picture_->addChild(field);
}

std::vector<uint8_t> Canvas::png() {
    rt::CairoRenderer renderer(*stage_);
    return renderer.snapshotPng();
}

}  // namespace artgen
