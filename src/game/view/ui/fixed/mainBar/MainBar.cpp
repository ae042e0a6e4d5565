/*
 * Runs a toggle button that fans the open functions' buttons out along a row and a column and
 * folds them back in. The skin's loaded positions give the geometry, layout turns it and the open
 * functions into btnList_, and openThis and closeThis tween the buttons in that list. Taps climb
 * to a named part of the skin, and clickPart picks the action by that name. A newly opened
 * function takes another path: onFunOpen, onEffectFrame, bob and finally finish, which share
 * flying_, openIng, isOpening and needOpenOver.
 */
#include "game/view/ui/fixed/mainBar/MainBar.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/ViewManager.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/league/applyLeague/LeagueMainFrame.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/acu/AcuFrame.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/chat/ChatMainFrame.h"
#include "game/view/ui/active/house/HouseFrame.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/active/lineupFrame/LineupMainFrame.h"
#include "game/view/ui/active/partnerFrame/PartnerMainFrame.h"
#include "game/view/ui/active/skill/SkillMainFrame.h"
#include "game/view/ui/active/smithy/SmithyMainFrame.h"
#include "game/view/ui/active/social/SocialFrame.h"
#include "game/view/ui/active/task/TaskMainFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/systemFrame/SystemFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr std::string_view TOGGLE = "btn";
constexpr std::string_view TOGGLE_INNER = "mc";
constexpr std::string_view ITEM_BTN = "itemBtn";
constexpr int MSG_LEAVE_WAR = 1068;
constexpr int MSG_ON_BATTLEFIELD = 1098;
constexpr int MSG_IN_STATION = 1099;
constexpr int MSG_ENTER_FAILED = 1100;
constexpr std::string_view STATION_LOADING_BG = "loading/bg_6.xml";
constexpr double STATION_LOADING_MS = 2000;
constexpr int FIGHT_PART_ID = 2;

bool isGated(std::string_view name) {
    for (const auto& f : MainBar::OPEN_FUN_LIST)
        if (f.name == name) return true;
    return false;
}

// Gives the position of a name in one of the slot orders, or -1, which layout takes as a sign to
// try the other order.
int slotOf(std::string_view name, const std::string_view* order, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (order[i] == name) return static_cast<int>(i);
    return -1;
}

template <typename T>
void openWindow() {
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<T>());
}

}  // namespace

std::string MainBar::skinUrl() {
    return Config::ASSET_UI_URL + "mainBar.skn";
}

MainBar::MainBar(rt::DisplayObjectContainer& parent) : home_(&parent) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(CLASS_NAME),
                                                [this](auto loaded) { onSkin(loaded); });
}

MainBar::~MainBar() {
    // The loader's callback captures a bare this, so the loader is dropped before anything onSkin
    // works with.
    skinLoad_.reset();
    if (touch_) touch_->stop();
    // Also cancels a pending watch timer, whose callback captures this.
    stopWatch();
    EventManager::removeEventListener(FunOpenData::OPEN, rt::listener(this, &MainBar::onFunOpen));
    EventManager::removeEventListener(FunOpenData::HIDE_OPEN, rt::listener(this, &MainBar::onFunHideOpen));
    EventManager::removeEventListener(FUN_OPEN_OVER, rt::listener(this, &MainBar::onFunOpenOver));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &MainBar::onEffectFrame));
}

// Searches funBtns_ first, because the gated buttons are detached from the skin while the fan is
// closed and a child lookup would miss them there. Ungated parts come from the skin, and before it
// is in the result is null.
std::shared_ptr<rt::DisplayObject> MainBar::part(std::string_view name) const {
    for (const auto& [n, btn] : funBtns_)
        if (n == name) return btn;
    return skin_ ? skin_->getChildByName(name) : nullptr;
}

