/*
 * Runs the loading screen of a real-time duel from show to fight start. The listeners are put on
 * first, then both panels are filled from the fight info, and from there progress events drive the
 * bars. A panel reaching 100 sends the completion event back here, where one flag per side is
 * latched. Once both flags are set the frame hides itself and hands control to FightMain.
 */
#include "game/view/fight/overlay/realTime/RealTimeLoadFrame.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "game/data/fight/FightData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/progress/BigProgress.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

RealTimeLoadFrame::RealTimeLoadFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    // An empty sprite stands in when the skin class can't be created, so the later calls on skin
    // need no null checks.
    skin = rt::ClassRegistry::instance().create<rt::Sprite>(CLASS_NAME);
    if (!skin) skin = std::make_shared<rt::Sprite>();
    skin->setMouseEnabled(false);
    skin->setMouseChildren(false);
    selfInfo = std::make_shared<InfoFrame>(skin->getChild<rt::Sprite>("teamMc1"), 1);
    rivalInfo = std::make_shared<InfoFrame>(skin->getChild<rt::Sprite>("teamMc2"), 2);
    // The backdrop takes the touches meant for the fight below.
    backdrop = std::make_shared<rt::Sprite>();
    align();
}

RealTimeLoadFrame::~RealTimeLoadFrame() {
    // The registered callbacks hold this object, so they have to go before it does.
    listen(false);
}

void RealTimeLoadFrame::listen(bool on) {
    // One table serves both adding and removing, so each event taken on by show is also dropped by
    // hide and the destructor.
    const std::pair<std::string_view, rt::Callback> events[] = {
        {FightLoad::REAL_TIME_PROGRESS, rt::listener(this, &RealTimeLoadFrame::onSelfProgress)},
        {FightData::REAL_PVP_LOAD_PROGRESS, rt::listener(this, &RealTimeLoadFrame::onRivalProgress)},
        {InfoFrame::REAL_TIME_LOAD_COMPLETE, rt::listener(this, &RealTimeLoadFrame::onComplete)},
    };
    for (const auto& [type, callback] : events) {
        if (on) {
            EventManager::addEventListener(type, callback);
        } else {
            EventManager::removeEventListener(type, callback);
        }
    }
}

void RealTimeLoadFrame::show() {
    listen(true);
    // The frame is reused between fights, so fill also clears the completion flags left from the
    // last one.
    fill();
    if (auto parent = parent_.lock()) {
        // Added before the skin, so the backdrop is drawn beneath the panels.
        parent->addChild(backdrop);
        parent->addChild(skin);
    }
}

// The challenger stands on side a, the challenged on side b; whichever of
// them is this player goes into panel 1.
void RealTimeLoadFrame::fill() {
    selfComplete = false;
    rivalComplete = false;
    auto info = FightData::fightInfo;
    if (!info) return;
    const auto place = [](const FightInfo::Team& team, int uid, int campFrame, InfoFrame& self,
                          InfoFrame& rival) {
        for (const auto& role : team) {
            // Empty seats are passed over; if nobody in the team has the uid, neither panel is
            // changed.
            if (!role || role->uid() != uid) continue;
            (uid == PlayerData::uid() ? self : rival).update(*role, campFrame);
            return;
        }
    };
    place(info->teamA, info->mainUid, 1, *selfInfo, *rivalInfo);
    place(info->teamB, info->targetUid, 2, *selfInfo, *rivalInfo);
}

void RealTimeLoadFrame::onSelfProgress(const rt::Value& fraction) {
    selfInfo->updateBar(fraction.toNumber());
}

void RealTimeLoadFrame::onRivalProgress(const rt::Value& percent) {
    rivalInfo->updateBar(percent.toNumber());
}

void RealTimeLoadFrame::onComplete(const rt::Value&) {
    // The event doesn't say which side finished, so both percentages are read. With this player at
    // 60 and the rival at 100, only rivalComplete is set, and a repeated rival event still stops
    // at the check below.
    selfComplete = selfComplete || selfInfo->percent == 100;
    rivalComplete = rivalComplete || rivalInfo->percent == 100;
    if (!selfComplete || !rivalComplete) return;
    // Hiding first takes the listeners off, so a late completion event can't start the fight a
    // second time.
    hide();
    FightMain::onFightLoadOver();
}

void RealTimeLoadFrame::hide() {
    listen(false);
    // The parent is null when the frame isn't shown, which makes hide harmless to repeat.
    if (auto* parent = skin->parent()) parent->removeChild(skin.get());
    if (auto* parent = backdrop->parent()) parent->removeChild(backdrop.get());
    if (BigProgress::isShow()) BigProgress::hide();
}

void RealTimeLoadFrame::align() {
    skin->setX(StageManager::width >> 1);
    skin->setY(StageManager::height >> 1);
    StageCover::draw(*backdrop, BACKDROP_ALPHA);
}

bool RealTimeLoadFrame::isShow() const {
    return skin->parent() != nullptr;
}
