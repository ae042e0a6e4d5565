#include "support/world/ModelWorld.h"

#include "game/data/escort/EscortData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/VipData.h"

namespace {

template <typename T>
void fresh(T& member) {
    member = T{};
}

void initModels() {
    // The inits read and write the store: in a scratch folder, never the
    // user's own; the engine's reset gives the case a fresh one after them.
    EngineWorld::useScratchFolders();
    DataManager::reset();
    FeatureModels::init();
    // What the start-up hands the login, so a case may log in as the game does.
    LoginData::featureModels = FeatureModels::models();
    LoginData::initTables = &GameTables::init;
}

void resetModels() {
    LoginData::reset();
    System::reset();
    PlayerData::reset();
    AttrData::reset();
    BagData::reset();
    ItemData::reset();
    EquData::reset();
    BuffDrugData::reset();
    LineupData::reset();
    PartnerData::reset();
    HeroMemoiristData::reset();
    RecruitData::reset();
    MateEquipData::reset();
    MateLayerData::reset();
    MateWillData::reset();
    TraitData::reset();
    TaskData::reset();
    DailyTaskData::reset();
    TaskEventData::reset();
    LeagueDailyTaskData::reset();
    AnswerData::reset();
    FightData::reset();
    WorldBossData::reset();
    // A login keeps the VIP state until the server's first push.
    VipData::lv = VipData::oldVipLv = VipData::exp = 0;
    VipData::isFirstCharge = VipData::hasReceived = 0;
    VipData::hasReceivedArr = rt::Value::array();
    VipData::hasReceivedObj.clear();
    // The instance run under way: a login's init empties only the records.
    InstanceData::currentInstanceId = InstanceData::currentMode = 0;
    InstanceData::nextFightIndex = 1;
    InstanceData::autoInstanceLose = 0;
    InstanceData::isSweep = InstanceData::isGap = InstanceData::isNeedPlayLine = false;
    InstanceData::needPlayLineTableVO.reset();
    // The escort's counters and runs come only with the server's pushes.
    EscortData::epLen = 0;
    EscortData::currentEscort.reset();
    EscortData::currentEscortLandmineData = rt::Value();
    EscortData::continueLandmineData = rt::Value::array();
    EscortData::escortingSurplusNumber = EscortData::contribution = EscortData::wealth = 0;
    EscortData::rightNowCost = 0;
    EscortData::tempEsctingData = EscortData::tempChangeRewardData = rt::Value();
    EscortData::tmpEscortEventData = EscortData::rewardData = rt::Value();
}

void resetTables() {
    LeagueDailyTaskTable::reset();
    fresh(WorkshopTable::data);
    fresh(AttrTable::data);
    fresh(AchieveTable::data);
    fresh(AcuTable::data);
    fresh(BossFunctionTable::data);
    fresh(BuffTable::data);
    fresh(BuildingAttrTable::data);
    fresh(BuildingTable::data);
    fresh(BuyVitTbale::data);
    fresh(ConsumerCreditTable::data);
    // The prices its rows wrote into the features' settings.
    ConsumerCreditTable::restoreDefaults();
    fresh(CornucopiaTable::data);
    DailyTaskTable::reset();
    fresh(DayOnlinePrizeTable::data);
    fresh(DropTable::data);
    fresh(EquAddTable::data);
    fresh(EquMakeTable::data);
    fresh(EquQualityUpTable::data);
    fresh(EquSuccinctTable::data);
    fresh(EquTable::data);
    fresh(FarmerTable::data);
    fresh(FightTable::data);
    fresh(FriendPointTable::data);
    fresh(GemLvUpTable::data);
    fresh(GemLvUpTable::dataLvKey);
    fresh(HerbalGardenTable::data);
    fresh(HotelFoodTable::data);
    fresh(HotelRoleTable::data);
    fresh(InstanceTable::data);
    fresh(InstanceTable::dataIdKey);
    fresh(ItemTable::data);
    fresh(LearnTable::data);
    fresh(LineupTable::data);
    fresh(LinkTable::data);
    fresh(LvPrizeTable::data);
    fresh(MainBuildingTable::data);
    fresh(MakeDrugTable::data);
    fresh(MakeDrugTable::drugData);
    fresh(MapTable::data);
    fresh(MateEquipAddTable::data);
    fresh(MateEquipTable::dataById);
    fresh(MineTable::data);
    fresh(OnlinePrizeTable::data);
    fresh(RealmTable::data);
    fresh(RechargPrizeTable::data);
    fresh(RechargPrizeTable::dataArr);
    fresh(RegInfoTable::data);
    fresh(SellerTable::dataAll);
    fresh(SellerTable::dataType_0);
    fresh(SellerTable::dataType_1);
    fresh(SellerTable::dataType_2);
    fresh(SellerTable::dataType_3);
    fresh(SellerTable::dataType_4);
    fresh(SkillTable::data);
    TaskEventTable::reset();
    TaskTable::reset();
    fresh(TicketTable::data);
    fresh(TimePrizeTable::data);
    fresh(TraitGrooveTable::data);
    fresh(TraitTable::dataByTypeAndLv);
    fresh(TraitTable::data);
    fresh(TraitTypeTable::data);
    UiHelpTable::reset();
    fresh(VipLvPrizeTable::data);
    fresh(VipTable::data);
    fresh(AnswerRewardTable::data);
    fresh(AnswerTable::data);
    fresh(AnswerTable::arr);
    fresh(EnergeRewTable::data);
    fresh(EnergeTaskTable::data);
    fresh(EscortCaseItemTable::data);
    fresh(EscortLandmineEventTable::data);
    fresh(EscortRewardTable::data);
    fresh(LeagueAnimalTable::data);
    fresh(LeagueBuildingTable::data);
    fresh(LeagueJobTable::data);
    fresh(LeagueMemberTable::data);
    fresh(LeagueTable::data);
    fresh(LeagueTable::buildingOpenLv);
    fresh(MateBringupTable::data);
    fresh(MateLayerTable::dataByLayerAndLvAndQuality);
    fresh(MateRecruitNumTable::data);
    fresh(MateRecruitParTable::data);
    fresh(MateRecruitTable::data);
    fresh(MateRelationTable::data);
    fresh(MateTypeTable::data);
    fresh(MateTypeTable::dataMax);
    fresh(LoginActivityTable::data);
    fresh(LoginContinuousTable::data);
    fresh(LoginContinuousTable::dayArr);
    fresh(SignInTable::data);
    fresh(ByTable::data);
    fresh(MagicTable::data);
    fresh(StyleTable::data);
}

}  // namespace

void ModelWorld::reset() {
    // The inits below run on an empty hub, in the default edition, so
    // no listener of the case before hears them and every edition's
    // model is there to put back.
    EventManager::reset();
    QvConfig::reset();
    // The link is closed first, so nothing the inits ask for goes out;
    // the waits and fetches they start are dropped after them.
    ServerManager::reset();
    initModels();
    resetModels();
    resetTables();
    ServerTableLoader::dropPending();
    ReplyWait::reset();
    LoginReplyWait::reset();
    TableManager::reset();
    LanguageManager::reset();
    DataManager::reset();
    EngineWorld::reset();
}
