/*
 * Runs a popup through load, idle view, split animation, wait and result. The constructor starts
 * the skin load, and onSkin builds, aligns and shows the popup once the skin is there. A shake
 * comes from the device event or from a tap and meets in playShake, which moves two half-screen
 * panels apart; onApart moves them back, and the second onShut asks for random friends. The
 * answer, an empty answer or a time-out ends the wait. The static isPlayShake spans all of that
 * and is also read by the device detector, so each way out has to reset it.
 */
#include "game/view/ui/popup/social/ShakeMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/FriendData.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/social/shake/FriendFrame.h"
#include "game/view/ui/popup/social/shake/Shake.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr double SHADE_ALPHA = 0.6;

// Does nothing for a null or already detached object, so hide can call it whether or not a shake
// is under way.
void removeFromParent(const std::shared_ptr<rt::DisplayObject>& object) {
    if (object && object->parent()) object->parent()->removeChild(object.get());
}

// Clears before drawing, because align redraws the same sprites. Without the clear the shades
// would pile up: two layers at 0.6 let through 0.4 * 0.4 = 0.16 of what lies beneath, an alpha of
// 0.84.
void fill(rt::Sprite& sprite, double x, double y, double width, double height) {
    auto& g = sprite.graphics();
    g.clear();
    g.beginFill(0x000000, SHADE_ALPHA);
    g.drawRect(x, y, width, height);
    g.endFill();
}

// An edge clip's line runs across the whole stage.
void stretch(const std::shared_ptr<rt::DisplayObjectContainer>& edge, std::string_view line) {
    if (!edge) return;
    if (auto part = edge->getChildByName(line)) part->setWidth(StageManager::width);
}

}  // namespace

std::string ShakeMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + "shake.skn";
}

ShakeMainFrame::ShakeMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    // Set before the load starts, since onSkin calls show only while this flag is on.
    showing_ = true;
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(std::move(loaded)); });
}

ShakeMainFrame::~ShakeMainFrame() {
    // The loader goes first, as its callback holds a bare pointer to this popup. The null checks
    // below are needed because build makes those members only after a skin has arrived.
    skinLoad_.reset();
    listen(false);
    if (shake_) shake_->clear();
    endWait();
    if (touch_) touch_->stop();
}

void ShakeMainFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    if (!loaded) {
        // No popup to show: the layer must not keep it as shown.
        PopupLayer::hide(FrameClass::of<ShakeMainFrame>());
        return;
    }
    skin_ = std::move(loaded);
    build();
    // Must come before show: an align without a skin returns at once, so until here the panels are
    // undrawn and moveDistance_ is 0.
    align();
    if (showing_) show();
}

void ShakeMainFrame::build() {
    skin_->setName("shakeMc");
    backdrop_ = std::make_shared<rt::Sprite>();
    upPanel_ = std::make_shared<rt::Sprite>();
    downPanel_ = std::make_shared<rt::Sprite>();
    auto& classes = rt::ClassRegistry::instance();
    upEdge_ = classes.create<rt::DisplayObjectContainer>("asset.ui.active.BottomUp");
    downEdge_ = classes.create<rt::DisplayObjectContainer>("asset.ui.active.BottomDown");
    // The edges are children of the panels and so travel with them; an edge class that could not
    // be created leaves its panel plain.
    if (upEdge_) upPanel_->addChild(upEdge_);
    if (downEdge_) downPanel_->addChild(downEdge_);
    // With their children out of hit testing, these parts take a tap as a whole, under the name
    // that onClick looks for.
    for (std::string_view name : {"mobieMc", "closeBtn"})
        if (auto part = skin_->getChild<rt::DisplayObjectContainer>(name)) part->setMouseChildren(false);
    friendFrame_ = std::make_shared<shake::FriendFrame>(skin_);
    if (friendFrame_->skin()) friendFrame_->skin()->setName("friendMc");
    shake_ = std::make_shared<shake::Shake>();
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ShakeMainFrame::onClick));
}