void MainBar::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) {
        rt::log("ui", "the main bar's skin did not load; the bar stays off the screen");
        return;
    }
    skin_ = std::move(loaded);
    // Named, so a part of its own can be told from the task tracker's
    // parts of the same names.
    skin_->setName("mainBar");
    skin_->setMouseEnabled(false);
    btn_ = skin_->getChild<rt::DisplayObjectContainer>(TOGGLE);
    if (btn_) btn_->setMouseChildren(false);
    for (const auto& f : OPEN_FUN_LIST) {
        auto btn = skin_->getChildByName(f.name);
        if (!btn) continue;
        if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(btn))
            box->setMouseChildren(false);
        // This list keeps the buttons alive while they are off the display tree.
        funBtns_.emplace_back(std::string(f.name), btn);
    }
    placePortrait();
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &MainBar::onClick));
    // Positions must be read while the buttons still stand where the skin put them, since opening
    // and closing the fan moves them. layout needs the result.
    readGeometry();
    layout(false);
    EventManager::addEventListener(FunOpenData::OPEN, rt::listener(this, &MainBar::onFunOpen));
    EventManager::addEventListener(FunOpenData::HIDE_OPEN, rt::listener(this, &MainBar::onFunHideOpen));
    EventManager::addEventListener(FUN_OPEN_OVER, rt::listener(this, &MainBar::onFunOpenOver));
    // The gated buttons show only while the fan is open or one flies in.
    for (const auto& [name, btn] : funBtns_)
        if (btn->parent()) btn->parent()->removeChild(btn.get());
    align();
    // Completes a start that came before the skin and could only store its arguments. Passing the
    // stored mode back in means leavesWar is false here.
    if (auto parent = parent_.lock()) start(parent, mode);
}

// Takes the toggle's place as the fan's origin and derives the spacing from two neighbours on each
// axis. With taskBtn at x -180 and leagueBtn at -270, xGap is 90. A part the skin lacks leaves its
// value at 0.
void MainBar::readGeometry() {
    auto at = [this](std::string_view name) { return part(name); };
    if (btn_) {
        initX = btn_->x();
        initY = btn_->y();
    }
    auto task = at("taskBtn");
    auto league = at("leagueBtn");
    auto system = at("systemBtn");
    auto goHome = at("goHomeBtn");
    if (task) botY = task->y();
    if (system) rightX = system->x();
    if (task && league) xGap = task->x() - league->x();
    if (system && goHome) yGap = system->y() - goHome->y();
}

// Rebuilds btnList_ in two passes: each open button first goes to its fixed slot, then the empty
// slots are squeezed out. This records targets and moves nothing; the buttons travel on the next
// openThis.
void MainBar::layout(bool leagueWar) {
    std::vector<std::shared_ptr<rt::DisplayObject>> bottom(std::size(BTN_INDEX));
    std::vector<std::shared_ptr<rt::DisplayObject>> right(std::size(BTN_INDEX_2));
    for (const auto& f : OPEN_FUN_LIST) {
        if (!FunOpenData::isOpen(f.id)) continue;
        // These ids are the social, lineup, instance and partner buttons, which are left out
        // during a league war.
        if (leagueWar && (f.id == 10200 || f.id == 10300 || f.id == 10800 || f.id == 10900)) continue;
        auto btn = part(f.name);
        if (!btn) continue;
        const int b = slotOf(f.name, BTN_INDEX, std::size(BTN_INDEX));
        if (b >= 0) {
            bottom[size_t(b)] = btn;
        } else {
            const int r = slotOf(f.name, BTN_INDEX_2, std::size(BTN_INDEX_2));
            if (r >= 0) right[size_t(r)] = btn;
        }
    }
    btnList_.clear();
    int k = 0;
    for (const auto& btn : bottom) {
        // k counts just the buttons present. With initX -60 and xGap 90, the first goes to -150
        // and the second to -240; if leagueBtn is closed, socialBtn takes -240.
        if (btn) btnList_.push_back({btn, {initX - xGap * (k++ + 1), botY}});
    }
    k = 0;
    for (const auto& btn : right) {
        if (btn) btnList_.push_back({btn, {rightX, initY - yGap * (k++ + 1)}});
    }
}

