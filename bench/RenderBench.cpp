// Frames of the software renderer over a representative interface screen
// (about 150 display objects, 40 of them text fields: panels, buttons with
// labels, list rows with icons and texts, bars, a glow and a shadow) on a
// 960 x 640 stage, at device scale 1 (960 x 640 pixels) and 2 (1920 x 1280):
// a full redraw, a frame in which nothing changed, and a frame in which one
// label changed its text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/render/CairoRenderer.h"
#include "runtime/text/FontSetup.h"
#include "runtime/text/TextField.h"

namespace {

using namespace rt;

// The shape is drawn from the panel's own origin and the panel is then moved to (x, y), so the
// children added to it are placed relative to its corner. The fill at 0.92 lets what lies beneath
// show through, so a panel has to be blended rather than simply copied.
std::shared_ptr<Sprite> panel(double x, double y, double w, double h, uint32_t color) {
    auto s = std::make_shared<Sprite>();
    s->graphics().lineStyle(2, 0xC8A060);
    s->graphics().beginFill(color, 0.92);
    s->graphics().drawRoundRect(0, 0, w, h, 16);
    s->setX(x);
    s->setY(y);
    return s;
}

// The box is fixed by the caller's width and a height of 22, not measured from the text, so the
// layout below holds whatever the markup says.
std::shared_ptr<TextField> label(double x, double y, double w, const std::string& html) {
    auto t = std::make_shared<TextField>();
    t->setX(x);
    t->setY(y);
    t->setWidth(w);
    t->setHeight(22);
    t->setHtmlText(html);
    return t;
}

// A disc of radius 22 about (24, 24) on a transparent 48 x 48 bitmap; pixels outside it keep the
// initial 0. The shifted products stay inside their colour bytes, since 47 * 5 is 235. The centre
// pixel, for example, becomes 0xFF787860.
std::shared_ptr<BitmapData> icon() {
    auto data = std::make_shared<BitmapData>(48, 48, true, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            int dx = x - 24, dy = y - 24;
            if (dx * dx + dy * dy < 22 * 22)
                data->setPixel32(x, y, 0xFF000000 | (x * 5) << 16 | (y * 5) << 8 | 0x60);
        }
    return data;
}

// One scene with its renderer, built afresh by each benchmark function. The renderer is made from
// a reference to the stage, so it is declared after it: members are destroyed in reverse order,
// and the renderer goes first.
struct Screen {
    std::shared_ptr<Stage> stage;
    std::unique_ptr<CairoRenderer> renderer;
    std::shared_ptr<TextField> changing;
    int objects = 0;
    int texts = 0;

    explicit Screen(double scale) {
        // The bundled font, from the source tree this program was built from.
        FontSetup::setConfigFile(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" /
                                 "fonts.conf");
        // The run loop is a single instance shared by all the benchmarks here, so it is reset
        // before each scene is built.
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        stage = std::make_shared<Stage>(960, 640);
        build();
        renderer = std::make_unique<CairoRenderer>(*stage, scale);
        // The first frame is drawn here, before any timed loop, so the loops start from a scene
        // that has been rendered once.
        renderer->renderFrame();
    }

    // Adds a child and counts it. The child comes back under its own type, so callers can go on to
    // use calls such as graphics() or setScaleX(). Text fields are recognised by the static type
    // T, so one passed as a base class pointer would miss the texts count.
    template <typename T>
    std::shared_ptr<T> add(DisplayObjectContainer& parent, std::shared_ptr<T> child) {
        parent.addChild(child);
        ++objects;
        if (std::is_same_v<T, TextField>) ++texts;
        return child;
    }

