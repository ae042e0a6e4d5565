#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayFwd.h"
#include "runtime/display/Event.h"
#include "runtime/value/Object.h"

namespace rt {
class Timer;
}

// The splash of the start-up: the install's logos side by side on white,
// each centred in its own column of the stage (one logo may be stretched
// over the whole screen), shown for SHOW_MS.
//
// Images load one after another from the install folder; an image that
// cannot be read or decoded is left out, so the splash always comes. The
// start callback runs once when the splash is shown, the end callback once
// SHOW_MS later. The white backdrop is up from construction, so nothing
// black is shown while the images load. The stage outlives the splash;
// hide() takes it off.
class StartBg : public rt::Object {
public:
    static constexpr double SHOW_MS = 2000;

    StartBg(rt::Stage* stage, std::function<void()> start, std::function<void()> end,
            std::vector<std::string> images, bool isFull);
    ~StartBg() override;

    void hide();

    const std::vector<std::shared_ptr<rt::Loader>>& images() const { return images_; }
    // The images are up and the time runs (the white backdrop is up from
    // the start).
    bool shown() const { return isShown_; }

private:
    void loadNext();
    void onLoaded(rt::Event& event);
    void onFailed(rt::Event& event);
    void show();
    void onTimer();

    rt::Stage* stage_;
    std::function<void()> start_;
    std::function<void()> end_;
    std::vector<std::string> paths_;
    bool isFull_;
    size_t next_ = 0;
    std::shared_ptr<rt::Loader> loading_;
    std::vector<std::shared_ptr<rt::Loader>> images_;
    std::shared_ptr<rt::Shape> backdrop_;
    bool isShown_ = false;
    std::unique_ptr<rt::Timer> timer_;
};