std::optional<rt::Point> MainBar::targetOf(std::string_view name) const {
    for (const auto& slot : btnList_)
        if (slot.btn->name() == name) return slot.target;
    return std::nullopt;
}

void MainBar::placePortrait() {
    auto item = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part(ITEM_BTN));
    if (!item) return;
    const int style = PlayerData::styleId();
    // start calls this each time, so a changed style is picked up there and an unchanged one costs
    // nothing. A failed creation leaves portrait_ null, which makes the next call try again.
    if (portrait_ && portraitStyle_ == style) return;
    if (portrait_ && portrait_->parent()) portrait_->parent()->removeChild(portrait_.get());
    portraitStyle_ = style;
    portrait_ =
        rt::ClassRegistry::instance().create<rt::Bitmap>(std::string(PORTRAIT_CLASS) + std::to_string(style));
    if (!portrait_) return;
    portrait_->setName(std::to_string(style));
    portrait_->setSmoothing(true);
    // The bounds are in the button's own coordinates and may not begin at 0. A box at x -40, 80
    // wide, with a portrait 60 wide gives -40 + 10 = -30.
    const rt::Rectangle box = item->getBounds(item.get());
    portrait_->setX(box.x + (box.width - portrait_->width()) / 2);
    portrait_->setY(box.y + (box.height - portrait_->height()) / 2);
    // Index 0 puts the portrait behind the button's other children.
    item->addChildAt(portrait_, 0);
}

void MainBar::start(const std::shared_ptr<rt::DisplayObjectContainer>& parent, int newMode) {
    // Has to be worked out before mode is overwritten below.
    const bool leavesWar = mode == MODE_LEAGUE_WAR && (newMode == MODE_FIXED || newMode == MODE_INSTANCE);
    parent_ = parent;
    mode = newMode;
    // Without a skin the stored parent and mode are enough; onSkin calls start again with them.
    if (!skin_ || !parent) return;
    parent->addChild(skin_);
    touch_->start();
    placePortrait();
    auto instanceBtn = part("instanceBtn");
    auto goHomeBtn = part("goHomeBtn");
    switch (mode) {
        case MODE_FIXED:
        case MODE_INSTANCE:
            // Visibility does not affect layout, so a hidden button keeps its slot in btnList_.
            if (instanceBtn) instanceBtn->setVisible(mode == MODE_FIXED);
            if (goHomeBtn) goHomeBtn->setVisible(mode == MODE_FIXED);
            break;
        case MODE_LEAGUE_WAR:
            layout(true);
            break;
        case MODE_BOSS:
            if (instanceBtn) instanceBtn->setVisible(false);
            break;
        default:
            break;
    }
    if (leavesWar) {
        // The fan folds over the same list it was opened with, before layout brings back the
        // buttons the war left out.
        if (isOpen) closeThis();
        layout(false);
    }
}

void MainBar::align() {
    if (!skin_) return;
    // With the skin's origin on the stage's bottom-right corner, onFunOpen and bob subtract this
    // position to find the middle of the stage.
    skin_->setX(StageManager::width);
    skin_->setY(StageManager::height);
}

// Works from the slot's target rather than the button's present position, so the answer also holds
// while the fan is still moving or closed.
std::optional<rt::Point> MainBar::getBtnXY(std::string_view name, bool isHand) const {
    if (!skin_) return std::nullopt;
    auto btn = part(name);
    auto target = targetOf(name);
    if (!btn || !target) return std::nullopt;
    rt::Point p{target->x + 5, target->y + 5};
    if (!isHand) {
        // For the highlight corner, a target x of -150 and a width of 75 give -150 + 5 - 37 = -182
        // before conversion.
        p.x -= std::trunc(btn->width() / 2);
        p.y -= std::trunc(btn->height() / 2);
    }
    p = skin_->localToGlobal(p);
    const auto& root = ViewManager::ALL_LAYER;
    // Turns stage pixels into the root's logical ones: 600 at a scale of 1.5 becomes 400. A zero
    // scale is skipped to avoid dividing by it.
    if (root && root->scaleX() != 0) p.x /= root->scaleX();
    if (root && root->scaleY() != 0) p.y /= root->scaleY();
    return p;
}

