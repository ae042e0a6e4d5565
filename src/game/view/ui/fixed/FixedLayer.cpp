/*
 * Builds the display's pieces once, then switches them as a group. start() reads the map state,
 * gives the main bar its mode and decides whether the desktop buttons, the queue and the task
 * frame show; stop() hides what a scene change must take away. The shared marquee is not a member,
 * so it is reached through its own accessors. `state` is written last in both calls, so a reader
 * sees the new value only when the pieces have been switched.
 */
#include "game/view/ui/fixed/FixedLayer.h"

#include "engine/event/EventManager.h"
#include "game/data/map/MapData.h"
#include "game/data/player/BuffDrugData.h"
#include "game/view/ui/fixed/apply/ApplyFrame.h"
#include "game/view/ui/fixed/buffIcon/BuffDrugIcon.h"
#include "game/view/ui/fixed/desktopBtn/DesktopBtn.h"
#include "game/view/ui/fixed/direction/Direction.h"
#include "game/view/ui/fixed/expBar/ExpBar.h"
#include "game/view/ui/fixed/fastTask/FastTaskMainFrame.h"
#include "game/view/ui/fixed/headFrame/HeadFrame.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/fixed/map/SmallMap.h"
#include "game/view/ui/fixed/marqueeFrame/MarqueeFrame.h"
#include "game/view/ui/fixed/queue/QueueMain.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"

// shared_from_this() does not work until the constructor has returned, so the pieces receive a
// plain reference to the layer and self() must not be called here.
FixedLayer::FixedLayer() {
    setName("fixedLayer");
    setMouseEnabled(false);
    // The pieces, bottom to top in the order they are made.
    mainBar = std::make_shared<MainBar>(*this);
    MainBar::instance = mainBar;
    expBar = std::make_shared<ExpBar>(*this);
    ExpBar::instance = expBar;
    headFrame = std::make_shared<HeadFrame>(*this);
    smallMap = std::make_shared<SmallMap>(*this);
    direction = std::make_shared<Direction>(*this);
    applyFrame = std::make_shared<ApplyFrame>(*this);
    queueMain = std::make_shared<QueueMain>(*this);
    // The strip is shared with the fight's panel; it joins this layer on start.
    MarqueeFrame::getInstance(nullptr);
    EventManager::addEventListener(MainBar::MAIN_BAR_OPEN_OR_CLOSE,
                                   rt::listener(this, &FixedLayer::onMainBarOpen));
    desktopBtn = std::make_shared<DesktopBtn>(*this);
    fastTaskMainFrame = std::make_shared<FastTaskMainFrame>(*this);
    buffDrugIcon = std::make_shared<BuffDrugIcon>(*this, BuffDrugIcon::DRUG);
    hpBagIcon = std::make_shared<BuffDrugIcon>(*this, BuffDrugIcon::HP_BAG);
    // Bound to the drug icon's own hide(), not to this layer: the HP-bag icon stays when the model
    // sends this event.
    EventManager::addEventListener(BuffDrugData::HIDE_DRUG_ICON,
                                   rt::listener(buffDrugIcon.get(), &BuffDrugIcon::hide));
    // The notice sources may raise buttons at once, so the pieces that show
    // them exist first.
    RightFrameManager::init();
}

// Works only while a shared_ptr owns the layer; otherwise shared_from_this() throws.
std::shared_ptr<rt::DisplayObjectContainer> FixedLayer::self() {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
}

void FixedLayer::start() {
    // The boss state is tested first, so it decides the mode even if isGangFight() were true as
    // well.
    if (MapData::state == MapData::BOSS) {
        mainBar->start(self(), MainBar::MODE_BOSS);
        desktopBtn->hide();
        queueMain->setHide(true);
        fastTaskMainFrame->hide();
    } else if (MapData::isGangFight()) {
        mainBar->start(self(), MainBar::MODE_LEAGUE_WAR);
        desktopBtn->hide();
        queueMain->setHide(true);
        fastTaskMainFrame->hide();
    } else {
        mainBar->start(self(), MainBar::MODE_FIXED);
        desktopBtn->show();
        queueMain->setHide(false);
        fastTaskMainFrame->show();
    }
    MarqueeFrame::getInstance(self())->show();
    direction->start();
    headFrame->show();
    expBar->start(self());
    smallMap->show();
    buffDrugIcon->show();
    hpBagIcon->show();
    state = OPEN;
}

void FixedLayer::stop() {
    // A layer that is not on a parent leaves its pieces alone but is still marked CLOSE.
    if (parent()) {
        mainBar->stop();
        direction->stop();
        smallMap->hide();
        headFrame->hide();
        desktopBtn->hide();
        fastTaskMainFrame->hide();
        MarqueeFrame::getInstance(nullptr)->hide();
        buffDrugIcon->hide();
        hpBagIcon->hide();
    }
    state = CLOSE;
}

void FixedLayer::align() {
    mainBar->align();
    expBar->align();
    headFrame->align();
    smallMap->align();
    direction->align();
    applyFrame->align();
    queueMain->align();
    if (const auto& marquee = MarqueeFrame::instance()) marquee->align();
    desktopBtn->align();
    fastTaskMainFrame->align();
    buffDrugIcon->align();
    hpBagIcon->align();
}

// Changes the mode in place, without a stop() and start(), so `state` and the pieces not named
// here stay as they are.
void FixedLayer::outFromLeagueWar() {
    mainBar->start(self(), MainBar::MODE_FIXED);
    desktopBtn->show();
    fastTaskMainFrame->show();
    MarqueeFrame::getInstance(self())->show();
}

void FixedLayer::onMainBarOpen(const rt::Value& open) {
    if (const auto& marquee = MarqueeFrame::instance()) marquee->moveUp(open.toBool());
}

void FixedLayer::clearEqu() {
    // Runs from the top down because a removal moves the later children one place lower. With
    // cards at 3 and 4, an upward loop would remove 3, find the other card moved to 3 and step
    // past it to 4.
    for (int i = numChildren() - 1; i >= 0; --i)
        if (getChildAt(i)->name() == "equ") removeChildAt(i);
}
