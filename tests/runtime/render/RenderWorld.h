#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/render/CairoRenderer.h"
#include "runtime/text/FontSetup.h"

namespace rt::test {

// A small stage on the virtual run loop with a renderer over it. Not a test
// itself: struct MyTest : ::testing::Test, test::RenderWorld {}.
struct RenderWorld {
    explicit RenderWorld(double width = 64, double height = 64, double scale = 1) {
        // Text measures and draws with the bundled font, chosen before the first layout.
        FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf");
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        stage = std::make_shared<Stage>(width, height);
        renderer = std::make_unique<CairoRenderer>(*stage, scale);
    }

    // The straight-alpha 0xAARRGGBB colour of a device pixel of the surface.
    uint32_t pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= renderer->width() || y >= renderer->height()) return 0;
        const uint8_t* p = renderer->pixels() + static_cast<size_t>(y) * renderer->stride() + x * 4;
        uint32_t a = p[3];
        if (a == 0) return 0;
        auto un = [a](uint8_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        return a << 24 | un(p[2]) << 16 | un(p[1]) << 8 | un(p[0]);
    }
    // Writes a colour straight into the surface, to see what a frame leaves alone.
    void scribble(int x, int y, uint32_t premultipliedArgb) {
        cairo_surface_flush(renderer->surface());
        uint8_t* data = cairo_image_surface_get_data(renderer->surface());
        *reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * renderer->stride() + x * 4) =
            premultipliedArgb;
        cairo_surface_mark_dirty(renderer->surface());
    }

    static std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t color,
                                       double alpha = 1) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(color, alpha);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        s->setX(x);
        s->setY(y);
        return s;
    }

    std::shared_ptr<Stage> stage;
    std::unique_ptr<CairoRenderer> renderer;
};

}  // namespace rt::test