// --- The fan ---

void MainBar::openThis(bool watchOutside) {
    // Set before the event goes out, so listeners that read isOpen already see the new state.
    isOpen = true;
    EventManager::dispatchEvent(MAIN_BAR_OPEN_OR_CLOSE, true);
    if (btn_) {
        if (auto inner = btn_->getChildByName(TOGGLE_INNER)) QvTween::to(inner, TWEEN_MS, {{"rotation", 45}});
    }
    // Each button jumps to the toggle and slides out from there. Before the skin is in, btnList_
    // is empty, so skin_ is not touched.
    for (const auto& slot : btnList_) {
        slot.btn->setX(initX);
        slot.btn->setY(initY);
        QvTween::to(slot.btn, TWEEN_MS, {{"x", slot.target.x}, {"y", slot.target.y}});
        // Adding at index 0 keeps the buttons behind the toggle as they emerge.
        skin_->addChildAt(slot.btn, 0);
    }
    if (watchOutside) {
        startWatch();
    } else {
        // Drops a watch left from an earlier opening, which would otherwise close this fan on an
        // outside press.
        stopWatch();
    }
}

void MainBar::closeThis() {
    isOpen = false;
    stopWatch();
    EventManager::dispatchEvent(MAIN_BAR_OPEN_OR_CLOSE, false);
    if (btn_) {
        if (auto inner = btn_->getChildByName(TOGGLE_INNER)) QvTween::to(inner, TWEEN_MS, {{"rotation", 0}});
    }
    for (const auto& slot : btnList_) {
        // The button travels along as the callback's argument, so each one is detached when its
        // own slide ends.
        QvTween::to(slot.btn, TWEEN_MS, {{"x", initX}, {"y", initY}},
                    rt::listener(this, &MainBar::onCloseTweenEnd), rt::Value(slot.btn));
    }
}

void MainBar::onCloseTweenEnd(const rt::Value& btn) {
    // A fan opened again meanwhile keeps its buttons.
    if (isOpen) return;
    auto object = btn.native<rt::DisplayObject>();
    // A function opened while the fan was out joins btnList_ without having been added to the
    // skin, so the parent is checked before removal.
    if (object && object->parent() == skin_.get()) skin_->removeChild(object.get());
}

// The outside-touch watch starts a moment after the opening tap, so that
// tap's own press does not close the fan again.
void MainBar::startWatch() {
    // Clears an earlier timer or listener first, so repeated openings do not pile up watches.
    stopWatch();
    watchTimer_ = rt::RunLoop::instance().schedule(WATCH_DELAY_MS, rt::listener([this] {
                                                       // The timer has fired, so its id is cleared and
                                                       // stopWatch will not try to cancel it.
                                                       watchTimer_ = 0;
                                                       watching_ = EventManager::addEventListener(
                                                           TouchStageEvent::STAGE_TOUCH_BEGIN,
                                                           rt::listener(this, &MainBar::onStageTouch));
                                                   }));
}

void MainBar::stopWatch() {
    if (watchTimer_) rt::RunLoop::instance().cancel(watchTimer_);
    watchTimer_ = 0;
    if (watching_)
        EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                          rt::listener(this, &MainBar::onStageTouch));
    watching_ = false;
}

void MainBar::onStageTouch(const rt::Value& event) {
    auto pointer = event.native<StagePointerEvent>();
    const rt::DisplayObject* target = pointer ? pointer->target.get() : nullptr;
    // Presses within the bar are left to onClick, so the toggle can close the fan itself. A press
    // without a target counts as outside.
    if (target && skin_ && (target == skin_.get() || skin_->contains(target))) return;
    closeThis();
}

// --- Taps ---

void MainBar::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    // A tap on a part of a button reports the part; walk up to the skin's
    // own parts.
    const rt::DisplayObject* at = object.get();
    while (at && at->parent() && at->parent() != skin_.get()) at = at->parent();
    if (!at) return;
    clickPart(at->name());
}

