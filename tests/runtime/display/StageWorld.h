#pragma once

#include <memory>
#include <ostream>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"

namespace rt {

inline void PrintTo(const Rectangle& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}

}  // namespace rt

namespace rt::test {

// A 960 x 640 stage on the virtual run loop. Not a test itself, so a test can
// make several: struct MyTest : ::testing::Test, test::StageWorld {}.
struct StageWorld {
    StageWorld() {
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        stage = std::make_shared<Stage>(960, 640);
    }

    // A sprite at (x, y) whose own art is a w x h rectangle at its origin.
    static std::shared_ptr<Sprite> box(double x, double y, double w, double h, double alpha = 1) {
        auto s = std::make_shared<Sprite>();
        s->graphics().beginFill(0x336699, alpha);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        s->setX(x);
        s->setY(y);
        return s;
    }
    static std::shared_ptr<Shape> art(double x, double y, double w, double h) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0xFFFFFF);
        s->graphics().drawRect(x, y, w, h);
        return s;
    }

    std::shared_ptr<Stage> stage;
};

}  // namespace rt::test
