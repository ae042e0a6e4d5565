/*
 * Loads the button skin through PopupSkinLoad and has nothing to show until the callback delivers
 * it; onSkin then collects the parts, wires the touch and calls show. From there refresh sets the
 * buttons from the data classes, and the events registered by listen call it, or a narrower
 * handler, when that data changes. The online prize has a further listener on the time event,
 * which countDown takes off when the time reaches zero. Taps arrive through one Touch on the whole
 * skin, and onClick sorts them by the name of the object that was hit.
 */
#include "game/view/ui/fixed/desktopBtn/DesktopBtn.h"

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/data/energe/EnergeData.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/OnlinePrizeData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/reward/AchieveData.h"
#include "game/data/reward/CornucopiaData.h"
#include "game/data/signIn/SignInData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/achieve/AchieveFrame.h"
#include "game/view/ui/active/rewardFrame/RewardFrame.h"
#include "game/view/ui/active/vip/RechargeFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/cornucopia/CornucopiaFrame.h"
#include "game/view/ui/popup/onlineRewardFrame/OnlineRewardFrame.h"
#include "game/view/ui/popup/social/ShakeMainFrame.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/Log.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view CHARGE_BTN = "chargeBtn";
constexpr std::string_view EXERCISE_BTN = "exerciseBtn";
constexpr std::string_view ONLINE_BTN = "onlineRewardBtn";
constexpr std::string_view TARGET_BTN = "targetBtn";
constexpr std::string_view SHAKE_BTN = "shakeBtn";
constexpr std::string_view CORNUCOPIA_BTN = "cornucopiaBtn";

bool isOpen(int id) {
    return FunOpenData::isOpen(id);
}

bool simplified() {
    return QvConfig::fonts == QvConfig::SIMPLIFIED;
}

// Opens a window of the active layer by event, with the frame's class as the payload. Frames of
// the popup layer do not go this way; onClick hands those to PopupLayer::show.
template <typename T>
void openFrame() {
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<T>());
}

}  // namespace

std::string DesktopBtn::skinUrl() {
    return Config::ASSET_UI_URL + "desktopBtn.skn";
}

DesktopBtn::DesktopBtn(rt::DisplayObjectContainer& parent) : parent_(&parent) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(CLASS_NAME),
                                                [this](auto loaded) { onSkin(loaded); });
}

// The loader's callback holds a raw this, so the loader is dropped before anything else is taken
// down. The recharge listener has a flag of its own because listen does not cover it.
DesktopBtn::~DesktopBtn() {
    skinLoad_.reset();
    listen(false);
    if (chargeListening_)
        EventManager::removeEventListener(VipData::FINISH_CHARGE,
                                          rt::listener(this, &DesktopBtn::onFinishCharge));
    if (touch_) touch_->stop();
}

// The target and shake buttons come from members because putIn takes them out of the skin, where a
// lookup by name would no longer find them. Before the skin is there the result is null, and the
// callers check for that.
std::shared_ptr<rt::DisplayObject> DesktopBtn::part(std::string_view name) const {
    if (name == TARGET_BTN) return targetBtn_;
    if (name == SHAKE_BTN) return shakeBtn_;
    return skin_ ? skin_->getChildByName(name) : nullptr;
}

