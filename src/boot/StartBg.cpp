/*
 * Puts up a white backdrop, decodes a list of images one at a time, then lays out those that
 * worked and lets a timer run. loadNext() starts one decode and returns; onLoaded() or onFailed()
 * calls it again, and once next_ reaches the end of paths_ it goes on to show(). The images and
 * backdrop stay on the stage after the end callback, until the owner calls hide().
 */
#include "boot/StartBg.h"

#include <utility>

#include "engine/load/TempClass.h"
#include "runtime/display/Loader.h"
#include "runtime/display/LoaderInfo.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Timer.h"

StartBg::StartBg(rt::Stage* stage, std::function<void()> start, std::function<void()> end,
                 std::vector<std::string> images, bool isFull)
    : stage_(stage),
      start_(std::move(start)),
      end_(std::move(end)),
      paths_(std::move(images)),
      isFull_(isFull) {
    // The white comes up at once, so the window's first frame is the
    // splash's and not black while the images are read.
    backdrop_ = std::make_shared<rt::Shape>();
    backdrop_->graphics().beginFill(0xFFFFFF);
    backdrop_->graphics().drawRect(0, 0, stage_->stageWidth(), stage_->stageHeight());
    backdrop_->graphics().endFill();
    stage_->addChild(backdrop_);
    // Loading begins on the next turn, so the owner holds the splash before
    // any callback can run.
    rt::RunLoop::instance().post(rt::listener(this, &StartBg::loadNext));
}

StartBg::~StartBg() {
    if (loading_) loading_->close();
}

// An unreadable file is passed over inside the loop, while a started decode leaves it and its
// event brings control back here.
void StartBg::loadNext() {
    while (next_ < paths_.size()) {
        // next_ moves on before the outcome is known, so onFailed() finds its path at next_ - 1.
        const std::string& path = paths_[next_++];
        auto file = TempClass::urlRequest(path);
        auto bytes = file ? rt::fs::readAll(file.value()) : rt::Result<rt::fs::Bytes>::failure(file);
        if (!bytes) {
            rt::log("splash", "left out " + path + ": " + bytes.error());
            continue;
        }
        loading_ = std::make_shared<rt::Loader>();
        loading_->contentLoaderInfo()->addEventListener(rt::Event::COMPLETE,
                                                        rt::eventListener(this, &StartBg::onLoaded));
        loading_->contentLoaderInfo()->addEventListener(rt::Event::IO_ERROR,
                                                        rt::eventListener(this, &StartBg::onFailed));
        loading_->loadBytes(bytes.value());
        return;
    }
    show();
}

void StartBg::onLoaded(rt::Event&) {
    // The move leaves loading_ null, so the destructor does not close an image that is already
    // kept.
    images_.push_back(std::move(loading_));
    loadNext();
}

void StartBg::onFailed(rt::Event&) {
    rt::log("splash", "left out " + paths_[next_ - 1] + ": " + loading_->contentLoaderInfo()->error());
    loading_.reset();
    loadNext();
}

void StartBg::show() {
    if (auto start = std::exchange(start_, {})) start();
    double width = stage_->stageWidth();
    double height = stage_->stageHeight();
    isShown_ = true;
    size_t n = images_.size();
    // No images gives column 0 instead of a division by zero; a width of 1000 with three images
    // gives 333.
    int column = n ? static_cast<int>(width / static_cast<double>(n)) : 0;
    for (size_t i = 0; i < n; ++i) {
        auto& image = images_[i];
        if (n == 1 && isFull_) {
            image->setWidth(width);
            image->setHeight(height);
        }
        // With columns of 333, a 200 wide image at index 1 lands at 333 + 66.5, cut to 399. Any
        // stretching must come first, as this reads the final width.
        image->setX(static_cast<int>(column * static_cast<double>(i) + (column - image->width()) / 2));
        image->setY(static_cast<int>((height - image->height()) / 2));
        stage_->addChild(image);
    }
    timer_ = std::make_unique<rt::Timer>(SHOW_MS, 1);
    timer_->addEventListener(rt::Timer::TIMER_COMPLETE, rt::listener(this, &StartBg::onTimer));
    timer_->start();
}

void StartBg::onTimer() {
    if (auto end = std::exchange(end_, {})) end();
}

void StartBg::hide() {
    if (backdrop_) stage_->removeChild(backdrop_.get());
    backdrop_.reset();
    // Clearing the list afterwards means a second call has nothing left to remove.
    for (auto& image : images_) {
        stage_->removeChild(image.get());
        image->unload();
    }
    images_.clear();
}