    // Builds the scene from back to front, later children lying over earlier ones. Everything goes
    // through add(), which gives 146 objects, 43 of them text fields; the stage itself is not
    // counted.
    void build() {
        auto backdrop = std::make_shared<BitmapData>(240, 160, false, 0xFF203040);
        for (int y = 0; y < 160; ++y)
            backdrop->fillRect(Rectangle(0, y, 240, 1), 0xFF000000 | (0x20 + y / 2) << 8 | 0x40);
        // At a scale of 4 the 240 x 160 gradient covers the whole 960 x 640 stage.
        auto bg = add(*stage, std::make_shared<Bitmap>(backdrop, "auto", true));
        bg->setScaleX(4);
        bg->setScaleY(4);

        // The title bar, with a currency row.
        auto top = add(*stage, panel(0, 0, 960, 56, 0x302418));
        for (int i = 0; i < 4; ++i) {
            add(*top, label(520 + i * 110, 16, 100,
                            "<font color=\"#FFD700\" size=\"14\">银两 " + std::to_string(12345 * (i + 1)) +
                                "</font>"));
        }
        // A list of rows on the left: frame, icon, name, level.
        auto list = add(*stage, panel(20, 70, 440, 540, 0x3A2A1C));
        // The filter sits on the list, so its input is the panel together with its ten rows and
        // all they hold.
        list->setFilters({DropShadowFilter()});
        for (int i = 0; i < 10; ++i) {
            auto row = add(*list, panel(10, 10 + i * 52, 420, 48, i % 2 ? 0x4A3A2A : 0x54412E));
            // Each row gets a bitmap of its own here, unlike the slots further down, which share
            // one.
            auto pic = add(*row, std::make_shared<Bitmap>(icon(), "auto", true));
            pic->setX(2);
            pic->setScaleX(0.9);
            pic->setScaleY(0.9);
            add(*row,
                label(56, 4, 200,
                      "<font color=\"#FFFFFF\" size=\"14\">侠客 Hero " + std::to_string(i) + "</font>"));
            add(*row,
                label(56, 24, 200,
                      "<font color=\"#70dd\" size=\"12\">等级 Lv." + std::to_string(30 + i) + "</font>"));
            auto frame = add(*row, std::make_shared<Shape>());
            frame->graphics().lineStyle(2, i % 3 ? 0x3399FF : 0xAA44FF);
            frame->graphics().drawRoundRect(2, 1, 44, 44, 8);
            auto bar = add(*row, std::make_shared<Shape>());
            bar->graphics().beginFill(0x222222);
            bar->graphics().drawRect(270, 18, 130, 10);
            // The second fill draws over the dark track: nothing at row 0, 117 of the 130 pixels
            // at row 9.
            bar->graphics().beginFill(0x33CC33);
            bar->graphics().drawRect(270, 18, 13.0 * i, 10);
        }
        // A detail panel with buttons on the right.
        auto detail = add(*stage, panel(480, 70, 460, 540, 0x3A2A1C));
        for (int i = 0; i < 12; ++i) {
            // Three columns by four rows: button 7, for example, lands at x 165, y 412.
            auto button = add(*detail, panel(20 + (i % 3) * 145, 300 + (i / 3) * 56, 130, 44, 0x8B5A2B));
            add(*button, label(10, 11, 110,
                               "<p align=\"center\"><font color=\"#FFFFFF\" size=\"15\">按钮 " +
                                   std::to_string(i) + "</font></p>"));
            if (i == 0) button->setFilters({GlowFilter()});
        }
        for (int i = 0; i < 6; ++i) {
            auto line = add(*detail, label(20, 20 + i * 40, 420,
                                           "<font color=\"#FFFFFF\" size=\"13\">属性 Attribute " +
                                               std::to_string(i) + ": <font color=\"#33FF33\">+" +
                                               std::to_string(i * 17) + "</font></font>"));
            // BM_OneTextChanged rewrites this line. Its box overlaps the upper row of slots, which
            // are added later and so lie above it.
            if (i == 0) changing = line;
        }
        // One BitmapData serves all eight slots.
        auto gear = icon();
        for (int i = 0; i < 8; ++i) {
            auto slot = add(*detail, panel(250 + (i % 4) * 50, 30 + (i / 4) * 110, 46, 46, 0x221A12));
            auto pic = add(*slot, std::make_shared<Bitmap>(gear));
            pic->setX(-1);
            pic->setY(-1);
        }
        for (int i = 0; i < 30; ++i) {
            auto dot = add(*detail, std::make_shared<Shape>());
            dot->graphics().beginFill(0xFFCC00, 0.7);
            dot->graphics().drawCircle(24 + i * 14, 270, 5);
        }
        auto faded = add(*stage, panel(380, 600, 200, 30, 0x000000));
        // Set on the panel, the alpha fades its label as well.
        faded->setAlpha(0.6);
        add(*faded, label(10, 4, 180, "<font color=\"#FFFFFF\">提示 Tip: 点击按钮</font>"));
    }
};

void BM_FullRedraw(benchmark::State& state) {
    Screen screen(double(state.range(0)));
    for (auto _ : state) {
        // Without this the frame would have nothing to redraw, and the loop would measure the same
        // as BM_NothingChanged.
        screen.renderer->invalidateAll();
        benchmark::DoNotOptimize(screen.renderer->renderFrame());
    }
    state.counters["objects"] = screen.objects;
    state.counters["texts"] = screen.texts;
}
BENCHMARK(BM_FullRedraw)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_NothingChanged(benchmark::State& state) {
    Screen screen(double(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(screen.renderer->renderFrame());
}
BENCHMARK(BM_NothingChanged)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_OneTextChanged(benchmark::State& state) {
    Screen screen(double(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        // The label is built with +0 and the count is raised before use, so the first timed frame
        // already shows a new text, +1. The remainder wraps from 999 to 0, so consecutive texts
        // always differ while the number stays within three digits.
        screen.changing->setHtmlText(
            "<font color=\"#FFFFFF\" size=\"13\">属性 Attribute 0: <font color=\"#33FF33\">+" +
            std::to_string(++n % 1000) + "</font></font>");
        benchmark::DoNotOptimize(screen.renderer->renderFrame());
    }
}
BENCHMARK(BM_OneTextChanged)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