void DesktopBtn::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) {
        rt::log("ui", "the desktop buttons' skin did not load; the buttons stay off the screen");
        return;
    }
    skin_ = std::move(loaded);
    skin_->setMouseEnabled(false);
    chargeBtn_ = skin_->getChild<rt::MovieClip>(CHARGE_BTN);
    // The recharge button is tapped through its children, so it keeps them.
    if (chargeBtn_) chargeBtn_->setMouseEnabled(false);
    // With its children switched off, a button is itself the object that is hit, so onClick sees
    // the button's name and not that of some picture inside it.
    for (std::string_view name : {EXERCISE_BTN, TARGET_BTN, SHAKE_BTN, CORNUCOPIA_BTN, ONLINE_BTN}) {
        if (auto box = skin_->getChild<rt::DisplayObjectContainer>(name)) box->setMouseChildren(false);
    }
    // These two are fetched while they still sit in the skin, before the first refresh can take
    // them out.
    targetBtn_ = skin_->getChildByName(TARGET_BTN);
    shakeBtn_ = skin_->getChildByName(SHAKE_BTN);
    auto& classes = rt::ClassRegistry::instance();
    exerciseSelect_ = classes.create<rt::MovieClip>(SELECT_CLASS);
    targetSelect_ = classes.create<rt::MovieClip>(SELECT_CLASS);
    // In other editions this stays null, which showSelect accepts.
    if (simplified()) cornucopiaSelect_ = classes.create<rt::MovieClip>(SELECT_CLASS);
    // A highlight is laid over its button and must not take the tap meant for it.
    for (const auto& select : {exerciseSelect_, targetSelect_, cornucopiaSelect_})
        if (select) select->setMouseEnabled(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &DesktopBtn::onClick));
    align();
    show();
}

// Does nothing before the skin has arrived; onSkin calls it again at that point. The refresh at
// the end is needed because no data events were followed while the buttons were hidden.
void DesktopBtn::show() {
    if (!skin_) return;
    listen(true);
    touch_->start();
    parent_->addChild(skin_);
    refresh();
}

// The recharge listener is not part of listen, so it outlives a hide and can still move the
// recharge button to its second frame.
void DesktopBtn::hide() {
    if (!skin_) return;
    listen(false);
    touch_->stop();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

// Puts the skin's origin at the top-right corner of the stage, so it has to run again when the
// stage width changes.
void DesktopBtn::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width);
    skin_->setY(0);
}

void DesktopBtn::listen(bool on) {
    // The tick is handled apart from the table below because it comes and goes with the countdown.
    // Switching on does not start it; onlineRefresh does that when there is a prize to wait for.
    if (!on && ticking_) {
        ticking_ = false;
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &DesktopBtn::countDown));
    }
    // A second call with the same value ends here, so show may be called repeatedly without
    // registering the handlers twice.
    if (on == listening_) return;
    listening_ = on;
    // One table serves both directions, so each event that is added is also removed. A new event
    // belongs here and not in a separate call.
    const std::pair<std::string_view, rt::Callback> events[] = {
        {OnlinePrizeData::UPDATE, rt::listener(this, &DesktopBtn::onlineRefresh)},
        {YEAR_SELECT, rt::listener(this, &DesktopBtn::refresh)},
        {CornucopiaData::GET_CORNUCOPIA_PRIZE, rt::listener(this, &DesktopBtn::refresh)},
        {FunOpenData::OPEN, rt::listener(this, &DesktopBtn::onFunOpen)},
        {FunOpenData::HIDE_OPEN, rt::listener(this, &DesktopBtn::onFunHideOpen)},
    };
    for (const auto& [event, callback] : events) {
        if (on) {
            EventManager::addEventListener(event, callback);
        } else {
            EventManager::removeEventListener(event, callback);
        }
    }
}

void DesktopBtn::setVisible(std::string_view name, bool visible) {
    if (auto p = part(name)) p->setVisible(visible);
}

// Takes the button off the display list instead of making it invisible. Putting it back adds it as
// the last child, above its siblings. The member keeps the button alive while it is out.
void DesktopBtn::putIn(std::string_view name, bool in) {
    auto p = part(name);
    if (!p) return;
    if (in) {
        skin_->addChild(p);
    } else if (p->parent()) {
        p->parent()->removeChild(p.get());
    }
}

// A highlight sits on its button and plays while shown.
void DesktopBtn::showSelect(const std::shared_ptr<rt::MovieClip>& select,
                            const std::shared_ptr<rt::DisplayObject>& on, bool shown) {
    if (!select) return;
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(on);
    // A null or childless target goes to the other branch, so passing nullptr with false is enough
    // to stop a highlight and take it off wherever it sits.
    if (shown && box) {
        box->addChild(select);
        select->play();
    } else {
        select->stop();
        if (select->parent()) select->parent()->removeChild(select.get());
    }
}