void MainBar::clickPart(const std::string& name) {
    if (name == TOGGLE) {
        if (isOpen) {
            closeThis();
        } else {
            openThis(true);
        }
        return;
    }
    // For a league member already on a league map, the button just shows a message; returning here
    // leaves the fan as it was.
    if (name == "leagueBtn" && LeagueData::selfLeagueVO &&
        (MapData::state == MapData::GANG_FIGHT || MapData::state == MapData::GANG)) {
        Message::show(LanguageConfig::getMsg(MapData::state == MapData::GANG_FIGHT ? MSG_ON_BATTLEFIELD
                                                                                   : MSG_IN_STATION));
        return;
    }
    if (name == "taskBtn") {
        openWindow<TaskMainFrame>();
    } else if (name == "socialBtn") {
        openWindow<SocialFrame>();
    } else if (name == "lineupBtn") {
        openWindow<LineupMainFrame>();
    } else if (name == "acuBtn") {
        openWindow<AcuFrame>();
    } else if (name == "skillBtn") {
        openWindow<SkillMainFrame>();
    } else if (name == "partnerBtn") {
        openWindow<PartnerMainFrame>();
    } else if (name == ITEM_BTN) {
        openWindow<BagFrame>();
    } else if (name == "instanceBtn") {
        openWindow<InstanceFrame>();
        // The cast gives null when the active frame is not an InstanceFrame, and the page jump is
        // then skipped.
        if (auto instance = std::dynamic_pointer_cast<InstanceFrame>(ActiveLayer::childFrame))
            instance->gotoPage(InstanceData::getLastOverInstanceId());
    } else if (name == "goHomeBtn") {
        goHome();
    } else if (name == "systemBtn") {
        PopupLayer::show(FrameClass::of<SystemFrame>());
    } else if (name == "leagueBtn") {
        league();
    } else if (name == "smithyBtn") {
        openWindow<SmithyMainFrame>();
    } else if (name == "chatBtn") {
        openWindow<ChatMainFrame>();
    } else if (name == "house") {
        openWindow<HouseFrame>();
    } else if (name == "fight") {
        FightData::startPveFight(FIGHT_PART_ID);
    } else if (!isGated(name)) {
        // The skin's art and the achievement and rank parts do nothing.
        return;
    }
    // Actions that got this far fold the fan; the toggle, the league message and unknown parts
    // have returned earlier.
    if (isOpen) closeThis();
}

void MainBar::goHome() {
    // Captured by value in the question's callback, because the answer may come after this method
    // has returned. During a running league fight the player has to agree first.
    const auto cast = [] { EventManager::dispatchEvent(MainRole::GO_HOME, !TaskEventMain::isBusy); };
    if (MapData::state == MapData::GANG_FIGHT && LeagueFightData::isFight) {
        NormalWarn::show(LanguageConfig::getMsg(MSG_LEAVE_WAR), [cast](bool ok, std::optional<bool>) {
            if (ok) cast();
        });
        return;
    }
    cast();
}

void MainBar::league() {
    if (!LeagueData::selfLeagueVO) {
        openWindow<LeagueMainFrame>();
        return;
    }
    MapData::enterIntoLeague([](const rt::Value& reply) {
        // A non-zero first element means entry failed, so the loading screen is not shown.
        if (reply[0].toInt() != 0) {
            Message::show(LanguageConfig::getMsg(MSG_ENTER_FAILED));
            return;
        }
        BigProgress::show(0, STATION_LOADING_BG);
        BigProgress::virtualProgress(STATION_LOADING_MS, BigProgress::hideTask());
    });
}

// --- Openings ---

void MainBar::onFunHideOpen(const rt::Value& id) {
    // Updates the targets without a fly-in. An open fan is not rearranged by this; ids outside the
    // list are ignored.
    if (!skin_) return;
    for (const auto& f : OPEN_FUN_LIST) {
        if (f.id == id.toInt()) {
            layout(false);
            return;
        }
    }
}

