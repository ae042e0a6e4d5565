#pragma once

#include <optional>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/data/answer/AnswerData.h"
#include "game/data/fight/FightData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/league/WorkshopTable.h"
#include "game/data/login/LoginData.h"
#include "game/data/login/LoginReplyWait.h"
#include "game/data/player/AttrData.h"
#include "game/data/player/AttrTable.h"
#include "game/data/player/BagData.h"
#include "game/data/player/BuffDrugData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/HeroMemoiristData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/MateLayerData.h"
#include "game/data/player/MateWillData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RecruitData.h"
#include "game/data/player/TraitData.h"
#include "game/data/system/System.h"
#include "game/data/table/AchieveTable.h"
#include "game/data/table/AcuTable.h"
#include "game/data/table/BossFunctionTable.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/BuildingAttrTable.h"
#include "game/data/table/BuildingTable.h"
#include "game/data/table/BuyVitTbale.h"
#include "game/data/table/ConsumerCreditTable.h"
#include "game/data/table/CornucopiaTable.h"
#include "game/data/table/DailyTaskTable.h"
#include "game/data/table/DayOnlinePrizeTable.h"
#include "game/data/table/DropTable.h"
#include "game/data/table/EquAddTable.h"
#include "game/data/table/EquMakeTable.h"
#include "game/data/table/EquQualityUpTable.h"
#include "game/data/table/EquSuccinctTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/FarmerTable.h"
#include "game/data/table/FightTable.h"
#include "game/data/table/FriendPointTable.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/data/table/HotelFoodTable.h"
#include "game/data/table/HotelRoleTable.h"
#include "game/data/table/InstanceTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/LearnTable.h"
#include "game/data/table/LineupTable.h"
#include "game/data/table/LinkTable.h"
#include "game/data/table/LvPrizeTable.h"
#include "game/data/table/MainBuildingTable.h"
#include "game/data/table/MakeDrugTable.h"
#include "game/data/table/MapTable.h"
#include "game/data/table/MateEquipAddTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/MineTable.h"
#include "game/data/table/OnlinePrizeTable.h"
#include "game/data/table/RealmTable.h"
#include "game/data/table/RechargPrizeTable.h"
#include "game/data/table/RegInfoTable.h"
#include "game/data/table/SellerTable.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/TaskEventTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/TicketTable.h"
#include "game/data/table/TimePrizeTable.h"
#include "game/data/table/TraitGrooveTable.h"
#include "game/data/table/TraitTable.h"
#include "game/data/table/TraitTypeTable.h"
#include "game/data/table/UiHelpTable.h"
#include "game/data/table/VipLvPrizeTable.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/answer/AnswerRewardTable.h"
#include "game/data/table/answer/AnswerTable.h"
#include "game/data/table/energe/EnergeRewTable.h"
#include "game/data/table/energe/EnergeTaskTable.h"
#include "game/data/table/escort/EscortCaseItemTable.h"
#include "game/data/table/escort/EscortLandmineEventTable.h"
#include "game/data/table/escort/EscortRewardTable.h"
#include "game/data/table/league/LeagueAnimalTable.h"
#include "game/data/table/league/LeagueBuildingTable.h"
#include "game/data/table/league/LeagueJobTable.h"
#include "game/data/table/league/LeagueMemberTable.h"
#include "game/data/table/league/LeagueTable.h"
#include "game/data/table/partner/MateBringupTable.h"
#include "game/data/table/partner/MateLayerTable.h"
#include "game/data/table/partner/MateRecruitNumTable.h"
#include "game/data/table/partner/MateRecruitParTable.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRelationTable.h"
#include "game/data/table/partner/MateTypeTable.h"
#include "game/data/table/signIn/LoginActivityTable.h"
#include "game/data/table/signIn/LoginContinuousTable.h"
#include "game/data/table/signIn/SignInTable.h"
#include "game/data/table/skill/ByTable.h"
#include "game/data/table/skill/MagicTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/task/TaskData.h"
#include "game/data/task/TaskEventData.h"
#include "game/manager/DataManager.h"
#include "game/manager/FeatureModels.h"
#include "game/manager/GameTables.h"
#include "game/manager/LanguageManager.h"
#include "game/manager/TableManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/ServerManager.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "support/world/EngineWorld.h"
#include "support/world/WorldTest.h"

// The game's models, tables, store and server link as a new process has
// them, then the engine below (EngineWorld). It needs no screen, so model
// tests use it.
//
// The models go back through the list the login itself calls
// (FeatureModels::init), so a model added there is put back here too; the
// models that keep more than a login resets (a process-wide cache, a
// timer) are then reset one by one. The inits join the start-up barrier,
// read the store and listen on the hub as at a login: the store they read
// is an empty scratch folder, and the barrier, the store and the hub are
// dropped again afterwards, so a case starts with models at their start and
// nothing listening. A case that needs a model's listeners calls that
// model's init itself.
//
// The tables have no such list (their inits fetch rows from the server), so
// each is emptied here; a table class goes in when it is written.
class ModelWorld {
public:
    static void reset() {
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

private:
    static void initModels() {
        // A fresh folder each time, so no case reads what an earlier one stored.
        static std::optional<rt::FileTempFolder> scratch;
        scratch.emplace();
        rt::Folders::setStorage(scratch->path());
        DataManager::reset();
        FeatureModels::init();
        // What the start-up hands the login, so a case may log in as the game does.
        LoginData::featureModels = FeatureModels::models();
        LoginData::initTables = &GameTables::init;
    }
    static void resetModels() {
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
    }
    template <typename T>
    static void fresh(T& member) {
        member = T{};
    }
    static void resetTables() {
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
};

using ModelWorldTest = WorldTest<ModelWorld>;
