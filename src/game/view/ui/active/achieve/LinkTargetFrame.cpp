#include "game/view/ui/active/achieve/LinkTargetFrame.h"

#include <array>
#include <map>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/answer/AnswerData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/LinkTable.h"
#include "game/server/pack/TicketPack.h"
#include "game/view/ViewManager.h"
#include "game/view/game/map/WorldMapFrame.h"
#include "game/view/league/LeagueHouseFrame.h"
#include "game/view/league/LeagueShopMainFrame.h"
#include "game/view/league/PrayMainFrame.h"
#include "game/view/league/WorkshopMainFrame.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/StandInFrame.h"
#include "game/view/ui/active/arena/ArenaFrame.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/elder/ElderFrame.h"
#include "game/view/ui/active/escort/EscortMainFrame.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/active/smithy/SmithyMainFrame.h"
#include "game/view/ui/active/task/TaskMainFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/systemFrame/SystemFrame.h"
#include "runtime/value/Value.h"

namespace {

// The smithy's tabs by sub type 1 to 6.
constexpr std::array<std::string_view, 6> SMITHY_TAGS{"strenTagBtn", "washTagBtn",   "inlayTagBtn",
                                                      "gemTagBtn",   "changeTagBtn", "gildTagBtn"};

bool isSmithySub(int sub) {
    return sub >= 1 && sub <= static_cast<int>(SMITHY_TAGS.size());
}

void closeCurrent() {
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}

}  // namespace

const std::shared_ptr<FrameClass>& LinkTargetFrame::standIn(std::string_view name) {
    static std::map<std::string, std::shared_ptr<FrameClass>, std::less<>> classes;
    auto found = classes.find(name);
    if (found == classes.end()) {
        std::string key(name);
        auto cls = std::make_shared<FrameClass>(key, [key](const FrameClass::Parent& parent) {
            return std::make_shared<StandInFrame>(parent, key);
        });
        found = classes.emplace(key, std::move(cls)).first;
    }
    return found->second;
}

std::shared_ptr<FrameClass> LinkTargetFrame::getClassByType(const LinkTableVO& row) {
    const int sub = row.subType;
    switch (row.mainnType) {
        case LinkTable::INSTANCE_0:
        case LinkTable::INSTANCE_1:
        case LinkTable::INSTANCE:
            return FrameClass::of<InstanceFrame>();
        case LinkTable::SMITHY:
            return FrameClass::of<SmithyMainFrame>();
        case LinkTable::SOCIAL:
            return standIn("SocialFrame");
        case LinkTable::LINEUP:
            return standIn("LineupMainFrame");
        case LinkTable::EXCHANGE:
            if (sub == 1) return standIn("RetreatFrame");
            if (sub == 2) return standIn("ExchangeFrame");
            return nullptr;
        case LinkTable::PHARMACY:
            return standIn("PharmacyFrame");
        case LinkTable::SKILL:
            return standIn("SkillMainFrame");
        case LinkTable::ACU:
            return standIn("AcuFrame");
        case LinkTable::ROLE:
            return FrameClass::of<BagFrame>();
        case LinkTable::HERBALGARDEN:
            return standIn("HerbalGardenFrame");
        case LinkTable::HOTEL:
            return standIn("HotelFrame");
        case LinkTable::ARENA:
            return FrameClass::of<ArenaFrame>();
        case LinkTable::QRQZ:
            if (sub == 1) return standIn("TicketMainFrame");
            if (sub == 2) return standIn("AnswerFrame");
            if (sub == 3) return standIn("CdKeyFrame");
            return nullptr;
        case LinkTable::LEAGUEMINE:
            return FrameClass::of<WorkshopMainFrame>();
        case LinkTable::ESCORT:
            return FrameClass::of<EscortMainFrame>();
        case LinkTable::LEAGUEHOUSE:
            return FrameClass::of<LeagueHouseFrame>();
        case LinkTable::LEAGUESHOP:
            return FrameClass::of<LeagueShopMainFrame>();
        case LinkTable::LEAGUEELDER:
            if (sub == 1) return standIn("LeagueTaskFrame");
            if (sub == 2) return standIn("LeagueWarFrame");
            if (sub == 3) return standIn("RankFrame");
            return nullptr;
        case LinkTable::LEAGUEGOD:
            return FrameClass::of<PrayMainFrame>();
        case LinkTable::LEAGUEWAR:
            return standIn("LeagueWarFrame");
        case LinkTable::PARTNER:
            return standIn("PartnerMainFrame");
        case LinkTable::SYSTEM:
            return FrameClass::of<SystemFrame>();
        case LinkTable::TARGER:
            return standIn("AchieveFrame");
        case LinkTable::TASK:
            return FrameClass::of<TaskMainFrame>();
        case LinkTable::LEAGUEAPPLY:
            return standIn("LeagueMainFrame");
        case LinkTable::RECHARGE:
            return FrameClass::of<VipFrame>();
        // The world map is no frame of the frame host: the class only tells
        // showTargetFrame to switch to the map's layer.
        case LinkTable::WORLD:
            return standIn("WorldMapFrame");
        case LinkTable::DAILY_TASK:
            return FrameClass::of<ElderFrame>();
        case LinkTable::HOUSE:
            return standIn("HouseFrame");
        default:
            return nullptr;
    }
}