// Adds or removes both event listeners together. The listening_ guard keeps a repeated show from
// registering them twice and lets the destructor call this after hide has already done so.
void ShakeMainFrame::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    EventManager::listen(FriendData::RANDOM_FRIEND, rt::listener(this, &ShakeMainFrame::onRandom), on);
    EventManager::listen(shake::Shake::PLAY_SHAKE, rt::listener(this, &ShakeMainFrame::onPlayShake), on);
}

// Before the skin is there this only records the wish, and onSkin calls it again. Each opening
// starts from the idle view with no shake pending.
void ShakeMainFrame::show() {
    showing_ = true;
    if (!skin_) return;
    auto parent = parent_.lock();
    if (!parent) return;
    listen(true);
    // The backdrop is added before the skin so that it lies beneath it.
    parent->addChild(backdrop_);
    parent->addChild(skin_);
    touch_->start();
    showIdle(true);
    shake_->update();
    isPlayShake = false;
}

void ShakeMainFrame::hide() {
    showing_ = false;
    if (!skin_) {
        skinLoad_.reset();
        return;
    }
    listen(false);
    // A shake under way ends here: its last step must ask nothing for a
    // popup that is gone.
    for (const auto& panel : {upPanel_, downPanel_}) {
        // The tweens are deleted before the panels are detached, so neither onApart nor onShut
        // follows for a shake that was cut short.
        QvTween::del(panel.get());
        removeFromParent(panel);
    }
    moving_ = 0;
    isPlayShake = false;
    endWait();
    removeFromParent(skin_);
    removeFromParent(backdrop_);
    touch_->stop();
    friendFrame_->hide();
    shake_->clear();
}

void ShakeMainFrame::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
    // One pixel beyond each edge, so no seam shows at the stage's border.
    fill(*backdrop_, -1, -1, StageManager::width + 2, StageManager::height + 2);
    backdrop_->setAlpha(1);
    drawPanels();
    moveDistance_ = StageManager::height / 4;
}

// The halves are drawn in panel coordinates while the panels stay at y 0, which leaves y free for
// the tween. At a height of 800 the upper one covers 0 to 400 and the lower one 400 to 800, with
// both edges on the line at 400. Dividing by 2.0 keeps an odd height exact: 801 gives 400.5 for
// both.
void ShakeMainFrame::drawPanels() {
    const double half = StageManager::height / 2.0;
    fill(*upPanel_, 0, 0, StageManager::width, half);
    fill(*downPanel_, 0, half, StageManager::width, half);
    stretch(upEdge_, "upLine");
    stretch(downEdge_, "downLine");
    if (upEdge_) upEdge_->setY(half);
    if (downEdge_) downEdge_->setY(half);
}

// The visibility of "allMc" doubles as state: onClick starts a shake only while it is visible, so
// a tap cannot start one over the results.
void ShakeMainFrame::showIdle(bool on) {
    for (std::string_view name : {"allMc", "closeBtn"})
        if (auto part = skin_->getChildByName(name)) part->setVisible(on);
}

// Climbs from the object that was hit towards the popup's root until a known name turns up. Taps
// are ignored for as long as isPlayShake is set.
void ShakeMainFrame::onClick(const rt::Value& target) {
    if (isPlayShake) return;
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        // The parent check matters because the result view sits inside this skin and answers to a
        // "closeBtn" of its own, which FriendFrame handles.
        if (at->name() == "closeBtn" && at->parent() == skin_.get()) {
            PopupLayer::hide(FrameClass::of<ShakeMainFrame>());
            return;
        }
        if (at->name() == "mobieMc") {
            if (auto all = skin_->getChildByName("allMc"); all && all->visible()) playShake();
            return;
        }
    }
}

