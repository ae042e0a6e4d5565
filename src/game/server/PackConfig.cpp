/*
 * Ties message ids to the static functions that decode them. The data is one constant table,
 * ENTRIES, fixed at compile time, and nothing here changes it while the program runs.
 * getAllPackClass turns the table into a map for finding a decoder by id, while entries hands out
 * the rows themselves, with their names and in their written order. Both read the same table, so a
 * codec added or removed there shows up in both, and no registration call has to run first.
 */
#include "game/server/PackConfig.h"

#include <array>

#include "game/server/pack/AchievePack.h"
#include "game/server/pack/AcuPack.h"
#include "game/server/pack/AnswerPack.h"
#include "game/server/pack/ArenaPack.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/BagPack.h"
#include "game/server/pack/BuffPack.h"
#include "game/server/pack/BuildingFightPack.h"
#include "game/server/pack/BuildingPack.h"
#include "game/server/pack/CdKeyPack.h"
#include "game/server/pack/ChatPack.h"
#include "game/server/pack/ConsumerCreditPack.h"
#include "game/server/pack/CreatePack.h"
#include "game/server/pack/DailyTaskPack.h"
#include "game/server/pack/DebugPack.h"
#include "game/server/pack/DropPack.h"
#include "game/server/pack/EnergePack.h"
#include "game/server/pack/EquPack.h"
#include "game/server/pack/ErrorPack.h"
#include "game/server/pack/EscortPack.h"
#include "game/server/pack/FightAttrPack.h"
#include "game/server/pack/FightPack.h"
#include "game/server/pack/FriendPack.h"
#include "game/server/pack/FunOpenPack.h"
#include "game/server/pack/HerbalGardenPack.h"
#include "game/server/pack/HotelPack.h"
#include "game/server/pack/InstancePack.h"
#include "game/server/pack/ItemPack.h"
#include "game/server/pack/LayerPack.h"
#include "game/server/pack/LeagueAvoidWarPack.h"
#include "game/server/pack/LeagueBuildingPack.h"
#include "game/server/pack/LeagueDailyTaskPack.h"
#include "game/server/pack/LeagueFightPack.h"
#include "game/server/pack/LeaguePack.h"
#include "game/server/pack/LeagueShopPack.h"
#include "game/server/pack/LearnPack.h"
#include "game/server/pack/LineupPack.h"
#include "game/server/pack/LocationPack.h"
#include "game/server/pack/LoginPack.h"
#include "game/server/pack/LoginRewardPack.h"
#include "game/server/pack/LookPack.h"
#include "game/server/pack/MailPack.h"
#include "game/server/pack/MapPack.h"
#include "game/server/pack/MateEquipPack.h"
#include "game/server/pack/MinePack.h"
#include "game/server/pack/NovicePack.h"
#include "game/server/pack/OnlinePrizePack.h"
#include "game/server/pack/PartnerPack.h"
#include "game/server/pack/PharmacyPack.h"
#include "game/server/pack/PvpPack.h"
#include "game/server/pack/PvpRolePack.h"
#include "game/server/pack/QueuePack.h"
#include "game/server/pack/RankPack.h"
#include "game/server/pack/RealmPack.h"
#include "game/server/pack/RecruitPack.h"
#include "game/server/pack/RegPack.h"
#include "game/server/pack/ResourcePack.h"
#include "game/server/pack/SellerPack.h"
#include "game/server/pack/SkillPack.h"
#include "game/server/pack/SystemPack.h"
#include "game/server/pack/TaskPack.h"
#include "game/server/pack/TicketPack.h"
#include "game/server/pack/TraitBagPack.h"
#include "game/server/pack/TraitEquipPack.h"
#include "game/server/pack/TraitPack.h"
#include "game/server/pack/UiHelpPack.h"
#include "game/server/pack/VipPack.h"
#include "game/server/pack/WildPack.h"
#include "game/server/pack/WorldBossPack.h"
#include "game/server/pack/YunYingPack.h"

