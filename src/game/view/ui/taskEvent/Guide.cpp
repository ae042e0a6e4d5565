/*
 * Runs a tutorial as a chain of steps. handleXmlTrue() sets the click filter and may wait for an
 * event, afterWait() raises events, pans and covers the screen, place() puts up the click area,
 * figure and hand, and a tap reaches next() through onClick(), which comes back to handleXmlTrue()
 * a frame later. waitEvent_, placeTimer_ and nextPending_ mark a step that is not ready, and taps
 * are ignored meanwhile. Many of these calls can end the run through hide(), so `pool` is tested
 * again after them.
 */
#include "game/view/ui/taskEvent/Guide.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/touch/Touch3d.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapUtil.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/BagData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/RegInfoTable.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/GameLayer.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/taskEvent/GuideLocator.h"
#include "game/view/ui/taskEvent/ScriptCondition.h"
#include "game/view/ui/taskEvent/ScriptEvents.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Conversions.h"

namespace {

constexpr std::string_view ROLE_BTN = "btn";

// Callers take 0 as "not asked for", so a script cannot use 0 as a real building type, function id
// or delay.
int intAttr(const rt::XmlNode& node, std::string_view name) {
    return rt::Value(rt::stringToNumber(node.attr(name))).toInt();
}

// "#RRGGBB"; black when absent or unreadable.
uint32_t colourOf(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return 0;
    uint32_t value = 0;
    for (char c : text.substr(1)) {
        // Each digit moves the earlier ones up four bits, so "#00FF10" ends as 0x00FF10 (65296).
        // One bad digit gives up the whole value.
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= c - '0';
        else if (c >= 'a' && c <= 'f')
            value |= c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            value |= c - 'A' + 10;
        else
            return 0;
    }
    return value;
}

// A null or unparented object is left alone, so callers need not know whether it was ever shown.
void removeFromParent(const std::shared_ptr<rt::DisplayObject>& child) {
    if (child && child->parent()) child->parent()->removeChild(child.get());
}

}  // namespace

Guide::Guide() {
    parent = TaskEventMain::SPR;
    // The skin is static: the first guide makes it and later ones add their own clickMc to it.
    if (!skin) {
        skin = std::make_shared<rt::Sprite>();
        skin->setName("guide");
        skin->setMouseEnabled(false);
    }
    clickMc = std::make_shared<rt::Sprite>();
    // Named, so that a step whose area is covered (virtual) can let the tap
    // on the area through its click filter.
    clickMc->setName("clickMc");
    skin->addChild(clickMc);
    build();
    // Touch and Touch3d are made only if the stage and the game layer exist by now, which is why
    // later code tests both for null. They report to the same onClick().
    if (StageManager::stage) {
        touch = std::make_shared<Touch>(StageManager::stage.get());
        touch->addEventListener(Touch::CLICK, rt::listener(this, &Guide::onClick));
    }
    if (const auto& root = GameLayer::getInstance()) {
        touch3d = std::make_shared<Touch3d>(root);
        touch3d->addEventListener(Touch3d::CLICK, rt::listener(this, &Guide::onClick));
    }
    // These three stay on for the life of the object, not just for one run, so the destructor
    // takes them off rather than hide().
    EventManager::addEventListener(SHOW_OR_HIDE_SKIN, rt::listener(this, &Guide::onShowOrHideSkin));
    EventManager::addEventListener(SHOW_OR_HIDE_SKIN_AND_TOUCH,
                                   rt::listener(this, &Guide::onShowOrHideSkinAndTouch));
    EventManager::addEventListener(HIDE_HAND, rt::listener(this, &Guide::hideHand));
}

Guide::~Guide() {
    stopWaiting();
    EventManager::removeEventListener(SHOW_OR_HIDE_SKIN, rt::listener(this, &Guide::onShowOrHideSkin));
    EventManager::removeEventListener(SHOW_OR_HIDE_SKIN_AND_TOUCH,
                                      rt::listener(this, &Guide::onShowOrHideSkinAndTouch));
    EventManager::removeEventListener(HIDE_HAND, rt::listener(this, &Guide::hideHand));
}

