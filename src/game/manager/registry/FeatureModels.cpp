#include "game/manager/registry/FeatureModels.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/data/answer/AnswerData.h"
#include "game/data/arena/ArenaData.h"
#include "game/data/building/BuildingData.h"
#include "game/data/energe/EnergeData.h"
#include "game/data/escort/EscortData.h"
#include "game/data/fight/FightData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/help/HelpData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/league/LeagueAvoidWarData.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/league/LeagueShopData.h"
#include "game/data/league/PrayData.h"
#include "game/data/league/WorkshopData.h"
#include "game/data/login/LoginData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/map/RegData.h"
#include "game/data/move/MoveData.h"
#include "game/data/player/AcuData.h"
#include "game/data/player/AttrData.h"
#include "game/data/player/BagData.h"
#include "game/data/player/BuffDrugData.h"
#include "game/data/player/ChargeData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/LearnData.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/MailData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/MateLayerData.h"
#include "game/data/player/MateWillData.h"
#include "game/data/player/MineData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/OnlinePrizeData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PharmacyData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/PvpRoleData.h"
#include "game/data/player/QueueData.h"
#include "game/data/player/RankData.h"
#include "game/data/player/RealmData.h"
#include "game/data/player/RecruitData.h"
#include "game/data/player/SellerData.h"
#include "game/data/player/SkillByData.h"
#include "game/data/player/SkillMagicData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/player/TraitData.h"
#include "game/data/player/VipData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/reward/AchieveData.h"
#include "game/data/reward/CornucopiaData.h"
#include "game/data/reward/RechargePrizeData.h"
#include "game/data/signIn/SignInData.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/task/TaskData.h"
#include "game/data/task/TaskEventData.h"
#include "game/data/ticket/TicketData.h"

DataManager::Models FeatureModels::models() {
    return {&FeatureModels::init, &FeatureModels::tellWhoIsPlaying};
}

// Every feature model rebuilds its state here at each login, in this order;
// a model that waits for first data registers with addReceiveInitData inside
// its init, so every registration is made before any report can arrive. A
// model's line goes in at its place when the model is written:
//   1 RegData, 2 MapData, 3 MapRoleData, 4 MoveData, 5 PlayerData,
//   6 DailyTaskData, 7 ArenaData, 8 TaskData, 9 ChatData, 10 FightData,
//   11 BuildingData, 12 BagData, 13 EquData, 14 ItemData, 15 LineupData,
//   16 SkillStyleData, 17 RealmData, 18 AcuData, 19 SkillByData,
//   20 SkillMagicData, 21 FriendData, 22 InstanceData, 23 MyRegData,
//   24 MineData, 25 PharmacyData, 26 HerbalGardenData, 27 SignInData,
//   28 HotelData, 29 LearnData, 30 QueueData, 31 TaskEventData,
//   32 FunOpenData, 33 EnergeData, 34 BuffDrugData, 35 MusicData, 36 VipData,
//   37 MailData, 38 ChargeData, 39 RecruitData, 40 PartnerData,
//   41 SellerData, 42 HelpData, 43 OnlinePrizeData, 44 AttrData,
//   45 LeagueData, 46 LeagueDailyTaskData, 47 EscortData, 48 PrayData,
//   49 LeagueShopData, 50 LeagueBuildingData, 51 AchieveData,
//   52 RechargePrizeData, 53 TicketData, 54 AnswerData, 55 WorkshopData,
//   56 LeagueFightData, 57 LeagueAvoidWarData, 58 RankData, 59 TraitData,
//   60 MateLayerData, 61 MateWillData, 62 PvpRoleData, 63 WorldBossData,
//   64 MateEquipData, and 65 CornucopiaData in the simplified edition only
//   (if (QvConfig::fonts == QvConfig::SIMPLIFIED) CornucopiaData::init();).
// MusicData lives with its settings popup, so the view side runs its init on
// INIT_VIEW_MODELS, raised at its place; a run without screens has no sound
// settings to read.
// FunOpenData must follow TaskEventData: it joins the barrier only while the
// task events are on, which TaskEventData's init has just read from the store.
void FeatureModels::init() {
    RegData::init();
    MapData::init();
    MapRoleData::init();
    MoveData::init();
    PlayerData::init();
    DailyTaskData::init();
    ArenaData::init();
    TaskData::init();
    ChatData::init();
    FightData::init();
    BuildingData::init();
    BagData::init();
    EquData::init();
    ItemData::init();
    LineupData::init();
    SkillStyleData::init();
    RealmData::init();
    AcuData::init();
    SkillByData::init();
    SkillMagicData::init();
    FriendData::init();
    InstanceData::init();
    MyRegData::init();
    MineData::init();
    PharmacyData::init();
    HerbalGardenData::init();
    SignInData::init();
    HotelData::init();
    LearnData::init();
    QueueData::init();
    TaskEventData::init();
    FunOpenData::init();
    EnergeData::init();
    BuffDrugData::init();
    EventManager::dispatchEvent(INIT_VIEW_MODELS, true);
    VipData::init();
    MailData::init();
    ChargeData::init();
    RecruitData::init();
    PartnerData::init();
    SellerData::init();
    HelpData::init();
    OnlinePrizeData::init();
    AttrData::init();
    LeagueData::init();
    LeagueDailyTaskData::init();
    EscortData::init();
    PrayData::init();
    LeagueShopData::init();
    LeagueBuildingData::init();
    AchieveData::init();
    RechargePrizeData::init();
    TicketData::init();
    AnswerData::init();
    WorkshopData::init();
    LeagueFightData::init();
    LeagueAvoidWarData::init();
    RankData::init();
    TraitData::init();
    MateLayerData::init();
    MateWillData::init();
    PvpRoleData::init();
    WorldBossData::init();
    MateEquipData::init();
    if (QvConfig::fonts == QvConfig::SIMPLIFIED) CornucopiaData::init();
}

void FeatureModels::tellWhoIsPlaying() {
    if (auto* statistics = QvConfig::dataStatistics.get()) {
        statistics->setRoleInfo(PlayerData::name(), PlayerData::sex(), true, 0, PlayerData::lv());
    }
    if (DataManager::gameLogin) DataManager::gameLogin(gameLoginInfo());
}

rt::Value FeatureModels::gameLoginInfo() {
    const auto& server = LoginData::currentServer;
    std::string uid = std::to_string(LoginData::accountID) + "!" + std::to_string(LoginData::uid);
    return rt::Value::object({
        {"serverId", server ? server->serverId : 0},
        {"serverName", server ? server->serverName : std::string()},
        {"uid", std::move(uid)},
        {"accountID", LoginData::accountID},
        {"roleId", LoginData::uid},
        {"roleName", PlayerData::name()},
        {"lv", PlayerData::lv()},
        {"vip", VipData::lv},
        {"userRmb", PlayerData::rmb()},
        {"gongName", PlayerData::guildName()},
    });
}
