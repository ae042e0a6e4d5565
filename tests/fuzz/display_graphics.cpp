// Drawing commands and filter settings as skins carry them: any numbers at all
// (NaN, infinities, huge or negative sizes) must give finite bounds, answer hit
// tests and run the filter pixels without touching memory outside the buffer.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/display/FilterEffects.h"
#include "runtime/display/Shape.h"

namespace {

// Cursor over input bytes it does not own. Reads past the end yield 0 and leave the cursor in
// place, so callers need no length checks and an input cut short still gives every call a full set
// of arguments.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool more() const { return at < size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    // Mostly small numbers, sometimes any double.
    double number() {
        // The first byte picks the form. Below 200 the next byte is taken as signed, scaled by 4,
        // and given a quarter step: 5 then 0xFE is -2 * 4 + 0.25 = -7.75. From 200 up, eight raw
        // bytes become the double, which is how NaN and infinities get in.
        uint8_t kind = byte();
        if (kind < 200) return static_cast<int8_t>(byte()) * 4.0 + kind % 4 * 0.25;
        double v = 0;
        for (size_t i = 0; i < sizeof v; ++i) reinterpret_cast<uint8_t*>(&v)[i] = byte();
        return v;
    }
};

// n numbers read in order: the arguments of one call are read into locals
// first, since the order a compiler evaluates arguments in is its own.
template <size_t N>
std::array<double, N> numbers(Reader& r) {
    std::array<double, N> out{};
    for (double& v : out) v = r.number();
    return out;
}

void drawOne(rt::Graphics& g, Reader& r) {
    switch (r.byte() % 12) {
        case 0: {
            // Multiplying by 0x10101 repeats the byte in all three channels, so 0x80 gives the
            // grey 0x808080. It is read before the call so the colour byte comes ahead of the
            // alpha.
            const uint32_t color = uint32_t{r.byte()} * 0x10101u;
            g.beginFill(color, r.number());
            break;
        }
        case 1: {
            const auto [alpha, ratio0, ratio1] = numbers<3>(r);
            // Only the first alpha and the two ratios vary; the ratios may be out of range or in
            // descending order.
            g.beginGradientFill(rt::GradientType::Linear, {0xFF0000, 0x00FF00}, {alpha, 1}, {ratio0, ratio1});
            break;
        }
        case 2:
            g.endFill();
            break;
        case 3: {
            const auto [thickness, alpha] = numbers<2>(r);
            g.lineStyle(thickness, 0, alpha);
            break;
        }
        case 4: {
            const auto [x, y] = numbers<2>(r);
            g.moveTo(x, y);
            break;
        }
        case 5: {
            const auto [x, y] = numbers<2>(r);
            g.lineTo(x, y);
            break;
        }
        case 6: {
            const auto [cx, cy, ax, ay] = numbers<4>(r);
            g.curveTo(cx, cy, ax, ay);
            break;
        }
        case 7: {
            const auto [x, y, w, h] = numbers<4>(r);
            g.drawRect(x, y, w, h);
            break;
        }
        case 8: {
            const auto [x, y, w, h, e] = numbers<5>(r);
            g.drawRoundRect(x, y, w, h, e);
            break;
        }
        case 9: {
            const auto [x, y, radius] = numbers<3>(r);
            g.drawCircle(x, y, radius);
            break;
        }
        case 10: {
            const auto [x, y, w, h] = numbers<4>(r);
            g.drawEllipse(x, y, w, h);
            break;
        }
        default: {
            // The two lengths are drawn independently, up to 7 commands and up to 15 values, so a
            // path can run out of coordinates, as with 7 commands and no values.
            std::vector<int> commands;
            std::vector<double> values;
            for (int i = r.byte() % 8; i > 0; --i) commands.push_back(r.byte() % 8);
            for (int i = r.byte() % 16; i > 0; --i) values.push_back(r.number());
            const rt::Winding winding = r.byte() & 1 ? rt::Winding::NonZero : rt::Winding::EvenOdd;
            g.drawPath(commands, values, winding);
        }
    }
}

void filterOne(Reader& r) {
    const int w = 1 + r.byte() % 24;
    const int h = 1 + r.byte() % 24;
    // The buffer is exactly h rows of w * 4 bytes with no padding, at most 24 * 24 * 4 = 2304, so
    // a write past the last row leaves the allocation.
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    for (auto& p : pixels) p = r.byte();
    switch (r.byte() % 3) {
        case 0: {
            rt::ColorMatrixFilter m;
            for (auto& v : m.matrix) v = r.number();
            rt::FilterEffects::apply(pixels.data(), w, h, w * 4, m);
            break;
        }
        case 1: {
            const auto [distance, angle, alpha, blurX, blurY, strength] = numbers<6>(r);
            // Shifted to run from -100 to 155, so negative pass counts are tried here; the glow
            // case below covers 0 to 255.
            const int quality = static_cast<int>(r.byte()) - 100;
            const bool inner = (r.byte() & 1) != 0;
            const bool knockout = (r.byte() & 1) != 0;
            const bool hideObject = (r.byte() & 1) != 0;
            rt::DropShadowFilter d{distance, angle,   0,     alpha,    blurX,     blurY,
                                   strength, quality, inner, knockout, hideObject};
            rt::FilterEffects::apply(pixels.data(), w, h, w * 4, d);
            break;
        }
        default: {
            const auto [alpha, blurX, blurY, strength] = numbers<4>(r);
            const uint8_t quality = r.byte();
            const bool inner = (r.byte() & 1) != 0;
            const bool knockout = (r.byte() & 1) != 0;
            rt::GlowFilter g{0xFFFFFF, alpha, blurX, blurY, strength, quality, inner, knockout};
            rt::FilterEffects::apply(pixels.data(), w, h, w * 4, g);
        }
    }
}

bool finiteBox(const rt::Rectangle& b) {
    // Width and height are tested on their own because finite edges are not enough: from -1e308 to
    // 1e308 the width overflows to infinity.
    return std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.width) && std::isfinite(b.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader r{data, size};
    rt::Shape shape;
    // All commands share one Graphics, so fills, lines and the pen position carry over from one to
    // the next. The cap of 64 bounds the work and lets long inputs keep bytes for the hit test and
    // filter.
    for (int i = 0; i < 64 && r.more(); ++i) drawOne(shape.graphics(), r);
    if (!finiteBox(shape.graphics().bounds())) __builtin_trap();
    const auto [x, y] = numbers<2>(r);
    // The answer is ignored, since any result is acceptable for a point that may itself be NaN.
    shape.hitTestPoint(x, y, true);
    if (!finiteBox(shape.getBounds(nullptr))) __builtin_trap();
    // With no bytes left this still runs, on a single zero pixel with an all-zero colour matrix.
    filterOne(r);
    return 0;
}