// The figure and the hand come from the public skins, which may load after
// the runner is made; they are made at the first run that finds them.
void Guide::build() {
    if (!role) {
        role = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::guideRoleMc());
        if (role) {
            // Hidden until placeRole() meets a step that asks for it; the hand below waits for
            // placeHand() in the same way.
            role->setVisible(false);
            skin->addChild(role);
        }
    }
    if (!hand) {
        hand = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::guideHandMc());
        if (hand) {
            hand->setMouseEnabled(false);
            hand->stop();
            hand->setVisible(false);
            skin->addChild(hand);
        }
    }
}

void Guide::show() {
    build();
    Touch::onlyClick = "";
    Touch3d::onlyClick = "";
    // Run before the touches start: if this step ends the guide, hide() has already stopped them,
    // and starting them afterwards would leave them listening with no run.
    handleXmlTrue();
    if (!pool) return;  // the first step ended the guide
    if (touch) touch->start();
    if (touch3d) touch3d->start();
}

// ---- Showing a step ----

void Guide::handleXmlTrue() {
    // Set while the previous step was placed, when the goods it pointed at were in the TEMPORARY
    // state. The guide then ends instead of showing another step.
    if (istemp) {
        hide();
        return;
    }
    const rt::XmlNode node = stepXml();
    // A step whose condition fails is skipped through next(), so the one after it comes a frame
    // later, and skipping the last step ends the guide.
    if (node.hasAttr("isShow") && !ScriptCondition::check(node.attr("isShow"))) {
        next();
        return;
    }
    // The filter names the object whose tap counts. Without overEvent that is the figure's own
    // button on the 2D side. findGoods() may overwrite both names later, while the step is being
    // placed.
    if (node.hasAttr("overEvent")) {
        Touch::onlyClick = node.attr("overEvent");
        Touch3d::onlyClick = node.attr("overEvent");
    } else {
        Touch::onlyClick = std::string(ROLE_BTN);
        Touch3d::onlyClick = "";
    }
    const std::string event = node.attr("addEvent");
    // An addEvent whose isAddEvent condition fails is not waited for, and the step goes on at
    // once.
    const bool waits =
        !event.empty() && (!node.hasAttr("isAddEvent") || ScriptCondition::check(node.attr("isAddEvent")));
    if (!waits) {
        afterWait();
        return;
    }
    waitEvent_ = event;
    EventManager::addEventListener(waitEvent_, rt::listener(this, &Guide::onStepEvent));
    waitTimer_ = rt::RunLoop::instance().schedule(WAIT_TIME_OUT_MS, rt::listener(this, [this] {
                                                      // The timer has fired, so its id is dropped before
                                                      // hide() reaches stopWaiting(), which would
                                                      // otherwise cancel it.
                                                      waitTimer_.reset();
                                                      onWaitTimeOut();
                                                  }));
}

void Guide::onStepEvent(const rt::Value&) {
    // Drops the time-out along with the listener, so a step that got its event cannot end the
    // guide later.
    stopWaiting();
    afterWait();
}

void Guide::onWaitTimeOut() {
    // Logged before hide(), which clears waitEvent_ through stopWaiting().
    rt::log("taskEvent", "guide step " + std::to_string(step) + " waited in vain for \"" + waitEvent_ +
                             "\"; the guide ends");
    hide();
}

void Guide::stopWaiting() {
    if (!waitEvent_.empty()) {
        // The name is needed to take the listener off, so it is cleared only afterwards.
        EventManager::removeEventListener(waitEvent_, rt::listener(this, &Guide::onStepEvent));
        waitEvent_.clear();
    }
    if (waitTimer_) {
        rt::RunLoop::instance().cancel(*waitTimer_);
        waitTimer_.reset();
    }
}

