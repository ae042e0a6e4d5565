#include "game/view/fight/scene/FlyImg.h"

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/view/ViewManager.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

using DisplayPtr = std::shared_ptr<rt::DisplayObject>;

// N frame times in whole milliseconds, the unit the pictures are timed in.
int frameTimes(int n) {
    const int rate = StageManager::frameRate > 0 ? StageManager::frameRate : 30;
    return static_cast<int>(std::trunc(1000.0 / rate * n));
}

void removeFromParent(const DisplayPtr& picture) {
    if (auto* parent = picture->parent()) parent->removeChild(picture.get());
}

// The pictures on the screen, each from its call until it leaves.
std::set<DisplayPtr>& flying() {
    static std::set<DisplayPtr> pictures;
    return pictures;
}

void land(const DisplayPtr& picture) {
    removeFromParent(picture);
    flying().erase(picture);
}

void scaleTo(const DisplayPtr& picture, int frames, double scale, rt::Callback then) {
    QvTween::to(picture, frameTimes(frames), {{"scaleX", scale}, {"scaleY", scale}}, std::move(then));
}

// The digits of num side by side, most significant first; null when the
// skin has no such digit clip.
std::shared_ptr<rt::Sprite> number(int num, std::string_view className, int overlap) {
    auto group = std::make_shared<rt::Sprite>();
    const std::string digits = std::to_string(num < 0 ? -static_cast<long long>(num) : num);
    for (size_t i = 0; i < digits.size(); ++i) {
        auto digit = rt::ClassRegistry::instance().create<rt::MovieClip>(className);
        if (!digit) return nullptr;
        digit->gotoAndStop(1);
        digit->setX((digit->width() - overlap) * static_cast<double>(i));
        digit->setY(0);
        digit->gotoAndStop(digits[i] - '0' + 1);
        group->addChild(digit);
    }
    return group;
}

// A holder that centres content on its origin (halves rounded down).
DisplayPtr centred(const DisplayPtr& content, std::string_view name) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->setName(name);
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    content->setX(-(static_cast<int>(content->width()) >> 1));
    content->setY(-(static_cast<int>(content->height()) >> 1));
    holder->addChild(content);
    return holder;
}

// The number with a word clip on its right, centred on it vertically.
DisplayPtr numberWithWord(int num, std::string_view wordClass, std::string_view name) {
    auto digits = number(num, FlyImg::DEL_BLOOD_MC_NAME, FlyImg::DIGIT_OVERLAP);
    auto word = rt::ClassRegistry::instance().create<rt::MovieClip>(wordClass);
    if (!digits || !word) return nullptr;
    auto pair = std::make_shared<rt::Sprite>();
    word->setX(digits->width());
    word->setY(-(word->height() - digits->height()) / 2);
    pair->addChild(digits);
    pair->addChild(word);
    return centred(pair, name);
}

bool addOnTop(const DisplayPtr& picture, int x, int y) {
    if (!picture || !ViewManager::ALL_LAYER) return false;
    picture->setX(x);
    picture->setY(y);
    ViewManager::ALL_LAYER->addChild(picture);
    flying().insert(picture);
    return true;
}

// Counts display frames, then calls its end once. The hub holds listeners
// weakly, so the waits under way are kept here until they end; a wait the
// hub has forgotten (a reset of the hub) stays here, reachable, for the
// rest of the process.
class FrameWait : public rt::Object {
public:
    static void start(std::function<bool()> done, std::function<void()> end) {
        auto wait = std::make_shared<FrameWait>();
        wait->done_ = std::move(done);
        wait->end_ = std::move(end);
        live().insert(wait);
        EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(wait.get(), &FrameWait::onFrame));
    }
    // Ends every wait under way without its end.
    static void cancelAll() {
        for (const auto& wait : live())
            EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                              rt::listener(wait.get(), &FrameWait::onFrame));
        live().clear();
    }

