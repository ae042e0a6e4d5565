#include "game/view/ui/progress/SmallLoading.h"

#include <string_view>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

void SmallLoading::init() {
    takeOff();
    txt_.reset();
    spinner_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (spinner_) txt_ = spinner_->getChild<rt::TextField>("txt");
    if (!spinner_) {
        // Without the skin the indicator still blocks input and shows its text.
        spinner_ = std::make_shared<rt::Sprite>();
        spinner_->setName("smallLoading");
    }
    if (!txt_) {
        txt_ = std::make_shared<rt::TextField>();
        txt_->setName("txt");
        spinner_->addChild(txt_);
    }
    spinner_->setMouseEnabled(false);
    spinner_->setMouseChildren(false);
    playSpinner(false);
    // A sprite, not a bare shape: a press on a shape falls through to what
    // lies below when its container takes no input, as ALL_LAYER does not.
    backdrop_ = std::make_shared<rt::Sprite>();
    backdrop_->setName("smallLoadingBg");
    if (count_ > 0) align();
}

void SmallLoading::show(double alpha, bool spinner, std::string_view text) {
    if (!backdrop_) init();
    ++count_;
    if (count_ == 1) {
        alpha_ = alpha;
        align();
    }
    pendingRemoval_ = false;
    if (spinner) {
        playSpinner(true);
        ViewManager::ALL_LAYER->addChild(spinner_);
    }
    setTxt(text);
}

void SmallLoading::hide() {
    if (count_ <= 0) {
        count_ = 0;
        return;
    }
    --count_;
    watch();
    if (count_ > 0) return;
    pendingRemoval_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(&SmallLoading::onEnterFrame));
}

void SmallLoading::onEnterFrame(const rt::Value&) {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&SmallLoading::onEnterFrame));
    if (!pendingRemoval_) return;
    pendingRemoval_ = false;
    takeOff();
}

void SmallLoading::hideAll() {
    count_ = 0;
    pendingRemoval_ = false;
    watch();
    takeOff();
}

void SmallLoading::setTxt(std::string_view text) {
    // A new text is progress (the tables counting in): the wait starts again.
    watch();
    if (!txt_) return;
    txt_->setText(text);
    UiConfig::setTextFont(*txt_);
}

void SmallLoading::watch() {
    rt::cancelDelay(timeOut_);
    timeOut_ = count_ > 0 ? rt::delay(TIME_OUT, rt::listener(&SmallLoading::onTimeOut)) : 0;
}

// What the indicator waited on will not come: its owner's late end, if it
// ever comes, finds the count at 0 and changes nothing.
void SmallLoading::onTimeOut() {
    timeOut_ = 0;
    rt::log("ui", "the busy indicator waited " + std::to_string(static_cast<int>(TIME_OUT / 1000)) +
                      " s with nothing moving (" + std::to_string(count_) + " open); it comes down");
    hideAll();
    Message::show(LanguageConfig::getMsg(NO_ANSWER));
}

void SmallLoading::align() {
    int width = StageManager::width;
    int height = StageManager::height;
    if (spinner_) {
        spinner_->setX(width >> 1);
        spinner_->setY(height >> 1);
    }
    if (!backdrop_) return;
    rt::Graphics& g = backdrop_->graphics();
    g.clear();
    g.beginFill(0x000000, alpha_);
    g.drawRect(-1, -1, width + 2, height + 2);
    g.endFill();
    // A resize while idle leaves the backdrop off the screen.
    if (count_ > 0) ViewManager::ALL_LAYER->addChild(backdrop_);
}

bool SmallLoading::hasSpinner() {
    return spinner_ && spinner_->parent();
}

void SmallLoading::takeOff() {
    for (const std::shared_ptr<rt::DisplayObject>& piece :
         {std::shared_ptr<rt::DisplayObject>(backdrop_), std::shared_ptr<rt::DisplayObject>(spinner_)}) {
        if (piece && piece->parent()) piece->parent()->removeChild(piece.get());
    }
    playSpinner(false);
}

void SmallLoading::playSpinner(bool play) {
    auto* clip = dynamic_cast<rt::MovieClip*>(spinner_.get());
    if (!clip) return;
    if (play)
        clip->play();
    else
        clip->stop();
}

void SmallLoading::reset() {
    rt::cancelDelay(timeOut_);
    timeOut_ = 0;
    takeOff();
    spinner_.reset();
    txt_.reset();
    backdrop_.reset();
    count_ = 0;
    alpha_ = 0.5;
    pendingRemoval_ = false;
}