// Starts the fly-in: the button is placed, transparent, in the middle of the stage under the light
// effect, and onEffectFrame takes over from there. isOpening stays true until the effect ends,
// which holds back both bob and finish.
void MainBar::onFunOpen(const rt::Value& id) {
    if (!skin_) return;
    std::string_view name;
    for (const auto& f : OPEN_FUN_LIST)
        if (f.id == id.toInt()) name = f.name;
    auto btn = name.empty() ? nullptr : part(name);
    if (!btn) return;
    openIng = std::string(name);
    isOpening = true;
    flying_ = btn;
    if (!effect_) effect_ = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::getChuXianGuang());
    // The middle of the logical stage in the bar's coordinates.
    const double cx = (StageManager::width >> 1) - skin_->x();
    const double cy = (StageManager::height >> 1) - skin_->y();
    // A slide still running from the fan would pull the button away from the middle.
    QvTween::del(btn);
    btn->setX(cx);
    btn->setY(cy);
    btn->setAlpha(0);
    skin_->addChild(btn);
    if (effect_) {
        effect_->setX(cx);
        effect_->setY(cy);
        skin_->addChild(effect_);
        effect_->gotoAndPlay(2);
    }
    // A second function may open while the effect is still playing; the flag keeps the frame
    // listener from being added twice.
    if (!effectListening_)
        effectListening_ = EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                                          rt::listener(this, &MainBar::onEffectFrame));
}

void MainBar::onEffectFrame(const rt::Value&) {
    const int frame = effect_ ? effect_->currentFrame() : 0;
    const int last = effect_ ? effect_->totalFrames() : 0;
    // The fade begins at frame 23 and adds 0.1 a frame, so full opacity takes ten frames if the
    // effect is long enough.
    if (frame > EFFECT_FADE_FROM && frame < last) {
        if (flying_) flying_->setAlpha(std::min(1.0, flying_->alpha() + 0.1));
        return;
    }
    // Waits through the early frames. Without an effect both counts are 0, so the first frame
    // event ends the fly-in and shows the button at once.
    if (effect_ && frame < last) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &MainBar::onEffectFrame));
    effectListening_ = false;
    if (flying_) flying_->setAlpha(1);
    if (effect_) {
        effect_->stop();
        if (effect_->parent()) effect_->parent()->removeChild(effect_.get());
    }
    isOpening = false;
    // The guide's end signal came during the effect and was held in needOpenOver until now.
    if (needOpenOver) {
        finish();
    } else {
        bob(true);
    }
}

void MainBar::bob(const rt::Value& up) {
    // Each tween's end calls this again with the direction flipped. The loop stops once finish
    // clears flying_ and openIng, or a new fly-in sets isOpening.
    if (!flying_ || isOpening || openIng.empty()) return;
    const double base = (StageManager::height >> 1) - skin_->y();
    // With a stage height of 720 and the skin at y 720, base is -360 and the upper point -376.
    QvTween::to(flying_, BOB_MS, {{"y", up.toBool() ? base - BOB_HEIGHT : base}},
                rt::listener(this, &MainBar::bob), !up.toBool());
}

void MainBar::onFunOpenOver(const rt::Value&) {
    needOpenOver = true;
    if (!isOpening) finish();
}

void MainBar::finish() {
    needOpenOver = false;
    if (!skin_) return;
    // Gives the newly opened function its slot before the fan opens.
    layout(false);
    // With nothing hovering, the signal simply opens the fan.
    if (openIng.empty() || !flying_) {
        openThis(false);
        return;
    }
    // The button and its place are saved because openThis moves the listed buttons to the toggle.
    // Clearing the members below also ends the bobbing.
    const auto btn = flying_;
    const double x = btn->x();
    const double y = btn->y();
    openIng.clear();
    flying_.reset();
    openThis(false);
    // Back to where it hovered, so the longer slide to its slot starts there and not at the
    // toggle. A button without a slot stays here.
    btn->setX(x);
    btn->setY(y);
    if (auto target = targetOf(btn->name()))
        QvTween::to(btn, FINISH_TWEEN_MS, {{"x", target->x}, {"y", target->y}});
}