void Guide::afterWait() {
    const rt::XmlNode node = stepXml();
    // A step marked over ends the guide without raising its event or drawing anything. It is
    // tested after the wait, so such a step can still hold the guide until an event comes.
    if (node.attr("over") == "true") {
        hide();
        return;
    }
    // Events, pans and openFun come before place(), so that the click area and the hand are looked
    // up on the screen as these leave it.
    if (node.hasAttr("event")) ScriptEvents::dispatch(node.attr("event"), true);
    if (!pool) return;  // an answer to the event ended the guide
    if (int type = intAttr(node, "toBuilding")) panTo(type, true);
    if (int type = intAttr(node, "toRegBuilding")) panTo(type, false);
    if (int id = intAttr(node, "openFun")) FunOpenData::open(id);
    // A step shows only the parts it names, so the highlight, hand and figure of the step before
    // are cleared first.
    removeSelected();
    // Covers the stage until drawClick() draws the real area. A step with no Click child keeps
    // this cover.
    if (intAttr(node, "noMust") != 1) block();
    if (hand) {
        hand->stop();
        hand->setVisible(false);
    }
    if (role) role->setVisible(false);
    if (parent && skin->parent() != parent.get()) parent->addChild(skin);
    // `time` counts frames: at 25 frames a second, a time of 50 waits 1000 / 25 * 50 = 2000 ms.
    // The cover goes up even for a noMust step, and onClick() ignores taps until the timer has
    // fired.
    if (const int time = intAttr(node, "time")) {
        block();
        placeTimer_ = rt::RunLoop::instance().schedule(1000.0 / StageManager::frameRate * time,
                                                       rt::listener(this, [this] {
                                                           placeTimer_.reset();
                                                           place();
                                                       }));
        return;
    }
    place();
}

// A transparent fill over the whole stage: no touch reaches beneath.
void Guide::block() {
    auto& g = clickMc->graphics();
    g.clear();
    g.beginFill(0, 0);
    g.drawRect(0, 0, StageManager::width, StageManager::height);
    g.endFill();
}

// `own` looks among the player's buildings, otherwise among those of the current region. If no
// such building is found, the map stays where it is and the step goes on.
void Guide::panTo(int buildingType, bool own) {
    std::shared_ptr<BuildingVO> building;
    if (own) {
        building = MyRegData::getBuildingVO(buildingType);
    } else if (auto reg = RegData::getCurrentReg()) {
        auto found = reg->buildingVOList.find(buildingType);
        // The region's list holds weak references, so a building that is gone comes back as null
        // here.
        if (found != reg->buildingVOList.end()) building = found->second.lock();
    }
    if (!building) return;
    const rt::Point at = MapUtil::gridToPoint(building->x, building->y);
    MapData::moveTo(at.x, at.y, PAN_FRAMES);
}

void Guide::place() {
    // False means hide() has already run, so nothing more may be put on the screen.
    if (!drawClick()) return;
    placeRole();
    placeHand();
}

bool Guide::drawClick() {
    const rt::XmlNode click = stepXml().child("Click");
    // No Click child is not a failure: the figure and the hand are still placed.
    if (!click.valid()) return true;
    std::optional<rt::Point> at;
    if (click.hasAttr("mainBarBtn")) {
        at = GuideLocator::getBtnXY(click.attr("mainBarBtn"), false);
    } else if (auto found = GuideLocator::getXY(click)) {
        at = found->point;
        istemp = found->istemp;
    }
    if (!at) {
        rt::log("taskEvent",
                "guide step " + std::to_string(step) + ": its click area is nowhere; the guide ends");
        hide();
        return false;
    }
    const double w = rt::stringToNumber(click.attr("w")), h = rt::stringToNumber(click.attr("h"));
    // Kept for onClick(), which tests taps against it when the area is virtual.
    clickRect = {at->x, at->y, w, h};
    const uint32_t colour = colourOf(click.attr("bgColor"));
    // Without bgAlpha the overlay cannot be seen but still stops taps outside the area.
    const double alpha = click.hasAttr("bgAlpha") ? rt::stringToNumber(click.attr("bgAlpha")) : 0;
    isVirtual = intAttr(click, "virtual") == 1;
    auto& g = clickMc->graphics();
    g.clear();
    g.lineStyle(1, colour, alpha);
    g.beginFill(colour, alpha);
    g.drawRect(0, 0, StageManager::width, StageManager::height);
    if (!isVirtual) {
        // Drawn into the same fill, the area is a hole: taps reach the
        // control beneath.
        g.drawRect(at->x, at->y, w - 1, h - 1);
        g.endFill();
    } else {
        g.endFill();
        // A virtual area is filled instead of left open, so the tap lands on clickMc and not on
        // the control beneath.
        g.beginFill(0, 0);
        g.drawRect(at->x, at->y, w - 1, h - 1);
        g.endFill();
        auto row = std::make_shared<TaskEventTableVO>();
        row->doId = intAttr(click, "doId");
        row->doAcc = intAttr(click, "doAcc");
        backTaskEventTableVO = row;
    }
    if (intAttr(click, "noSelected") != 1) {
        iconSelected = PublicAsset::getIconSelected(static_cast<int>(w), static_cast<int>(h));
        if (iconSelected) {
            iconSelected->setX(at->x);
            iconSelected->setY(at->y);
            // The highlight lies over the area, so it and its children are closed to the mouse;
            // otherwise it would take the tap meant for what is below.
            if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(iconSelected))
                interactive->setMouseEnabled(false);
            if (auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(iconSelected))
                container->setMouseChildren(false);
            // Directly above clickMc, so the overlay does not dim it, yet behind this guide's
            // figure and hand, which were added after clickMc.
            skin->addChildAt(iconSelected, skin->getChildIndex(clickMc.get()) + 1);
        }
    }
    return true;
}

