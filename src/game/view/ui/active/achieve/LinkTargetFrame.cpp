#include "game/view/ui/active/achieve/LinkTargetFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/answer/AnswerData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/server/pack/TicketPack.h"
#include "game/view/league/LeagueHouseFrame.h"
#include "game/view/league/LeagueShopMainFrame.h"
#include "game/view/league/LeagueWarFrame.h"
#include "game/view/league/PrayMainFrame.h"
#include "game/view/league/WorkshopMainFrame.h"
#include "game/view/league/applyLeague/LeagueMainFrame.h"
#include "game/view/league/task/LeagueTaskFrame.h"
#include "game/view/ticket/TicketMainFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/answer/AnswerFrame.h"
#include "game/view/ui/active/escort/EscortMainFrame.h"
#include "game/view/ui/active/house/HouseFrame.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/active/smithy/SmithyMainFrame.h"
#include "runtime/value/Value.h"

namespace {

void closeCurrent() {
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}

bool isGuildScreen(const std::shared_ptr<FrameClass>& cls) {
    return cls == FrameClass::of<WorkshopMainFrame>() || cls == FrameClass::held<EscortMainFrame>() ||
           cls == FrameClass::of<LeagueHouseFrame>() || cls == FrameClass::of<LeagueShopMainFrame>() ||
           cls == FrameClass::of<PrayMainFrame>() || cls == FrameClass::of<LeagueTaskFrame>() ||
           cls == FrameClass::of<LeagueWarFrame>();
}

}  // namespace

std::shared_ptr<FrameClass> LinkTargetFrame::getClassByType(const LinkTableVO& row) {
    return ScreenRoute::ofLink(row.mainnType, row.subType).cls;
}

void LinkTargetFrame::showTargetFrame(const std::shared_ptr<FrameClass>& cls,
                                      const std::shared_ptr<LinkTableVO>& row) {
    if (!cls) {
        closeCurrent();
        return;
    }
    const LinkTableVO* link = row.get();
    // The row's own route carries its tab; a class whose row is gone opens
    // on none.
    ScreenRoute::Route route =
        link ? ScreenRoute::ofLink(link->mainnType, link->subType) : ScreenRoute::Route{};
    if (route.cls != cls) route = ScreenRoute::ofClass(cls);
    if (isGuildScreen(cls) && !guildGate()) return;

    if (cls == FrameClass::of<InstanceFrame>()) return openInstance(link);
    if (cls == FrameClass::of<SmithyMainFrame>()) return openSmithy(route, link);
    if (cls == FrameClass::held<EscortMainFrame>()) {
        // The escort asks for its missions and opens the screen that fits.
        closeCurrent();
        EscortMainFrame::openEscort();
        return;
    }
    if (cls == FrameClass::of<TicketMainFrame>()) {
        // The lottery model opens its window on the server's answer.
        closeCurrent();
        TicketPack::open();
        return;
    }
    if (cls == FrameClass::of<AnswerFrame>()) return openAnswer();
    if (route.host == ScreenRoute::Host::WORLD_MAP) return openWorldMap(route);
    if (cls == FrameClass::of<LeagueMainFrame>() && !guildListGate()) return;
    if (cls == FrameClass::of<HouseFrame>() && !funGate(HOUSE_FUN)) return;
    open(route);
}

bool LinkTargetFrame::funGate(int funId) {
    if (FunOpenData::isOpen(funId)) return true;
    FunLockToast::show(funId);
    return false;
}

bool LinkTargetFrame::guildGate() {
    if (!LeagueData::selfLeagueVO) {
        Message::show(LanguageConfig::getMsg(MSG_NO_GUILD));
        return false;
    }
    return funGate(GUILD_FUN);
}

// The guild list is for players still looking for a guild.
bool LinkTargetFrame::guildListGate() {
    if (LeagueData::selfLeagueVO) {
        Message::show(LanguageConfig::getMsg(MSG_IN_GUILD));
        return false;
    }
    return funGate(GUILD_FUN);
}

void LinkTargetFrame::open(const ScreenRoute::Route& route) {
    closeCurrent();
    ScreenRoute::open(route);
}

// The detail popup takes the link's main type as its mode: 0 normal, 1 elite,
// and 30 for the plain instance link, which the chapter screens answer with
// no popup when they hold no row of that mode.
void LinkTargetFrame::openInstance(const LinkTableVO* row) {
    open(ScreenRoute::ofClass(FrameClass::of<InstanceFrame>()));
    if (!row) return;
    if (auto frame = std::dynamic_pointer_cast<InstanceFrame>(ActiveLayer::childFrame)) {
        frame->gotoPage(row->subType);
        frame->showDungeonsInfoFrame(rt::Value::object({{"id", row->subType}, {"type", row->mainnType}}));
    }
}

// Only a row of one of the six tabs opens the smithy, behind that tab's
// function.
void LinkTargetFrame::openSmithy(const ScreenRoute::Route& route, const LinkTableVO* row) {
    if (!row || route.tab.empty()) return;
    if (!funGate(SMITHY_FUN_BASE + row->subType)) return;
    open(route);
}

// The server decides whether a quiz run may start now; a refusal (outside
// the quiz hours) is its message, and the window opens only on consent.
void LinkTargetFrame::openAnswer() {
    closeCurrent();
    AnswerData::sendIsStartAnswer(
        [](const std::string& message, const std::string& eventName, const rt::Value& payload) {
            if (!message.empty()) {
                Message::show(message);
                return;
            }
            ScreenRoute::open(ScreenRoute::ofClass(FrameClass::of<AnswerFrame>()));
            EventManager::dispatchEvent(eventName, payload);
        });
}

void LinkTargetFrame::openWorldMap(const ScreenRoute::Route& route) {
    if (!funGate(WORLD_MAP_FUN)) return;
    closeCurrent();
    ScreenRoute::open(route);
}