void ShakeMainFrame::onPlayShake(const rt::Value&) {
    if (isPlayShake) return;
    // Results of an earlier shake go away first; the device can start a new shake over them.
    friendFrame_->hide();
    playShake();
}

void ShakeMainFrame::playShake() {
    auto parent = parent_.lock();
    if (!parent) return;
    showIdle(false);
    // The panels carry the same shade as the backdrop, so it turns transparent while they cover
    // the stage; otherwise the two would add up to a darker screen.
    backdrop_->setAlpha(0);
    isPlayShake = true;
    // Set to 2 before either tween starts; onShut counts it down, once for each panel.
    moving_ = 2;
    for (const auto& [panel, upper] : {std::pair{upPanel_, true}, std::pair{downPanel_, false}}) {
        panel->setY(0);
        parent->addChild(panel);
        // The callbacks hold the popup weakly, so a running tween neither keeps it alive nor
        // reaches it after its end. At a height of 800 the panels go to y -200 and 200, opening a
        // gap of 400.
        std::weak_ptr<rt::Object> self = shared_from_this();
        QvTween::to(panel, MOVE_MS, {{"y", upper ? -moveDistance_ : moveDistance_}},
                    rt::listener([self, upper = upper](const rt::Value&) {
                        if (auto frame = std::static_pointer_cast<ShakeMainFrame>(self.lock()))
                            frame->onApart(upper);
                    }));
    }
}

void ShakeMainFrame::onApart(bool upper) {
    std::weak_ptr<rt::Object> self = shared_from_this();
    QvTween::to(upper ? upPanel_ : downPanel_, MOVE_MS, {{"y", 0}}, rt::listener([self](const rt::Value&) {
                    if (auto frame = std::static_pointer_cast<ShakeMainFrame>(self.lock())) frame->onShut();
                }));
}

void ShakeMainFrame::onShut() {
    // The first panel to return takes moving_ from 2 to 1 and stops here; the second takes it to 0
    // and goes on, so one shake sends one request.
    if (--moving_ > 0 || !showing_) return;
    removeFromParent(upPanel_);
    removeFromParent(downPanel_);
    backdrop_->setAlpha(1);
    endBusy_ = BusyReply::begin(0);
    // BusyReply tells the player when no list comes; the popup then takes
    // shakes again from its idle view.
    std::weak_ptr<rt::Object> self = shared_from_this();
    waitTimeOut_ = rt::delay(BusyReply::TIME_OUT + 1, rt::listener([self] {
                                 auto frame = std::static_pointer_cast<ShakeMainFrame>(self.lock());
                                 if (!frame || !frame->endBusy_) return;
                                 // This delay has already fired, so its id is zeroed before
                                 // endWait, which would otherwise cancel it.
                                 frame->waitTimeOut_ = 0;
                                 frame->endWait();
                                 isPlayShake = false;
                                 if (frame->showing_) frame->showIdle(true);
                             }));
    // Asked last, so that the busy state and the time-out are already in place whenever the answer
    // comes.
    FriendData::toRandomFriend();
}

// Can be called in any state: both handles are cleared after use, so a second call finds nothing
// to end.
void ShakeMainFrame::endWait() {
    if (waitTimeOut_) rt::cancelDelay(waitTimeOut_);
    waitTimeOut_ = 0;
    if (endBusy_) endBusy_();
    endBusy_ = nullptr;
}

void ShakeMainFrame::onRandom(const rt::Value& list) {
    // Only a shake of this popup waits on the list; the friends window's own
    // searches pass by.
    if (!isPlayShake || moving_ > 0) return;
    isPlayShake = false;
    endWait();
    // Anything that is not an array is treated like an empty list: back to the idle view with a
    // message.
    if (list.isArray() && list.size() > 0) {
        friendFrame_->show();
        friendFrame_->update(list);
        return;
    }
    showIdle(true);
    Message::show(LanguageConfig::getMsg(MSG_NOBODY));
}