void Guide::placeRole() {
    const rt::XmlNode node = stepXml().child("Role");
    if (!node.valid() || !role) return;
    role->setVisible(true);
    // The anchor is added to the plain offset: x="10" with gx="w2" on a stage 960 wide gives 10 +
    // 480 = 490.
    role->setX(rt::stringToNumber(node.attr("x")) + GuideLocator::gToInt(node.attr("gx")));
    role->setY(rt::stringToNumber(node.attr("y")) + GuideLocator::gToInt(node.attr("gy")));
    if (auto txt = role->getChild<rt::TextField>("txt")) {
        txt->setHtmlText(node.attr("txt"));
        UiConfig::setTextFont(*txt);
    }
    if (auto btn = role->getChildByName(ROLE_BTN)) btn->setVisible(intAttr(node, "isBtn") == 1);
    fightStop = intAttr(node, "fightStop") == 1;
    // False pauses the fight; hide() passes true if fightStop is still set when the guide ends.
    if (fightStop) FightMain::fightBeginOrPause(false);
}

bool Guide::placeHand() {
    const rt::XmlNode node = stepXml().child("Hand");
    if (!node.valid() || !hand) return true;
    std::optional<rt::Point> at;
    if (node.hasAttr("mainBarBtn")) {
        at = GuideLocator::getBtnXY(node.attr("mainBarBtn"), true);
    } else if (auto found = GuideLocator::getXY(node)) {
        at = found->point;
        istemp = found->istemp;
    }
    // As with the click area, a target that cannot be found ends the guide, since the player would
    // be shown nothing to follow.
    if (!at) {
        rt::log("taskEvent",
                "guide step " + std::to_string(step) + ": its hand points nowhere; the guide ends");
        hide();
        return false;
    }
    hand->setVisible(true);
    hand->setX(at->x);
    hand->setY(at->y);
    // Started again from the first frame, because afterWait() stopped the clip.
    hand->gotoAndPlay(1);
    hand->setScaleX(intAttr(node, "sx"));
    return true;
}

// ---- Clicks and the next step ----

bool Guide::canPayTeleport() {
    // One scroll in the bag is enough whatever the gold. Without one the gold decides: 299 is too
    // little, 300 will do. Empty cells fail the cast and are passed over.
    for (const auto& goods : BagData::data) {
        auto item = std::dynamic_pointer_cast<ItemVO>(goods);
        if (item && item->tableId == FLY_SCROLL) return true;
    }
    return PlayerData::gold() >= TELEPORT_GOLD;
}

void Guide::onClick(const rt::Value& target) {
    // A tap during any of these waits would move past a step that has not been shown yet.
    if (!pool || nextPending_ || !waitEvent_.empty() || placeTimer_) return;
    const rt::XmlNode node = stepXml();
    if (node.attr("bad") == WORLD_MAP_TP && !canPayTeleport()) {
        hide();
        return;
    }
    const auto tapped = target.native<rt::DisplayObject>();
    // With a clickRect at 100, 50 sized 80 by 40, a tap at 120, 60 counts and one at 300, 60 is
    // ignored.
    if (isVirtual && tapped == clickMc) {
        // The click layer also covers the rest of the screen; only its area
        // counts.
        const rt::Point at = clickMc->globalToLocal({double(Touch::absStageX), double(Touch::absStageY)});
        if (!clickRect.containsPoint(at)) return;
    }
    if (tapped && tapped->name() == ROLE_BTN && intAttr(node.child("Role"), "toRole") == 1 &&
        MainRole::instance)
        MapData::moveTo(MainRole::instance->x, MainRole::instance->y, PAN_FRAMES);
    if (node.hasAttr("isSearchPath")) walk(intAttr(node, "isSearchPath"));
    if (node.hasAttr("overDispatchEvent")) ScriptEvents::dispatch(node.attr("overDispatchEvent"), false);
    // The event raised above may have ended the guide, and next() must not step on in a finished
    // run.
    if (pool) next();
}