namespace {

using P = PackConfig;

// One row per message id that has a codec, in id order. A codec answers to
// its row by writing its decoder in place of the null: {P::BAG, "BagPack",
// &BagPack::recvData}.
constexpr std::array<PackConfig::Entry, 71> ENTRIES{{
    {P::ERROR, "ErrorPack", &ErrorPack::recvData},
    {P::SYSTEM, "SystemPack", &SystemPack::recvData},
    {P::DEBUG, "DebugPack", &DebugPack::recvData},
    {P::LOGIN, "LoginPack", &LoginPack::recvData},
    {P::YUN_YING, "YunYingPack", &YunYingPack::recvData},
    {P::CHAT, "ChatPack", &ChatPack::recvData},
    {P::MAIL, "MailPack", &MailPack::recvData},
    {P::LOCATION, "LocationPack", &LocationPack::recvData},
    {P::EQU, "EquPack", &EquPack::recvData},
    {P::ACU, "AcuPack", &AcuPack::recvData},
    {P::MAP, "MapPack", &MapPack::recvData},
    {P::BUILDING, "BuildingPack", &BuildingPack::recvData},
    {P::ATTR, "AttrPack", &AttrPack::recvData},
    {P::LINEUP, "LineupPack", &LineupPack::recvData},
    {P::ITEM, "ItemPack", &ItemPack::recvData},
    {P::DAILY_TASK, "DailyTaskPack", &DailyTaskPack::recvData},
    {P::TEAM_RANK, "ArenaPack", &ArenaPack::recvData},
    {P::FIGHT_ATTR, "FightAttrPack", &FightAttrPack::recvData},
    {P::SKILL, "SkillPack", &SkillPack::recvData},
    {P::TASK, "TaskPack", &TaskPack::recvData},
    {P::FIGHT, "FightPack", &FightPack::recvData},
    {P::FRIEND, "FriendPack", &FriendPack::recvData},
    {P::DROP, "DropPack", &DropPack::recvData},
    {P::LOOK, "LookPack", &LookPack::recvData},
    {P::CREATE, "CreatePack", &CreatePack::recvData},
    {P::INSTANCE, "InstancePack", &InstancePack::recvData},
    {P::REG, "RegPack", &RegPack::recvData},
    {P::WILD, "WildPack", &WildPack::recvData},
    {P::BAG, "BagPack", &BagPack::recvData},
    {P::MINE, "MinePack", &MinePack::recvData},
    {P::HERBAL_GARDEN, "HerbalGardenPack", &HerbalGardenPack::recvData},
    {P::LOGIN_REWARD, "LoginRewardPack", &LoginRewardPack::recvData},
    {P::HOTEL, "HotelPack", &HotelPack::recvData},
    {P::LEARN, "LearnPack", &LearnPack::recvData},
    {P::RANK, "RankPack", &RankPack::recvData},
    {P::BUFF, "BuffPack", &BuffPack::recvData},
    {P::QUEUE, "QueuePack", &QueuePack::recvData},
    {P::ONLINE_PRIZE, "OnlinePrizePack", &OnlinePrizePack::recvData},
    {P::NOVICE, "NovicePack", &NovicePack::recvData},
    {P::VIP, "VipPack", &VipPack::recvData},
    {P::FUN_OPEN, "FunOpenPack", &FunOpenPack::recvData},
    {P::REALM, "RealmPack", &RealmPack::recvData},
    {P::PHARMACY, "PharmacyPack", &PharmacyPack::recvData},
    {P::PVP, "PvpPack", &PvpPack::recvData},
    {P::ENERGE, "EnergePack", &EnergePack::recvData},
    {P::LETTER, "MailPack", &MailPack::recvData},
    {P::CD_KEY, "CdKeyPack", &CdKeyPack::recvData},
    {P::SELLER, "SellerPack", &SellerPack::recvData},
    {P::UI_HELP, "UiHelpPack", &UiHelpPack::recvData},
    {P::LEAGUE, "LeaguePack", &LeaguePack::recvData},
    {P::LEAGUE_TASK, "LeagueDailyTaskPack", &LeagueDailyTaskPack::recvData},
    {P::LEAGUE_SHOP, "LeagueShopPack", &LeagueShopPack::recvData},
    {P::ESCORT, "EscortPack", &EscortPack::recvData},
    {P::ACHIEVE, "AchievePack", &AchievePack::recvData},
    {P::LEAGUE_BUILDING, "LeagueBuildingPack", &LeagueBuildingPack::recvData},
    {P::TICKET, "TicketPack", &TicketPack::recvData},
    {P::ANSWER, "AnswerPack", &AnswerPack::recvData},
    {P::CONSUMER_CREDIT, "ConsumerCreditPack", &ConsumerCreditPack::recvData},
    {P::MATE_TRAIT, "TraitPack", &TraitPack::recvData},
    {P::PARTNER, "PartnerPack", &PartnerPack::recvData},
    {P::RECRUIT, "RecruitPack", &RecruitPack::recvData},
    {P::BUILDING_FIGHT, "BuildingFightPack", &BuildingFightPack::recvData},
    {P::LEAGUE_FIGHT, "LeagueFightPack", &LeagueFightPack::recvData},
    {P::LEAGUE_AVOID_WAR, "LeagueAvoidWarPack", &LeagueAvoidWarPack::recvData},
    {P::MATE_TRAIT_BAG, "TraitBagPack", &TraitBagPack::recvData},
    {P::MATE_TRAIT_EQUIP, "TraitEquipPack", &TraitEquipPack::recvData},
    {P::MATE_LAYER, "LayerPack", &LayerPack::recvData},
    {P::MATE_EQUIP, "MateEquipPack", &MateEquipPack::recvData},
    {P::PVP_ROLE, "PvpRolePack", &PvpRolePack::recvData},
    {P::WORLD_BOSS, "WorldBossPack", &WorldBossPack::recvData},
    {P::SOURCE, "ResourcePack", &ResourcePack::recvData},
}};

}  // namespace

