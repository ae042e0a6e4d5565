#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/loop/RunLoop.h"

// The full-screen loading screen, layer 4 of the layer stack. Shown, it
// opens layer 4; hidden, it closes it and releases memory at the given
// level. The timed progress calls back once its length has passed, also
// when the screen was hidden meanwhile.
//
// Its background picture, bar and tips come with the loading screen itself;
// until then the background counts as ready as soon as the screen is shown.
class BigProgress {
public:
    using Callback = std::function<void()>;

    static inline std::string bgUrl;
    static inline std::string smallUrl;

    static void show(double value = 0, std::string_view bg = {}, std::string_view small = {},
                     Callback onBgReady = {});
    static void hide(int gcLevel = 2);
    static bool isShow() { return isShow_; }
    // The timed progress (its name elsewhere is a C++ keyword): callback
    // after lengthMs. A new one replaces the one running.
    static void virtualProgress(double lengthMs, Callback callback);

    static void reset();

private:
    static inline bool isShow_ = false;
    static inline rt::RunLoop::Id timer_ = 0;
};
