/*
 * Runs one loading screen for the process from static state. init waits for the skin movie,
 * onSkinLoaded then makes the panel and both sprites, and the later calls work with whatever parts
 * exist. The background and logo load in a chain: show stores smallUrl, setBg starts the
 * background, and its SETUP_END handler starts the logo and runs the ready callback. A timed
 * progress runs beside this on ENTER_FRAME with its own state. show changes the upload mode, the
 * player's flag and the popups, and hide changes them back, so a show needs a matching hide.
 */
#include "game/view/ui/progress/BigProgress.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/manager/GcManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "game/Config.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/UiHelpTable.h"
#include "game/view/GameLayer.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/Log.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int BUSY_FLAG = 3;
constexpr int FREE_FLAG = 0;

}  // namespace

std::string BigProgress::coverUrl() {
    return Config::ASSET_UI_URL + "cover.skn";
}

std::string BigProgress::standardBgUrl() {
    return Config::ASSET_UI_URL + "loading/bg_6.xml";
}

void BigProgress::init(const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    parent_ = parent;
    // A repeated call just swaps the parent. The panel moves there at the next show, where it is
    // added.
    if (inited_) return;
    inited_ = true;
    topLayer_ = GameLayer::getInstance()->topLayer;
    // Listening before asking: a movie already loaded answers inside load.
    EventManager::addEventListener(UiLoader::eventOf(coverUrl()), rt::listener(&BigProgress::onSkinLoaded));
    UiLoader::load(coverUrl());
    EventManager::addEventListener(TextureManager::RE_LOAD_EVENT, rt::listener(&BigProgress::onReLoad));
}

void BigProgress::onSkinLoaded(const rt::Value& ok) {
    EventManager::removeEventListener(UiLoader::eventOf(coverUrl()),
                                      rt::listener(&BigProgress::onSkinLoaded));
    if (!ok.toBool()) rt::log("BigProgress", "skin movie not loaded: " + coverUrl());
    buildSkin();
    bg_ = std::make_shared<Sprite3D>();
    small_ = std::make_shared<Sprite3D>();
    // Start-up waits for this; a broken movie leaves the panel out but must
    // not hold the client at its first screen, the background still shows.
    initOver = true;
    // The flag is set before the event goes out, so a listener that reads initOver finds it true.
    EventManager::dispatchEvent(INIT_OVER_EVENT, true);
}

void BigProgress::buildSkin() {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) {
        rt::log("BigProgress", "no skin class " + std::string(SKIN_CLASS));
        return;
    }
    jdt_ = skin_->getChild<rt::MovieClip>("jdt");
    if (jdt_) jdt_->stop();
    auto bar = skin_->getChildByName("bar");
    // Measured at the places the skin gives them. With the bar at 100 and jdt at 130 the offset is
    // 30, so a bar moved to 250 takes jdt to 280.
    if (bar && jdt_) jdtOffset_ = jdt_->x() - bar->x();
    bar_.setup(bar, 0, BaseProgressBar::DIRECTION_X);
    txt_ = skin_->getChild<rt::TextField>("txt");
    loadInfoTxt_ = skin_->getChild<rt::TextField>("loadInfoTxt");
    tipsTxt_ = skin_->getChild<rt::TextField>("tipsTxt");
    setupText(loadInfoTxt_);
    setupText(tipsTxt_);
    skin_->setX(static_cast<int>(StageManager::width - skin_->width() / 2) >> 1);
    // Four fifths of the way down, cut to a whole pixel: a height of 768 gives 614.
    skin_->setY(std::trunc(StageManager::height * 4.0 / 5.0));
}

void BigProgress::setupText(const std::shared_ptr<rt::TextField>& field) {
    if (!field) return;
    field->setAutoSize(rt::TextFieldAutoSize::Center);
    field->setMouseEnabled(false);
    UiConfig::setTextFont(*field);
}

void BigProgress::setText(const std::shared_ptr<rt::TextField>& field, std::string_view text) {
    if (!field) return;
    field->setText(text);
    UiConfig::setTextFont(*field);
}

// Showing and hiding.

void BigProgress::show(double value, std::string_view bg, std::string_view small, rt::Task onBgReady) {
    // Stored before setBg, which may run it or drop it at once. A callback still waiting from an
    // earlier show is replaced without running.
    onBgReady_ = std::move(onBgReady);
    // Must come before setBg, so the background is set up in synchronous mode.
    TextureManager::isAsync = false;
    PlayerData::changeFlag(BUSY_FLAG);
    // No info is passed, so this also clears the info line of the previous show.
    setProgress(value);
    if (jdt_) jdt_->play();
    auto parent = parent_.lock();
    if (skin_ && parent) {
        parent->addChild(skin_);
        // Undoes an earlier hideBar, which leaves the panel invisible.
        skin_->setVisible(true);
    }
    isShow_ = true;
    // Must be stored before setBg: a background whose file is kept can finish inside that call,
    // and onBgSetupEnd reads smallUrl.
    smallUrl = small;
    setBg(bg);
    if (PopupLayer::instance) PopupLayer::instance->pause();
    ViewManager::open(ViewManager::BIG_PROGRESS);
    EventManager::dispatchEvent(SHOW_BIGPROGRESS, true);
    updateTips();
    armTips();
}

