#include "game/manager/DataManager.h"

#include <memory>

#include "engine/event/EventManager.h"
#include "engine/load/LoadManager.h"
#include "engine/system/QvConfig.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/AcuData.h"
#include "game/data/player/AttrData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/LearnData.h"
#include "game/data/player/MailData.h"
#include "game/data/player/MineData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PharmacyData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RankData.h"
#include "game/data/player/RealmData.h"
#include "game/data/player/SellerData.h"
#include "game/data/player/SkillByData.h"
#include "game/data/player/SkillMagicData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/player/VipData.h"
#include "game/view/ui/popup/systemFrame/musicFrame/MusicData.h"
#include "runtime/codec/Amf3Reader.h"
#include "runtime/io/Log.h"
#include "runtime/store/LocalStore.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueObject.h"

namespace {

struct State {
    std::unique_ptr<rt::LocalStore> store;
    std::string seedPath;
    bool seedStarted = false;
    bool isLoadLocalOver = false;

    bool isInitDataComplete = false;
    int initDataNum = 0;
    int currentInitDataNum = 0;
};

State& state() {
    static State s;
    return s;
}

// Opened on first use rather than at start-up, so that the storage folder is
// the one in force when the client first needs the store.
rt::LocalStore& store() {
    State& s = state();
    if (!s.store) s.store = std::make_unique<rt::LocalStore>(DataManager::STORE_NAME);
    return *s.store;
}

}  // namespace

// ---- Local store ----

void DataManager::loadLocalData(std::string_view uiFolder) {
    State& s = state();
    if (s.seedStarted) return;
    s.seedStarted = true;
    if (store().get(INIT_KEY).toBool()) {
        localDataReady();
        return;
    }
    s.seedPath = std::string(uiFolder).append(SEED_FILE);
    // The loader may answer inside load() when an archive holds the file.
    EventManager::addEventListener(LoadManager::eventOf(s.seedPath),
                                   rt::listener(&DataManager::onSeedLoaded));
    LoadManager::load(s.seedPath);
}

bool DataManager::isLoadLocalOver() {
    return state().isLoadLocalOver;
}

void DataManager::onSeedLoaded(const rt::Value& bytes) {
    State& s = state();
    EventManager::removeEventListener(LoadManager::eventOf(s.seedPath),
                                      rt::listener(&DataManager::onSeedLoaded));
    if (s.isLoadLocalOver) return;
    if (applySeed(bytes)) {
        store().set(INIT_KEY, true);
        store().flush();
    }
    localDataReady();
}

// Copies the seed's record into the store. A seed that is missing or is not
// one AMF3 record changes nothing: "init" stays unset and the next run tries
// again.
bool DataManager::applySeed(const rt::Value& bytes) {
    const rt::ByteArray* file = bytes.asBytes();
    if (!file) {
        rt::log("store", "seed file missing; the store starts empty");
        return false;
    }
    auto record = rt::Amf3Reader(file->view()).read();
    if (!record || !record.value().isObject()) {
        rt::log("store", "seed file holds no readable record; the store starts empty");
        return false;
    }
    for (const auto& [key, value] : record.value().asObject()->entries()) store().set(key, value);
    return true;
}

void DataManager::localDataReady() {
    state().isLoadLocalOver = true;
    EventManager::dispatchEvent(INIT_LOCAL_DATA_COMPLETE, true);
}

std::string DataManager::sharedObjKey(std::string_view key, bool isPublic) {
    std::string effective(key);
    if (isPublic || !LoginData::isLoginOver) return effective;
    // A role is logged in only on a chosen server; without one the key still
    // stays apart from the public one.
    const int serverId = LoginData::currentServer ? LoginData::currentServer->serverId : 0;
    effective.append(std::to_string(serverId)).append(":").append(std::to_string(LoginData::uid));
    return effective;
}

rt::Value DataManager::readSharedObj(std::string_view key, bool isPublic) {
    rt::Value value = store().get(sharedObjKey(key, isPublic));
    return value.isUndefined() ? rt::Value::null() : value;
}

void DataManager::writeSharedObj(std::string_view key, rt::Value obj, bool isPublic) {
    store().set(sharedObjKey(key, isPublic), std::move(obj));
    // A failed flush keeps the value in memory; the store writes it with the
    // next flush that succeeds.
    store().flush();
}

void DataManager::clearSharedObj() {
    store().clear();
}

// ---- Start-up data barrier ----

void DataManager::init() {
    State& s = state();
    s.isInitDataComplete = false;
    s.currentInitDataNum = 0;
    s.initDataNum = 0;
    initModels();
    if (isSaveData) clearSharedObj();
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
// FunOpenData must follow TaskEventData: it joins the barrier only while the
// task events are on, which TaskEventData's init has just read from the store.
void DataManager::initModels() {
    PlayerData::init();
    ChatData::init();
    SkillStyleData::init();
    RealmData::init();
    AcuData::init();
    SkillByData::init();
    SkillMagicData::init();
    FriendData::init();
    MyRegData::init();
    MineData::init();
    PharmacyData::init();
    HerbalGardenData::init();
    HotelData::init();
    LearnData::init();
    MusicData::init();
    MailData::init();
    SellerData::init();
    AttrData::init();
    RankData::init();
}

void DataManager::addReceiveInitData() {
    ++state().initDataNum;
}

void DataManager::receiveInitData(std::string_view /*name*/) {
    State& s = state();
    ++s.currentInitDataNum;
    // Reports are counted, not models. Later reports only raise the count, and
    // the flag keeps a registration made after completion from firing twice.
    if (s.isInitDataComplete || s.currentInitDataNum != s.initDataNum || s.initDataNum <= MIN_INIT_DATA)
        return;
    s.isInitDataComplete = true;
    tellWhoIsPlaying();
    EventManager::dispatchEvent(INIT_DATA_COMPLETE, true);
}

bool DataManager::isInitDataComplete() {
    return state().isInitDataComplete;
}
int DataManager::initDataNum() {
    return state().initDataNum;
}
int DataManager::currentInitDataNum() {
    return state().currentInitDataNum;
}

void DataManager::tellWhoIsPlaying() {
    if (auto* statistics = QvConfig::dataStatistics.get()) {
        statistics->setRoleInfo(PlayerData::name(), PlayerData::sex(), true, 0, PlayerData::lv());
    }
    if (gameLogin) gameLogin(gameLoginInfo());
}

rt::Value DataManager::gameLoginInfo() {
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

void DataManager::reset() {
    State& s = state();
    if (!s.seedPath.empty()) {
        EventManager::removeEventListener(LoadManager::eventOf(s.seedPath),
                                          rt::listener(&DataManager::onSeedLoaded));
    }
    s = State{};
    isSaveData = false;
    gameLogin = nullptr;
}
