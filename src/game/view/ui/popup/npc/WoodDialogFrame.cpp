/*
 * Shows the dummy's record from BuildingData::woodData in the wild monster's skin and runs a
 * practice fight from request to appraisal. fight() subscribes to the fight's start and end and
 * arms a timer before it sends the request. Either the start event or the timer ends the wait, and
 * the end event then opens WoodAppraiseFrame. A set timer_ is what marks a request as still
 * waiting.
 */
#include "game/view/ui/popup/npc/WoodDialogFrame.h"

#include "engine/event/EventManager.h"
#include "game/data/building/BuildingData.h"
#include "game/data/fight/FightData.h"
#include "game/server/pack/BuildingFightPack.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/npc/WildDialogFrame.h"
#include "game/view/ui/popup/npc/WoodAppraiseFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/text/TextField.h"

int WoodDialogFrame::woodPortrait() {
    return BuildingData::woodData[0].toInt();
}

WoodDialogFrame::WoodDialogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : BaseNpcDialog(std::move(parent), WildDialogFrame::URL(), std::string(WildDialogFrame::CLASS_NAME), 0,
                    "roleMc", "nameTxt") {
    load();
}

WoodDialogFrame::~WoodDialogFrame() {
    // Also cancels the timer and takes the busy indicator down if a request is still waiting.
    stopWaiting();
    EventManager::removeEventListener(FightData::FIGHT_OVER,
                                      rt::listener(this, &WoodDialogFrame::onFightOver));
}

int WoodDialogFrame::portraitId() const {
    return woodPortrait();
}

std::string WoodDialogFrame::portraitName() const {
    const rt::Value name = BuildingData::woodData[2];
    return name.isString() ? name.toString() : std::string();
}

void WoodDialogFrame::draw() {
    // The skin is shared with the monster dialog, whose level and score fields have no value here
    // and are blanked.
    for (std::string_view part : {"lvTxt", "scoreTxt"}) {
        if (auto txt = skin->getChild<rt::TextField>(part)) txt->setText("");
    }
    if (auto txt = skin->getChild<rt::TextField>("descTxt")) {
        const rt::Value text = BuildingData::woodData[1];
        txt->setText(text.isString() ? text.toString() : std::string());
        UiConfig::setTextFont(*txt);
    }
}

bool WoodDialogFrame::onButton(std::string_view name) {
    if (name == "byeBtn") {
        close();
        return true;
    }
    if (name == "attBtn") {
        fight();
        return true;
    }
    return false;
}

void WoodDialogFrame::close() {
    PopupLayer::hide(FrameClass::of<WoodDialogFrame>());
}

// Both listeners, the background and the timer are in place before atk(), so nothing the request
// sets off can come too early for them.
void WoodDialogFrame::fight() {
    close();
    EventManager::addEventListener(FightData::FIGHT_OVER, rt::listener(this, &WoodDialogFrame::onFightOver));
    FightData::setBg(FightData::ARENA_BG);
    SmallLoading::show(0);
    EventManager::addEventListener(FightData::FIGHT_START,
                                   rt::listener(this, &WoodDialogFrame::onFightStart));
    // A request made while one is waiting keeps the running timer, so timer_ never loses the id of
    // a pending one.
    if (!timer_)
        timer_ = rt::RunLoop::instance().schedule(FIGHT_START_TIME_OUT_MS,
                                                  rt::listener(this, [this] { onTimeOut(); }));
    BuildingFightPack::atk();
}

void WoodDialogFrame::onFightStart(const rt::Value&) {
    stopWaiting();
}

// Does nothing when no request waits, so it leaves an indicator shown by others alone. The
// FIGHT_OVER listener stays, because a started fight still has to report its end.
void WoodDialogFrame::stopWaiting() {
    if (!timer_) return;
    rt::RunLoop::instance().cancel(*timer_);
    timer_.reset();
    EventManager::removeEventListener(FightData::FIGHT_START,
                                      rt::listener(this, &WoodDialogFrame::onFightStart));
    SmallLoading::hide();
}

void WoodDialogFrame::onTimeOut() {
    // The timer has already fired, so its id is only forgotten, not cancelled.
    timer_.reset();
    rt::log("npc", "the training dummy's fight did not start; the request is dropped");
    EventManager::removeEventListener(FightData::FIGHT_START,
                                      rt::listener(this, &WoodDialogFrame::onFightStart));
    // Unlike stopWaiting(), this also gives up the end of the fight, so a fight that starts later
    // opens no appraisal from this request.
    EventManager::removeEventListener(FightData::FIGHT_OVER,
                                      rt::listener(this, &WoodDialogFrame::onFightOver));
    SmallLoading::hide();
}

void WoodDialogFrame::onFightOver(const rt::Value&) {
    EventManager::removeEventListener(FightData::FIGHT_OVER,
                                      rt::listener(this, &WoodDialogFrame::onFightOver));
    ViewManager::close(ViewManager::FIGHT_LAYER);
    PopupLayer::show(FrameClass::of<WoodAppraiseFrame>());
}
