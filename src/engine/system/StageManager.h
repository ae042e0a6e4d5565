#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"

// The display stage and its logical size after scaling. Main sets all of it
// at start-up (and the desktop's resize handling sets the size again); every
// 2D layout reads `width` and `height`, which are even and at least the
// 960 x 640 design size. Frame counts become milliseconds as
// 1000 / frameRate x frames.
//
// Until Main runs, the size is the design size and the rate the stage's
// default, so a layout computed early is still a sane one.
class StageManager {
public:
    static inline std::shared_ptr<rt::Stage> stage;
    static inline int width = 960;
    static inline int height = 640;
    static inline int frameRate = 30;
};