void Guide::walk(int spot) {
    auto layout = RegInfoTable::getVO(PlayerData::gangId());
    if (!layout || !MainRole::instance) return;
    // Layout positions are relative to their region, so the region's own origin is added: with
    // regX 2, a mineX of 15 becomes 2 * REGION_WIDTH + 15.
    const int baseX = MapData::regX() * TaskEventMain::REGION_WIDTH;
    const int baseY = MapData::regY() * TaskEventMain::REGION_HEIGHT;
    if (spot == 1) {
        MainRole::instance->searchPath(baseX + layout->mineX, baseY + layout->mineY);
        return;
    }
    // Spot 1 was the mine, so spot 2 reads wild[1] and spot 3 reads wild[2]. Spot 0 gives -1 and
    // is logged as no such spot.
    const int index = spot - 1;
    if (index < 0 || index >= static_cast<int>(layout->wild.size()) || layout->wild[index].size() < 2) {
        rt::log("taskEvent", "guide walk to wild spot " + std::to_string(spot) + ": no such spot");
        return;
    }
    const auto& texts = layout->wild[index];
    MainRole::instance->searchPath(baseX + static_cast<int>(rt::stringToNumber(texts[0])),
                                   baseY + static_cast<int>(rt::stringToNumber(texts[1])));
}

void Guide::next() {
    // Counted before the test: with three steps, leaving step 2 makes `step` 3 and ends the guide.
    ++step;
    if (step >= len()) {
        hide();
        return;
    }
    // On the next frame, once what the tap opened has been built.
    nextPending_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Guide::onNextFrame));
}

void Guide::onNextFrame(const rt::Value&) {
    // ENTER_FRAME comes every frame, so the listener serves once. It goes before handleXmlTrue(),
    // which may skip a step and have next() add it anew.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Guide::onNextFrame));
    nextPending_ = false;
    if (pool) handleXmlTrue();
}

// ---- The guide's own events ----

void Guide::onShowOrHideSkin(const rt::Value& show) {
    skin->setVisible(show.toBool());
}

void Guide::onShowOrHideSkinAndTouch(const rt::Value& show) {
    onShowOrHideSkin(show);
    // The 2D touch stops and starts with the skin; touch3d keeps its state.
    if (!touch) return;
    if (show.toBool())
        touch->start();
    else
        touch->stop();
}

void Guide::hideHand(const rt::Value&) {
    if (hand) {
        hand->stop();
        hand->setVisible(false);
    }
    if (role) role->setVisible(false);
    // Only hidden here; removeSelected() drops it when the next step begins or the guide ends.
    if (iconSelected) iconSelected->setVisible(false);
}

void Guide::removeSelected() {
    if (!iconSelected) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(iconSelected)) clip->stop();
    removeFromParent(iconSelected);
    iconSelected.reset();
}

// ---- The end ----

void Guide::hide() {
    if (!pool) return;
    if (fightStop) {
        fightStop = false;
        FightMain::fightBeginOrPause(true);
    }
    // Left set, it would end the next run on its first step.
    istemp = false;
    // The delay, the event wait and the pending frame are all called off, or one of them would
    // carry on with a step of a run that is over.
    if (placeTimer_) {
        rt::RunLoop::instance().cancel(*placeTimer_);
        placeTimer_.reset();
    }
    stopWaiting();
    if (nextPending_) {
        EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Guide::onNextFrame));
        nextPending_ = false;
    }
    removeFromParent(skin);
    if (touch) touch->stop();
    if (touch3d) touch3d->stop();
    if (hand) hand->stop();
    // The filter is static and outlives the run; left in place it would go on limiting taps to one
    // name.
    Touch::onlyClick.reset();
    Touch3d::onlyClick.reset();
    removeSelected();
    BaseTaskEvent::hide();
}
