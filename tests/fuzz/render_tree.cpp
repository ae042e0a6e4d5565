// Display trees as skins and screens build them, with any settings at all
// (matrices, colours, filters, masks, scroll windows, bitmaps, text), drawn
// by the software renderer over several frames, into a bitmap and as an
// object snapshot: nothing may touch memory outside its buffers, and the
// frame must stay drawable.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/render/CairoRenderer.h"
#include "runtime/render/DisplaySnapshot.h"
#include "runtime/text/TextField.h"

namespace {

using namespace rt;

// Turns the input into choices, handing its bytes out front to back through one cursor. Past the
// end byte() gives 0 without moving, so a tree half built when the input runs out is finished with
// zeros: draw() then issues no commands and number() gives 0.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool more() const { return at < size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    // Mostly small numbers, sometimes any double.
    double number() {
        uint8_t kind = byte();
        // One signed byte counts halves and the kind's remainder adds quarters: kind 5 followed by
        // 0xFE gives -2 * 0.5 + 1 * 0.25 = -0.75. The range is -64 to 64.25.
        if (kind < 220) return static_cast<int8_t>(byte()) * 0.5 + kind % 4 * 0.25;
        double v = 0;
        // The raw bit pattern can be an infinity, a NaN or a huge value, so the setters get more
        // than sensible coordinates.
        for (size_t i = 0; i < sizeof v; ++i) reinterpret_cast<uint8_t*>(&v)[i] = byte();
        return v;
    }
    // Fills the low 24 bits only; a caller that wants alpha bits above them, as the bitmap case in
    // make() does, has to add them.
    uint32_t color() { return uint32_t{byte()} << 16 | uint32_t{byte()} << 8 | byte(); }
};

// Issues up to seven commands in whatever order the bytes give, so a line can come before any line
// style and endFill without a fill begun.
void draw(Graphics& g, Reader& r) {
    for (int n = r.byte() % 8; n > 0; --n) {
        switch (r.byte() % 9) {
            case 0:
                g.beginFill(r.color(), r.number());
                break;
            case 1: {
                Matrix m(r.number(), r.number(), r.number(), r.number(), r.number(), r.number());
                // The remainder keeps the spread cast within 0 to 2, while the alphas and ratios
                // may be out of range or out of order.
                g.beginGradientFill(r.byte() & 1 ? GradientType::Radial : GradientType::Linear,
                                    {r.color(), r.color()}, {r.number(), r.number()},
                                    {r.number(), r.number()}, m, static_cast<SpreadMethod>(r.byte() % 3));
                break;
            }
            case 2:
                g.endFill();
                break;
            case 3:
                g.lineStyle(r.number(), r.color(), r.number(), static_cast<CapsStyle>(r.byte() % 3),
                            static_cast<JointStyle>(r.byte() % 3), r.number());
                break;
            case 4:
                g.lineTo(r.number(), r.number());
                break;
            case 5:
                g.curveTo(r.number(), r.number(), r.number(), r.number());
                break;
            case 6:
                g.drawRect(r.number(), r.number(), r.number(), r.number());
                break;
            case 7:
                g.drawRoundRect(r.number(), r.number(), r.number(), r.number(), r.number(), r.number());
                break;
            default:
                g.drawCircle(r.number(), r.number(), r.number());
        }
    }
}

BitmapFilter filter(Reader& r) {
    switch (r.byte() % 3) {
        case 0: {
            ColorMatrixFilter m;
            // About four entries in five are 0, 0.5 or 1; the rest come from number() and may be
            // NaN.
            for (auto& v : m.matrix) v = r.byte() < 200 ? (r.byte() % 3) * 0.5 : r.number();
            return m;
        }
        case 1: {
            DropShadowFilter d;
            d.distance = r.number();
            d.angle = r.number();
            d.blurX = r.number();
            d.blurY = r.number();
            d.strength = r.number();
            d.quality = r.byte() % 5;
            d.inner = r.byte() & 1;
            d.knockout = r.byte() & 1;
            d.hideObject = r.byte() & 1;
            return d;
        }
        default: {
            GlowFilter g;
            g.blurX = r.number();
            g.blurY = r.number();
            g.strength = r.number();
            g.quality = r.byte() % 5;
            g.inner = r.byte() & 1;
            return g;
        }
    }
}