// Brings all buttons in line with the open functions and the current data. It keeps no state of
// its own between calls, so it serves both as the first fill after show and as the handler for
// several events.
void DesktopBtn::refresh(const rt::Value&) {
    if (!skin_) return;
    setVisible(CHARGE_BTN, isOpen(FunOpenConfig::FIRST_CHARGE));
    refreshCharge();
    if (isOpen(FunOpenConfig::GET_PRIZE)) {
        setVisible(EXERCISE_BTN, true);
        // One reason is enough for the highlight: today's sign-in is not done, or one of the three
        // other checks reports something to collect.
        showSelect(exerciseSelect_, part(EXERCISE_BTN),
                   !SignInData::isToday() || OnlinePrizeData::checkOverYearPrize() ||
                       EnergeData::checkHasBoxCanGet() || OnlinePrizeData::isEnableGetPrize());
    } else {
        setVisible(EXERCISE_BTN, false);
    }
    // The highlight is set on the held pointer before putIn decides about the button, so it is
    // already right when the button is put into the skin.
    showSelect(targetSelect_, targetBtn_, AchieveData::isComplete);
    putIn(TARGET_BTN, isOpen(FunOpenConfig::TARGET));
    putIn(SHAKE_BTN, isOpen(FunOpenConfig::SOCIAL));
    if (isOpen(FunOpenConfig::ONLINE_PRIZE)) {
        setVisible(ONLINE_BTN, true);
        onlineRefresh();
    } else {
        setVisible(ONLINE_BTN, false);
    }
    if (simplified()) {
        const bool open = isOpen(FunOpenConfig::CORNUCOPIA_PRIZE);
        setVisible(CORNUCOPIA_BTN, open);
        // Once the player has tapped this button, the flag holds the highlight off whatever the
        // data says.
        if (open)
            showSelect(cornucopiaSelect_, part(CORNUCOPIA_BTN),
                       !isFirstClickCor && CornucopiaData::checkSelectMc());
    } else {
        setVisible(CORNUCOPIA_BTN, false);
    }
}

// A value of 0 selects frame 1 and waits for the end of a charge; any other value selects frame 2.
// The flag keeps repeated refreshes from adding the listener again.
void DesktopBtn::refreshCharge() {
    if (!chargeBtn_) return;
    if (VipData::isFirstCharge == 0) {
        chargeBtn_->gotoAndStop(1);
        if (!chargeListening_)
            chargeListening_ = EventManager::addEventListener(
                VipData::FINISH_CHARGE, rt::listener(this, &DesktopBtn::onFinishCharge));
        // Looked up after the jump to frame 1, since a clip's children depend on its frame. The
        // highlight must let taps through to the button beneath it.
        if (auto select = chargeBtn_->getChildByName("selectMc"))
            if (auto io = std::dynamic_pointer_cast<rt::InteractiveObject>(select))
                io->setMouseEnabled(false);
    } else {
        chargeBtn_->gotoAndStop(2);
    }
}

// Runs once: it takes its own listener off and clears the flag, so a later refreshCharge that
// still reads 0 can register again.
void DesktopBtn::onFinishCharge(const rt::Value&) {
    if (chargeBtn_) chargeBtn_->gotoAndStop(2);
    EventManager::removeEventListener(VipData::FINISH_CHARGE,
                                      rt::listener(this, &DesktopBtn::onFinishCharge));
    chargeListening_ = false;
}

// Prize id 0 means there is nothing to count for, and the button is hidden. Otherwise the tick is
// started if it is not running, and countDown is called at once so the text does not wait for the
// next time event.
void DesktopBtn::onlineRefresh(const rt::Value&) {
    if (!skin_) return;
    if (OnlinePrizeData::currPrizeId == 0) {
        setVisible(ONLINE_BTN, false);
        return;
    }
    if (!ticking_)
        ticking_ = EventManager::addEventListener(TimeManager::TIME_UPDATE,
                                                  rt::listener(this, &DesktopBtn::countDown));
    countDown();
}