void BigProgress::hide(int gcLevel) {
    if (tipsTimer_) rt::RunLoop::instance().cancel(tipsTimer_);
    tipsTimer_ = 0;
    TextureManager::isAsync = true;
    if (skin_ && skin_->parent()) {
        skin_->parent()->removeChild(skin_.get());
        if (jdt_) jdt_->stop();
    }
    isShow_ = false;
    // A background still loading would otherwise bring the logo up over
    // whatever comes back, and report a screen that is no longer there.
    if (bg_) bg_->removeEventListener(Sprite3D::SETUP_END, rt::listener(&BigProgress::onBgSetupEnd));
    if (small_) small_->removeEventListener(Sprite3D::SETUP_END, rt::listener(&BigProgress::onSmallSetupEnd));
    onBgReady_ = {};
    removeFromTop(bg_);
    removeFromTop(small_);
    // Hidden, the background (a whole 1024 x 1024 page) and the logo are
    // drawn nowhere until the next show: their textures go with the
    // collection, and the files the cache keeps bring them back inside that
    // show.
    if (bg_) bg_->removeTextureData();
    if (small_) small_->removeTextureData();
    ViewManager::close(ViewManager::BIG_PROGRESS);
    GcManager::gc(gcLevel);
    if (PopupLayer::instance) PopupLayer::instance->start();
    PlayerData::changeFlag(FREE_FLAG);
    // Sent last, so listeners find isShow false, the popups started again and the player free.
    EventManager::dispatchEvent(HIDE_BIGPROGRESS, true);
}

// Hides the panel but leaves the background up and isShow true. The player is freed early, while
// hide is still needed to end the screen.
void BigProgress::hideBar() {
    if (skin_) skin_->setVisible(false);
    PlayerData::changeFlag(FREE_FLAG);
}

void BigProgress::removeFromTop(const std::shared_ptr<Sprite3D>& sprite) {
    if (sprite && sprite->parent()) sprite->parent()->removeChild(sprite.get());
}

// The panel.

void BigProgress::setProgress(double value, std::string_view info) {
    // Out-of-range values are held at the ends: 1.2 counts as 1 and -0.5 as 0.
    const double v = std::clamp(value, 0.0, 1.0);
    if (bar_.barDisplayObject) {
        bar_.setProgress(v);
        if (jdt_) jdt_->setX(bar_.barDisplayObject->x() + jdtOffset_);
    }
    // The cast cuts the fraction, so 0.996 reads 99%.
    setText(txt_, std::to_string(static_cast<int>(v * 100)) + "%");
    setText(loadInfoTxt_, info);
}

void BigProgress::setTxt(std::string_view text) {
    setText(loadInfoTxt_, text);
}

void BigProgress::updateTips() {
    setText(tipsTxt_, UiHelpTable::getStrByNum());
}

void BigProgress::armTips() {
    auto& loop = rt::RunLoop::instance();
    // Keeps one tip timer at most: a show while the screen is up starts the interval afresh.
    if (tipsTimer_) loop.cancel(tipsTimer_);
    tipsTimer_ = loop.schedule(TIPS_TIME, rt::listener(&BigProgress::onTipsTimer));
}

void BigProgress::onTipsTimer() {
    // This timer has fired, so its id is cleared before armTips would try to cancel it.
    tipsTimer_ = 0;
    updateTips();
    armTips();
}

// The background and the logo.

void BigProgress::setBg(std::string_view url) {
    bgUrl = url;
    // The callback belongs to the background of its show: without one it is
    // dropped, so a background set later does not call it.
    if (bgUrl.empty()) onBgReady_ = {};
    if (!bg_) {
        // Before the movie is in there is no background to wait for.
        if (onBgReady_) std::exchange(onBgReady_, {})();
        return;
    }
    const auto listener = rt::listener(&BigProgress::onBgSetupEnd);
    // Without a background no new logo starts either, as onBgSetupEnd is what calls setSmall.
    // Dropping the listener keeps a load under way from doing so.
    if (bgUrl.empty()) {
        bg_->removeEventListener(Sprite3D::SETUP_END, listener);
        removeFromTop(bg_);
        return;
    }
    // Registered before setupUrl, which can finish inside the call when the file is kept.
    bg_->addEventListener(Sprite3D::SETUP_END, listener);
    TextureManager::keepEncoded(bgUrl);
    // The cast keeps the fraction: a view 1250 wide over a base of 1000 gives 1.25, not 1.
    bg_->scaleX = double(DisplayObject3D::width) / Config::BG_3D_WIDHT;
    bg_->scaleY = double(DisplayObject3D::height) / Config::BG_3D_HEIGHT;
    bg_->setupUrl(bgUrl);
    auto top = topLayer_.lock();
    if (top && bg_->parent() != top.get()) top->addChild(bg_);
}