std::shared_ptr<DisplayObject> make(Reader& r) {
    switch (r.byte() % 4) {
        case 0: {
            auto s = std::make_shared<Shape>();
            draw(s->graphics(), r);
            return s;
        }
        case 1: {
            auto data =
                std::make_shared<BitmapData>(1 + r.byte() % 24, 1 + r.byte() % 24, r.byte() & 1, 0x80FF8040);
            // Each coordinate runs from 0 to 23 whatever the bitmap's size, so the pixel may lie
            // outside it: a width byte of 4 makes it 5 wide, and x can still be 10. The colour's
            // top byte is 0, so the OR makes the alpha exactly 0x40.
            data->setPixel32(r.byte() % 24, r.byte() % 24, r.color() | 0x40000000);
            return std::make_shared<Bitmap>(data, r.byte() & 1 ? "always" : "auto", r.byte() & 1);
        }
        case 2: {
            auto t = std::make_shared<TextField>();
            t->setWidth(r.number());
            t->setHeight(r.number());
            t->setWordWrap(r.byte() & 1);
            // The colour is a decimal number of one to three digits after the "#", and the size
            // runs from 0 to 39.
            t->setHtmlText("<font color=\"#" + std::to_string(r.byte()) + "\" size=\"" +
                           std::to_string(r.byte() % 40) + "\">字 a</font>");
            return t;
        }
        default: {
            auto s = std::make_shared<Sprite>();
            draw(s->graphics(), r);
            return s;
        }
    }
}

// dress() picks with a remainder of 8, which has to change along with the number of names.
const char* const BLEND_MODES[] = {"normal", "layer", "multiply", "screen",
                                   "add",    "erase", "alpha",    "difference"};

// Each bit of the first byte turns on one group of settings. Objects are dressed on placement and
// perhaps again between frames, and a group whose bit is clear is left as it was, so settings pile
// up.
void dress(DisplayObject& o, Reader& r, const std::vector<std::shared_ptr<DisplayObject>>& all) {
    uint8_t what = r.byte();
    if (what & 1) o.setX(r.number()), o.setY(r.number());
    if (what & 2) o.setMatrix(Matrix(r.number(), r.number(), r.number(), r.number(), r.number(), r.number()));
    if (what & 4) o.setAlpha(r.number());
    if (what & 8)
        o.setColorTransform(ColorTransform(r.number(), r.number(), r.number(), r.number(), r.number(),
                                           r.number(), r.number(), r.number()));
    if (what & 16) {
        std::vector<BitmapFilter> filters;
        for (int n = r.byte() % 3; n > 0; --n) filters.push_back(filter(r));
        o.setFilters(filters);
    }
    if (what & 32) o.setScrollRect(Rectangle(r.number(), r.number(), r.number(), r.number()));
    if (what & 64) o.setCacheAsBitmap(r.byte() & 1);
    if (what & 128) o.setBlendMode(BLEND_MODES[r.byte() % 8]);
    // During the first dressing o is not in the list yet, so its mask is an earlier object;
    // between frames it may be o itself. Exhausted input reads 0, which is below 40, so the first
    // object becomes the mask and the next line hides o.
    if (!all.empty() && r.byte() < 40) o.setMask(all[r.byte() % all.size()]);
    if (r.byte() < 20) o.setVisible(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader r{data, size};
    RunLoop::instance().reset(RunLoop::Driver::Virtual);
    auto stage = std::make_shared<Stage>(64, 48);
    CairoRenderer renderer(*stage, 1 + r.byte() % 2);

    std::vector<std::shared_ptr<DisplayObject>> all;
    // Plain pointers, valid because the stage and the list above hold the objects until the
    // function returns. The stage is there from the start, so the remainder taken by the list's
    // size never divides by zero.
    std::vector<DisplayObjectContainer*> parents{stage.get()};
    for (int i = 0; i < 24 && r.more(); ++i) {
        auto o = make(r);
        // Dressed once placed: a mask that came to hold its own object would keep both alive.
        parents[r.byte() % parents.size()]->addChild(o);
        dress(*o, r, all);
        // An object becomes a possible parent only after it has been placed, so it can't be added
        // to itself. Chains can still grow as deep as the 24 objects allow.
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o.get())) parents.push_back(c);
        all.push_back(o);
    }
    renderer.renderFrame();
    // These frames redraw a tree the renderer has already drawn, with up to three dressings in
    // between.
    for (int frame = 0; frame < 3 && r.more() && !all.empty(); ++frame) {
        for (int n = r.byte() % 4; n > 0; --n) dress(*all[r.byte() % all.size()], r, all);
        // Nothing else here shows an object again once dress() has hidden it.
        if (r.byte() < 30) all[r.byte() % all.size()]->setVisible(true);
        renderer.renderFrame();
    }
    if (!all.empty()) {
        const DisplayObject& source = *all[r.byte() % all.size()];
        BitmapData target(1 + r.byte() % 32, 1 + r.byte() % 32, r.byte() & 1);
        target.draw(source, Matrix(r.number(), r.number(), r.number(), r.number(), r.number(), r.number()));
        // Snapshots are as large as the object; keep them to a size a run can afford.
        Rectangle b = source.getBounds(nullptr);
        // A NaN area fails the comparison and is skipped too. 400 by 200 is 80,000 and gets
        // captured; 400 by 250 is 100,000 and does not.
        if (b.width * b.height < 1e5) DisplaySnapshot::capture(source);
    }
    // Masks hold their objects, and a ring of masks through containers is not
    // refused by the display tree; break it so that leaks found are others.
    for (const auto& o : all) o->setMask(nullptr);
    return 0;
}