// Called on each time event and directly by onlineRefresh. With 5 left it shows frame 1 and the
// formatted time; with 0 it removes its own listener and shows frame 2. The tick then stays off
// until onlineRefresh starts it again.
void DesktopBtn::countDown(const rt::Value&) {
    if (!isOpen(FunOpenConfig::ONLINE_PRIZE)) {
        setVisible(ONLINE_BTN, false);
        return;
    }
    setVisible(ONLINE_BTN, true);
    auto btn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part(ONLINE_BTN));
    auto timeMc = btn ? btn->getChild<rt::MovieClip>("timeMc") : nullptr;
    const int t = OnlinePrizeData::getCountDown();
    if (t > 0) {
        // The jump comes before the lookup of the text, because a clip left on frame 2 by an
        // earlier prize has to be back on frame 1 first. A clip already there is left alone.
        if (timeMc && timeMc->currentFrame() != 1) timeMc->gotoAndStop(1);
        if (auto txt = timeMc ? timeMc->getChild<rt::TextField>("txt") : nullptr)
            txt->setText(TimeUtils::getTimeFormat(t));
        return;
    }
    ticking_ = false;
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &DesktopBtn::countDown));
    if (timeMc) timeMc->gotoAndStop(2);
}

// Ids other than the social one are ignored here; onFunHideOpen handles the rest.
void DesktopBtn::onFunOpen(const rt::Value& id) {
    if (id.toInt() == FunOpenConfig::SOCIAL) putIn(SHAKE_BTN, true);
}

void DesktopBtn::onFunHideOpen(const rt::Value& id) {
    switch (id.toInt()) {
        case FunOpenConfig::TARGET:
            putIn(TARGET_BTN, true);
            break;
        case FunOpenConfig::FIRST_CHARGE:
            setVisible(CHARGE_BTN, true);
            break;
        case FunOpenConfig::GET_PRIZE:
            setVisible(EXERCISE_BTN, true);
            break;
        // The button needs its countdown as well as its visibility, and onlineRefresh hides it
        // again if there is no current prize.
        case FunOpenConfig::ONLINE_PRIZE:
            setVisible(ONLINE_BTN, true);
            onlineRefresh();
            break;
        case FunOpenConfig::CORNUCOPIA_PRIZE:
            if (simplified()) setVisible(CORNUCOPIA_BTN, true);
            break;
        default:
            break;
    }
}

// The names clickBtn and clickBtn2 belong to children of the recharge button, the one button whose
// children take taps. A name that matches nothing is ignored.
void DesktopBtn::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == EXERCISE_BTN) {
        openFrame<RewardFrame>();
    } else if (name == ONLINE_BTN) {
        PopupLayer::show(FrameClass::of<OnlineRewardFrame>());
    } else if (name == SHAKE_BTN) {
        PopupLayer::show(FrameClass::of<ShakeMainFrame>());
    } else if (name == "clickBtn") {
        VipFrame::gotoPayBackFrame();
    } else if (name == "clickBtn2") {
        recharge();
    } else if (name == TARGET_BTN) {
        openFrame<AchieveFrame>();
    } else if (name == CORNUCOPIA_BTN) {
        // The flag is set before the highlight is taken off, so the next refresh does not bring it
        // back.
        isFirstClickCor = true;
        showSelect(cornucopiaSelect_, nullptr, false);
        PopupLayer::show(FrameClass::of<CornucopiaFrame>());
    }
}

// A channel that takes payments inside the game is asked directly, without
// a preset amount; otherwise the VIP window's recharge page offers them.
void DesktopBtn::recharge() {
    const auto& platform = PlatformManager::platform;
    // Without a platform the tap has no effect.
    if (!platform) return;
    if (!platform->isWithinPay()) {
        VipFrame::gotoRechargeFrame();
        return;
    }
    RechargeFrame::pay();
}