private:
    static std::set<std::shared_ptr<FrameWait>>& live() {
        static std::set<std::shared_ptr<FrameWait>> waits;
        return waits;
    }
    void onFrame(const rt::Value&) {
        if (!done_()) return;
        EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &FrameWait::onFrame));
        auto keep = std::static_pointer_cast<FrameWait>(shared_from_this());
        live().erase(keep);
        end_();
    }

    std::function<bool()> done_;
    std::function<void()> end_;
};

// Scale 0, up to 2, down to 1, a hold, then down to 0 and off the screen.
void pop(const DisplayPtr& picture) {
    picture->setScaleX(0);
    picture->setScaleY(0);
    scaleTo(picture, 6, 2, rt::listener([picture](const rt::Value&) {
                scaleTo(picture, 5, 1, rt::listener([picture](const rt::Value&) {
                            auto held = std::make_shared<int>(0);
                            FrameWait::start(
                                [held] { return ++*held >= FlyImg::HOLD_FRAMES; },
                                [picture] {
                                    scaleTo(picture, 3, 0,
                                            rt::listener([picture](const rt::Value&) { land(picture); }));
                                });
                        }));
            }));
}

void flyPopped(const DisplayPtr& picture, int x, int y) {
    if (addOnTop(picture, x, y)) pop(picture);
}

DisplayPtr plainNumber(int num, std::string_view className, std::string_view name) {
    auto digits = number(num, className, FlyImg::DIGIT_OVERLAP);
    return digits ? centred(digits, name) : nullptr;
}

}  // namespace

void FlyImg::flyDelHp(int num, int x, int y) {
    flyPopped(plainNumber(num, DEL_BLOOD_MC_NAME, "flyDelHp"), x, y);
}

void FlyImg::flyAddMp(int num, int x, int y) {
    flyPopped(plainNumber(num, ADD_MP_MC_NAME, "flyAddMp"), x, y);
}

void FlyImg::flyParryDelHp(int num, int x, int y) {
    flyPopped(numberWithWord(num, PARRY_MC, "flyParryDelHp"), x, y);
}

void FlyImg::flyBlockDelHp(int num, int x, int y) {
    flyPopped(numberWithWord(num, BLOCK_MC, "flyBlockDelHp"), x, y);
}

void FlyImg::flyDodge(int x, int y) {
    auto word = rt::ClassRegistry::instance().create<rt::MovieClip>(DODGE_MC);
    if (!word) return;
    word->setName("flyDodge");
    word->setMouseEnabled(false);
    word->setMouseChildren(false);
    flyPopped(word, x, y);
}

// The burst goes on first so the number is drawn over it; both leave when
// the burst has shown its last frame, whatever its length.
void FlyImg::flyCritDelHp(int num, int x, int y) {
    auto burst = rt::ClassRegistry::instance().create<rt::MovieClip>(CRIT_MC);
    auto digits = number(num, CRIT_BLOOD_MC, CRIT_DIGIT_OVERLAP);
    if (!burst || !digits) return;
    burst->setName("critBurst");
    burst->setMouseEnabled(false);
    burst->setMouseChildren(false);
    burst->gotoAndStop(1);
    burst->gotoAndPlay(1);
    addOnTop(burst, x, y);
    auto holder = centred(digits, "flyCritDelHp");
    addOnTop(holder, x, y);
    holder->setScaleX(0);
    holder->setScaleY(0);
    scaleTo(holder, 6, 1, rt::listener([holder, burst](const rt::Value&) {
                FrameWait::start([burst] { return burst->currentFrame() >= burst->totalFrames(); },
                                 [holder, burst] {
                                     land(holder);
                                     burst->stop();
                                     land(burst);
                                 });
            }));
}

void FlyImg::clear() {
    // The waits go first: a burst stopped below would keep its number's
    // wait counting frames for ever.
    FrameWait::cancelAll();
    for (const DisplayPtr& picture : flying()) {
        QvTween::del(picture);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(picture)) clip->stop();
        removeFromParent(picture);
    }
    flying().clear();
}
