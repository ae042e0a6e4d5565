/*
 * Ties model events to static calls on the screens through one table of event and handler pairs.
 * The same table is walked to register the handlers and to remove them, so the two operations
 * cover the same set. The handlers keep no state of their own: each converts the payload if it
 * needs one and passes the call to a screen, a manager or another event. Two of them first check
 * that their target exists, since a model can raise its event while that part of the display is
 * absent.
 */
#include "game/view/info/ModelReactions.h"

#include "engine/event/EventManager.h"
#include "engine/event/EventName.h"
#include "game/data/answer/AnswerData.h"
#include "game/data/escort/EscortData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/PvpRoleData.h"
#include "game/data/system/BusyIndicator.h"
#include "game/data/table/ConsumerCreditTable.h"
#include "game/data/task/TaskEventData.h"
#include "game/data/ticket/TicketData.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/system/SystemNotice.h"
#include "game/view/ticket/TicketMainFrame.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/escort/EscortMainFrame.h"
#include "game/view/ui/active/instance/popup/DungeonsInfoFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/popup/npc/ElderDialogFrame.h"
#include "game/view/ui/popup/npc/WRQiuziFrame.h"
#include "game/view/ui/popup/systemFrame/musicFrame/MusicData.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/reward/Reward.h"

namespace {

struct Reaction {
    EventName event;
    void (*handler)(const rt::Value&);
};

// The screens' own prices in the server's price table, by row; the models'
// are written by the table itself.
const ConsumerCreditTable::PriceSetting SCREEN_PRICES[] = {
    {36, &ElderDialogFrame::money},
    {37, &DungeonsInfoFrame::rmb1},
    {38, &DungeonsInfoFrame::rmb2},
};

}  // namespace

void ModelReactions::init() {
    listen(true);
}

void ModelReactions::reset() {
    listen(false);
}

// A new reaction needs its row here as well as its handler; with the row, both init and reset pick
// it up. For example, the BusyIndicator::SHOW row makes listen(true) attach onBusyShow and
// listen(false) detach it.
void ModelReactions::listen(bool on) {
    const Reaction all[] = {
        {FeatureModels::INIT_VIEW_MODELS, &onInitViewModels},
        {BusyIndicator::SHOW, &onBusyShow},
        {BusyIndicator::HIDE, &onBusyHide},
        {BusyIndicator::TEXT, &onBusyText},
        {AnswerData::CLOSE_FRAME, &onCloseFrame},
        {TaskEventData::SHOW_CHOSEN_PRIZE, &onChosenPrize},
        {MapData::STOP_ROLE, &onStopRole},
        {MapRoleData::OUT_FROM_LEAGUE_WAR, &onOutFromLeagueWar},
        {ChatData::SHOW_SYSTEM_NOTICE, &onSystemNotice},
        {PvpRoleData::FIGHT_AUTO_OVER, &onDuelFightAutoOver},
        {PvpRoleData::FIGHT_CLOSE, &onDuelFightClose},
        {TicketData::SHOW_QIUZI, &onQiuziShow},
        {TicketData::SHOW_TICKET, &onTicketShow},
        {EscortData::SHOW_ESCORT, &onEscortShow},
        {ConsumerCreditTable::UPDATE, &onPriceTable},
    };
    for (const Reaction& r : all) {
        // Removal passes a newly built listener, not a stored one, so it depends on listeners made
        // from the same function pointer matching each other in the hub.
        if (on)
            EventManager::addEventListener(r.event, rt::listener(r.handler));
        else
            EventManager::removeEventListener(r.event, rt::listener(r.handler));
    }
}

void ModelReactions::onInitViewModels(const rt::Value&) {
    MusicData::init();
}

// Runs on every table update and writes through the addresses in SCREEN_PRICES, so no screen
// object has to be open: row 36, for instance, goes to ElderDialogFrame::money.
void ModelReactions::onPriceTable(const rt::Value&) {
    ConsumerCreditTable::applySettings(SCREEN_PRICES);
}

void ModelReactions::onBusyShow(const rt::Value& alpha) {
    SmallLoading::show(alpha.toNumber());
}

void ModelReactions::onBusyHide(const rt::Value&) {
    SmallLoading::hide();
}

void ModelReactions::onBusyText(const rt::Value& text) {
    SmallLoading::setTxt(text.stringView());
}

// Passes the request on as a second event, so this code needs no knowledge of which frame is open.
void ModelReactions::onCloseFrame(const rt::Value&) {
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}

void ModelReactions::onChosenPrize(const rt::Value& prizes) {
    Reward::rewardEffect(prizes);
}

// Without a main role there is nothing to halt, and the event is dropped, not kept for a role made
// later.
void ModelReactions::onStopRole(const rt::Value&) {
    if (MainRole::instance) MainRole::instance->stop();
}

// The layer pointer is tested after the instance because it is read through it; if either is null
// the event has no effect.
void ModelReactions::onOutFromLeagueWar(const rt::Value&) {
    if (UiLayer::instance && UiLayer::instance->fixedLayer) UiLayer::instance->fixedLayer->outFromLeagueWar();
}

void ModelReactions::onSystemNotice(const rt::Value& text) {
    SystemNotice::showNotice(text.stringView());
}

void ModelReactions::onDuelFightAutoOver(const rt::Value& result) {
    FightMain::autoOver(result.toInt());
}

void ModelReactions::onDuelFightClose(const rt::Value&) {
    ViewManager::close(ViewManager::FIGHT_LAYER);
}

void ModelReactions::onQiuziShow(const rt::Value&) {
    WRQiuziFrame::open();
}

void ModelReactions::onTicketShow(const rt::Value&) {
    TicketMainFrame::open();
}

void ModelReactions::onEscortShow(const rt::Value&) {
    EscortMainFrame::showEscortFrame();
}