void LinkTargetFrame::showTargetFrame(const std::shared_ptr<FrameClass>& cls,
                                      const std::shared_ptr<LinkTableVO>& row) {
    if (!cls) {
        closeCurrent();
        return;
    }
    const LinkTableVO* link = row.get();
    const bool guildScreen =
        cls == FrameClass::of<WorkshopMainFrame>() || cls == FrameClass::of<EscortMainFrame>() ||
        cls == FrameClass::of<LeagueHouseFrame>() || cls == FrameClass::of<LeagueShopMainFrame>() ||
        cls == FrameClass::of<PrayMainFrame>() || cls == standIn("LeagueTaskFrame") ||
        cls == standIn("LeagueWarFrame");
    if (guildScreen && !guildGate()) return;

    if (cls == FrameClass::of<InstanceFrame>()) return openInstance(link);
    if (cls == FrameClass::of<SmithyMainFrame>()) return openSmithy(link);
    if (cls == FrameClass::of<BagFrame>()) return openBag(link);
    if (cls == FrameClass::of<EscortMainFrame>()) {
        closeCurrent();
        EscortMainFrame::openEscort();
        return;
    }
    if (cls == standIn("TicketMainFrame")) {
        // The lottery model opens its window on the server's answer.
        closeCurrent();
        TicketPack::open();
        return;
    }
    if (cls == standIn("AnswerFrame")) return openAnswer();
    if (cls == FrameClass::of<SystemFrame>()) {
        closeCurrent();
        PopupLayer::show(cls);
        return;
    }
    if (cls == standIn("WorldMapFrame")) return openWorldMap();
    if (cls == standIn("LeagueMainFrame") && !guildListGate()) return;
    if (cls == standIn("HouseFrame") && !funGate(HOUSE_FUN)) return;
    open(cls);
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

void LinkTargetFrame::open(const std::shared_ptr<FrameClass>& cls) {
    closeCurrent();
    EventManager::dispatchEvent(ActiveLayer::OPEN, cls);
}

// The detail popup takes the link's main type as its mode: 0 normal, 1 elite,
// and 30 for the plain instance link, which the chapter screens answer with
// no popup when they hold no row of that mode.
void LinkTargetFrame::openInstance(const LinkTableVO* row) {
    open(FrameClass::of<InstanceFrame>());
    if (!row) return;
    if (auto frame = std::dynamic_pointer_cast<InstanceFrame>(ActiveLayer::childFrame)) {
        frame->gotoPage(row->subType);
        frame->showDungeonsInfoFrame(rt::Value::object({{"id", row->subType}, {"type", row->mainnType}}));
    }
}

void LinkTargetFrame::openSmithy(const LinkTableVO* row) {
    if (!row || !isSmithySub(row->subType)) return;
    if (!funGate(SMITHY_FUN_BASE + row->subType)) return;
    open(FrameClass::of<SmithyMainFrame>());
    if (auto frame = std::dynamic_pointer_cast<SmithyMainFrame>(ActiveLayer::childFrame)) {
        frame->gotoTag(SMITHY_TAGS[static_cast<size_t>(row->subType - 1)]);
    }
}

void LinkTargetFrame::openBag(const LinkTableVO* row) {
    open(FrameClass::of<BagFrame>());
    if (!row) return;
    static constexpr std::array<std::string_view, 3> PANELS{"attr", "role", "realm"};
    if (row->subType < 1 || row->subType > static_cast<int>(PANELS.size())) return;
    if (auto frame = std::dynamic_pointer_cast<BagFrame>(ActiveLayer::childFrame)) {
        frame->showOtherFrame(PANELS[static_cast<size_t>(row->subType - 1)]);
    }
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
            EventManager::dispatchEvent(ActiveLayer::OPEN, standIn("AnswerFrame"));
            EventManager::dispatchEvent(eventName, payload);
        });
}

void LinkTargetFrame::openWorldMap() {
    if (!funGate(WORLD_MAP_FUN)) return;
    closeCurrent();
    ViewManager::open(ViewManager::WORLD_MAP);
    if (UiLayer::instance && UiLayer::instance->worldMap) UiLayer::instance->worldMap->show();
}