// Builds a new map on each call and hands it to the caller, who may change it without touching the
// table or a map returned earlier. The values are plain pointers to static functions, so they stay
// valid for the whole run and no codec object is created or owned. Ids and decoders need not pair
// one to one: MAIL and LETTER are separate keys that both lead to MailPack::recvData, so the 71
// rows name 70 different decoders.
PackConfig::PackMap PackConfig::getAllPackClass() {
    PackMap map;
    // Room for every row is set aside up front, so the map need not grow while it is filled. It is
    // an upper bound: a row with no decoder takes no place.
    map.reserve(ENTRIES.size());
    // The codec's name in the row is not used here; only the id and the function go into the map.
    // Renaming a row's text therefore has no effect on which decoder an id finds.
    for (const Entry& entry : ENTRIES) {
        // A row whose decoder is null is left out, so an id found in the map has a function that
        // can be called, and a caller has to treat an id that is not found as having no decoder.
        // Ids should stay unique in the table: emplace on a standard map keeps the first row for
        // an id and ignores a later one without any error.
        if (entry.recvData) map.emplace(entry.id, entry.recvData);
    }
    return map;
}

// Gives a read-only view of the table without copying it. Unlike the map, it keeps the rows' order
// and names, and it would also show a row whose decoder is null, so a caller must check recvData
// before calling through it. Its size is the number of rows, which is the array's declared 71: a
// new row needs that number raised, or the table does not compile.
std::span<const PackConfig::Entry> PackConfig::entries() {
    // The view may be kept for as long as the program runs, because ENTRIES has static storage; a
    // view of a local array would dangle on return.
    return ENTRIES;
}