void BigProgress::onBgSetupEnd(const rt::Value&) {
    bg_->removeEventListener(Sprite3D::SETUP_END, rt::listener(&BigProgress::onBgSetupEnd));
    setSmall(smallUrl);
    // Emptied before the call, so the callback runs once and may itself call show with a new one.
    if (onBgReady_) std::exchange(onBgReady_, {})();
}

// Needs small_ to exist. onBgSetupEnd is the caller, and onSkinLoaded makes both sprites together.
void BigProgress::setSmall(std::string_view url) {
    const auto listener = rt::listener(&BigProgress::onSmallSetupEnd);
    if (url.empty()) {
        small_->removeEventListener(Sprite3D::SETUP_END, listener);
        removeFromTop(small_);
        return;
    }
    small_->addEventListener(Sprite3D::SETUP_END, listener);
    TextureManager::keepEncoded(url);
    small_->setupUrl(std::string(url));
    auto top = topLayer_.lock();
    if (top && small_->parent() != top.get()) top->addChild(small_);
}

void BigProgress::onSmallSetupEnd(const rt::Value&) {
    small_->removeEventListener(Sprite3D::SETUP_END, rt::listener(&BigProgress::onSmallSetupEnd));
    // Half the width across and an eighth of the height down: 1024 by 768 gives 512 and 96.
    small_->x = DisplayObject3D::width >> 1;
    small_->y = DisplayObject3D::height >> 3;
}

// The timed progress.

void BigProgress::virtualProgress(double lengthMs, rt::Task callback) {
    virtualTime_ = lengthMs;
    virtualStart_ = rt::RunLoop::instance().now();
    virtualCallback_ = std::move(callback);
    virtualRunning_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(&BigProgress::onEnterFrame));
}

// onReLoad compares the stored callback with a new one from here to recognise a run that ends in
// hide, so both must be made from the same function.
rt::Task BigProgress::hideTask() {
    return rt::listener(&BigProgress::hideAtEnd);
}

void BigProgress::hideAtEnd() {
    hide(0);
}

void BigProgress::onEnterFrame(const rt::Value&) {
    const double now = rt::RunLoop::instance().now();
    // With a start of 10000 and a length of 2000, a frame at 10500 shows 0.25 and one at 12000
    // ends the run. A length of 0 ends on the first frame, before the division is reached.
    if (now < virtualStart_ + virtualTime_) {
        setProgress((now - virtualStart_) / virtualTime_);
        return;
    }
    // Taken before the call: the callback may start the next timed progress.
    rt::Task callback = std::exchange(virtualCallback_, {});
    // Stopped before the callback runs, or it would take away the frame listener of a run the
    // callback starts.
    stopVirtual();
    if (callback) callback();
}

void BigProgress::stopVirtual() {
    virtualRunning_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&BigProgress::onEnterFrame));
}

void BigProgress::onReLoad(const rt::Value&) {
    // Whoever showed the screen keeps control of its end. Just a run ending in hideTask is
    // extended: 1000 ms into 4000, it gets the full 4000 again.
    if (isShow_) {
        // Restarted, so the screen covers the reload for its whole length.
        if (virtualRunning_ && virtualCallback_ == hideTask()) virtualStart_ = rt::RunLoop::instance().now();
        return;
    }
    show(0, standardBgUrl());
    virtualProgress(RE_LOAD_TIME, hideTask());
}

void BigProgress::reset() {
    if (tipsTimer_) rt::RunLoop::instance().cancel(tipsTimer_);
    tipsTimer_ = 0;
    // A movie still loading must not build the skin after the reset.
    EventManager::removeEventListener(UiLoader::eventOf(coverUrl()),
                                      rt::listener(&BigProgress::onSkinLoaded));
    EventManager::removeEventListener(TextureManager::RE_LOAD_EVENT, rt::listener(&BigProgress::onReLoad));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&BigProgress::onEnterFrame));
    if (bg_) bg_->dispose();
    if (small_) small_->dispose();
    bg_.reset();
    small_.reset();
    skin_.reset();
    jdt_.reset();
    txt_.reset();
    loadInfoTxt_.reset();
    tipsTxt_.reset();
    bar_ = BaseProgressBar();
    jdtOffset_ = 0;
    parent_.reset();
    topLayer_.reset();
    // Lets the next init register its listeners and load the movie again.
    inited_ = false;
    isShow_ = false;
    initOver = false;
    bgUrl.clear();
    smallUrl.clear();
    onBgReady_ = {};
    virtualCallback_ = {};
    virtualRunning_ = false;
    virtualTime_ = 0;
    virtualStart_ = 0;
    // The reset may come while the screen is up, so the upload mode is put back here as in hide.
    TextureManager::isAsync = true;
}
