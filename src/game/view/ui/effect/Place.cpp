/*
 * Runs a banner through fade-in, hold and fade-out. show() sets the text and starts the first
 * tween; its callback starts a frame count, whose end starts the second tween, and that one's
 * callback takes the banner off. The callbacks are static and reach the banner through
 * getInstance(), so a single instance carries the state of the cycle.
 */
#include "game/view/ui/effect/Place.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/map/RegVO.h"
#include "game/view/ViewManager.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::unique_ptr<Place>& holder() {
    static std::unique_ptr<Place> place;
    return place;
}

}  // namespace

Place& Place::getInstance() {
    auto& place = holder();
    if (!place) place = std::make_unique<Place>();
    return *place;
}

void Place::reset() {
    auto& place = holder();
    if (!place) return;
    // Stopped before the instance goes: a callback arriving later would make a new, empty Place
    // through getInstance().
    place->stopCycle();
    if (place->skin_ && place->skin_->parent()) place->skin_->parent()->removeChild(place->skin_.get());
    place.reset();
}

int Place::fadeTime() {
    // The tween takes milliseconds, so the frames are converted at the stage's rate: at 60 frames
    // per second, 1000 / 60 * 40 is cut to 666.
    return static_cast<int>(1000.0 / StageManager::frameRate * FADE_FRAMES);
}

bool Place::makeSkin() {
    if (skin_) return true;
    skin_ = rt::ClassRegistry::instance().create<rt::Sprite>(SKIN);
    if (!skin_) return false;  // the public skins are not in yet
    txt_ = skin_->getChild<rt::TextField>("txt");
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
    skin_->setX(StageManager::width / 2.0);
    skin_->setY(StageManager::height / 5.0);
    return true;
}

void Place::show(std::string_view name) {
    if (!makeSkin() || !ViewManager::ALL_LAYER) return;
    // The name is the region owner's, a player's text: it must show as text,
    // never as markup.
    std::string text = StringUtil::escapeHtml(name);
    // Appended after the escaping, so markup in the message itself still works. The name NAME0
    // stands without this addition.
    if (name != RegVO::NAME0()) text += LanguageConfig::getMsg(1087);
    if (txt_) txt_->setHtmlText(text);
    parent_ = ViewManager::ALL_LAYER;
    ViewManager::ALL_LAYER->addChild(skin_);

    // Without this, the hold of an earlier show could run out during the new fade-in and start
    // fading the banner away.
    stopCycle();
    skin_->setAlpha(0);
    QvTween::to(skin_, fadeTime(), {{"alpha", 1}}, rt::listener(&Place::onFadeIn));
}

// Drops whatever of an earlier cycle still runs: its fade and its hold.
void Place::stopCycle() {
    if (skin_) QvTween::del(skin_);
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&Place::onEnterFrame));
    currFrame_ = 0;
}

void Place::onFadeIn(const rt::Value&) {
    Place& place = getInstance();
    place.currFrame_ = 0;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(&Place::onEnterFrame));
}

void Place::onEnterFrame(const rt::Value&) {
    Place& place = getInstance();
    // The first 39 calls return here and the 40th starts the fade-out. The listener goes first, or
    // each later frame would start another fade.
    if (++place.currFrame_ < HOLD_FRAMES) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&Place::onEnterFrame));
    QvTween::to(place.skin_, fadeTime(), {{"alpha", 0}}, rt::listener(&Place::onFadeOut));
}

void Place::onFadeOut(const rt::Value&) {
    Place& place = getInstance();
    // The layer is held weakly, so it may be gone by the end of the fade; then there is nothing to
    // remove from.
    auto parent = place.parent_.lock();
    if (parent && place.skin_) parent->removeChild(place.skin_.get());
}
