// Drawing commands and filter settings as skins carry them: any numbers at all
// (NaN, infinities, huge or negative sizes) must give finite bounds, answer hit
// tests and run the filter pixels without touching memory outside the buffer.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/display/FilterEffects.h"
#include "runtime/display/Shape.h"

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool more() const { return at < size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    // Mostly small numbers, sometimes any double.
    double number() {
        uint8_t kind = byte();
        if (kind < 200) return static_cast<int8_t>(byte()) * 4.0 + kind % 4 * 0.25;
        double v = 0;
        for (size_t i = 0; i < sizeof v; ++i) reinterpret_cast<uint8_t*>(&v)[i] = byte();
        return v;
    }
};

void drawOne(rt::Graphics& g, Reader& r) {
    switch (r.byte() % 12) {
        case 0:
            g.beginFill(uint32_t{r.byte()} * 0x10101u, r.number());
            break;
        case 1:
            g.beginGradientFill(rt::GradientType::Linear, {0xFF0000, 0x00FF00}, {r.number(), 1},
                                {r.number(), r.number()});
            break;
        case 2:
            g.endFill();
            break;
        case 3:
            g.lineStyle(r.number(), 0, r.number());
            break;
        case 4:
            g.moveTo(r.number(), r.number());
            break;
        case 5:
            g.lineTo(r.number(), r.number());
            break;
        case 6:
            g.curveTo(r.number(), r.number(), r.number(), r.number());
            break;
        case 7:
            g.drawRect(r.number(), r.number(), r.number(), r.number());
            break;
        case 8:
            g.drawRoundRect(r.number(), r.number(), r.number(), r.number(), r.number());
            break;
        case 9:
            g.drawCircle(r.number(), r.number(), r.number());
            break;
        case 10:
            g.drawEllipse(r.number(), r.number(), r.number(), r.number());
            break;
        default: {
            std::vector<int> commands;
            std::vector<double> numbers;
            for (int i = r.byte() % 8; i > 0; --i) commands.push_back(r.byte() % 8);
            for (int i = r.byte() % 16; i > 0; --i) numbers.push_back(r.number());
            g.drawPath(commands, numbers, r.byte() & 1 ? rt::Winding::NonZero : rt::Winding::EvenOdd);
        }
    }
}

void filterOne(Reader& r) {
    int w = 1 + r.byte() % 24, h = 1 + r.byte() % 24;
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
            rt::DropShadowFilter d{r.number(),
                                   r.number(),
                                   0,
                                   r.number(),
                                   r.number(),
                                   r.number(),
                                   r.number(),
                                   static_cast<int>(r.byte()) - 100,
                                   (r.byte() & 1) != 0,
                                   (r.byte() & 1) != 0,
                                   (r.byte() & 1) != 0};
            rt::FilterEffects::apply(pixels.data(), w, h, w * 4, d);
            break;
        }
        default: {
            rt::GlowFilter g{0xFFFFFF,   r.number(), r.number(),          r.number(),
                             r.number(), r.byte(),   (r.byte() & 1) != 0, (r.byte() & 1) != 0};
            rt::FilterEffects::apply(pixels.data(), w, h, w * 4, g);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader r{data, size};
    rt::Shape shape;
    for (int i = 0; i < 64 && r.more(); ++i) drawOne(shape.graphics(), r);
    rt::Rectangle b = shape.graphics().bounds();
    if (!b.isEmpty() && !(std::isfinite(b.x) && std::isfinite(b.y))) __builtin_trap();
    shape.hitTestPoint(r.number(), r.number(), true);
    shape.getBounds(nullptr);
    filterOne(r);
    return 0;
}
