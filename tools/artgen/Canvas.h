#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Stage;
class Sprite;
}  // namespace rt

namespace artgen {

// A picture drawn with the client's own 2D display tree and software
// renderer: placeholder art stays in the shapes, gradients and fonts the
// client already has, and needs no painting library of its own.
//
//     Canvas c(256, 128);
//     c.gradient(0x203060, 0x6080c0);
//     c.label("登录背景 login.xml", 20, 0xffffff);
//     std::vector<uint8_t> png = c.png();
//
// Every drawing is added on top of the ones before.
class Canvas {
public:
    // With pad the picture's PNG grows to powers of two (transparent beyond
    // width x height), as GPU textures need; drawing stays in the picture.
    Canvas(int width, int height, bool pad = false);
    ~Canvas();

    int width() const { return width_; }
    int height() const { return height_; }

    // A vertical gradient over the whole picture, top colour to bottom colour.
    void gradient(uint32_t top, uint32_t bottom, double alpha = 1);
    void rect(double x, double y, double w, double h, uint32_t color, double alpha = 1);
    void roundRect(double x, double y, double w, double h, double corner, uint32_t color, double alpha = 1);
    void ellipse(double x, double y, double w, double h, uint32_t color, double alpha = 1);
    // An outline inside the edges, so a picture's bounds show on screen.
    void frame(uint32_t color, double thickness = 2);
    // Text centred on the picture (or on the row at y when given).
    void label(const std::string& text, double size, uint32_t color, double y = -1);
    // The same, shrunk until it fits the picture's width, or the column of
    // width w at x (a name of a table may be longer than the art was drawn
    // for); below a readable size it is cut at the picture's edges instead.
    void fitLabel(const std::string& text, double size, uint32_t color, double y = -1, double x = 0,
                  double w = -1);

    // A count of n dots in a row centred across the picture, centres at y:
    // unlike a digit, it reads the same in art that a view may mirror.
    void pips(int n, double y, double size, uint32_t color, double alpha = 1);

    // Straight-alpha PNG bytes of the picture.
    std::vector<uint8_t> png();

private:
    int width_;
    int height_;
    int padWidth_;
    int padHeight_;
    std::shared_ptr<rt::Stage> stage_;
    // Holds the drawings, cut to the picture so nothing spills into the padding.
    std::shared_ptr<rt::Sprite> picture_;
};

}  // namespace artgen
