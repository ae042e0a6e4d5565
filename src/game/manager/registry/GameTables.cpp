/*
 * Starts the game's data tables from one constant list, calling each table class's static init in
 * the order of the rows. Control runs one way: init first clears what the loader still has
 * pending, then reads the edition once, then walks the list and skips the rows that do not belong
 * to that edition. The list is private to this file and is never changed at run time, so adding,
 * moving or removing a table means editing its row. QvConfig::fonts has to hold its final value
 * before init is called, because that value decides which rows run.
 */
#include "game/manager/registry/GameTables.h"

#include <string_view>

#include "engine/system/QvConfig.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/league/WorkshopTable.h"
#include "game/data/player/AttrTable.h"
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

namespace {

// One row of the list below. It is an aggregate, so rows are filled by position: name, then init,
// then the optional flag. A row with two values, such as the one for MapTable, gets simplifiedOnly
// false from the default, and a third value of true restricts the row to the simplified edition. A
// new member belongs at the end and needs a default, so that the existing rows keep their meaning;
// a bool placed before simplifiedOnly would silently take the true written in the CornucopiaTable
// row.
struct TableInit {
    // A view onto a string literal, which lives as long as the program, so nothing is copied or
    // owned and the list can be constexpr. A name built at run time would need storage that
    // outlives the list. The compiler does not compare the text with the class in the same row, so
    // both have to be changed together when a table is renamed.
    std::string_view name;
    // A plain function pointer, so it accepts a static member function that takes no arguments and
    // returns void; a non-static init, or one with a defaulted parameter, does not convert to it.
    // Since nothing is returned, a table cannot report failure to the loop this way. Each row has
    // to supply a pointer, because the loop calls it without testing for null.
    void (*init)();
    // CornucopiaTable exists only in the simplified-script edition.
    bool simplifiedOnly = false;
};

// The tables in the order their requests go out. A table class's line goes
// in at its place when the class is written; the full order is
//    1 BuildingTable         2 BuildingAttrTable      3 MapTable
//    4 EquTable              5 EquAddTable            6 EquMakeTable
//    7 EquQualityUpTable     8 AcuTable               9 LineupTable
//   10 ItemTable            11 AttrTable             12 SkillTable
//   13 StyleTable           14 ByTable               15 MagicTable
//   16 DailyTaskTable       17 InstanceTable         18 FightTable
//   19 MineTable            20 GemLvUpTable          21 MakeDrugTable
//   22 TaskTable            23 HerbalGardenTable     24 FarmerTable
//   25 MainBuildingTable    26 LoginActivityTable    27 LoginContinuousTable
//   28 EquSuccinctTable     29 HotelFoodTable        30 HotelRoleTable
//   31 LearnTable           32 BuffTable             33 TaskEventTable
//   34 RealmTable           35 EnergeTaskTable       36 EnergeRewTable
//   37 VipTable             38 BuyVitTbale           39 SellerTable
//   40 MateEquipTable       41 MateRecruitTable      42 MateRecruitParTable
//   43 MateRecruitNumTable  44 MateBringupTable      45 MateRelationTable
//   46 MateTypeTable        47 FriendPointTable      48 OnlinePrizeTable
//   49 TimePrizeTable       50 DayOnlinePrizeTable   51 LvPrizeTable
//   52 RegInfoTable         53 LeagueTable           54 LeagueJobTable
//   55 LeagueMemberTable    56 LeagueDailyTaskTable  57 EscortRewardTable
//   58 EscortCaseItemTable  59 EscortLandmineEventTable 60 LeagueAnimalTable
//   61 LeagueBuildingTable  62 VipLvPrizeTable       63 RechargPrizeTable
//   64 AchieveTable         65 LinkTable             66 AnswerTable
//   67 AnswerRewardTable    68 TicketTable           69 ConsumerCreditTable
//   70 WorkshopTable        71 UiHelpTable           72 TraitTable
//   73 TraitGrooveTable     74 TraitTypeTable        75 MateLayerTable
//   76 MateEquipAddTable    77 BossFunctionTable     78 CornucopiaTable (simplified only)
//   79 SignInTable          80 DropTable
// for instance {"CornucopiaTable", &CornucopiaTable::init, true}.
constexpr TableInit TABLES[] = {
    {"BuildingTable", &BuildingTable::init},
    {"BuildingAttrTable", &BuildingAttrTable::init},
    {"MapTable", &MapTable::init},
    {"EquTable", &EquTable::init},
    {"EquAddTable", &EquAddTable::init},
    {"EquMakeTable", &EquMakeTable::init},
    {"EquQualityUpTable", &EquQualityUpTable::init},
    {"AcuTable", &AcuTable::init},
    {"LineupTable", &LineupTable::init},
    {"ItemTable", &ItemTable::init},
    {"AttrTable", &AttrTable::init},
    {"SkillTable", &SkillTable::init},
    {"StyleTable", &StyleTable::init},
    {"ByTable", &ByTable::init},
    {"MagicTable", &MagicTable::init},
    {"DailyTaskTable", &DailyTaskTable::init},
    {"InstanceTable", &InstanceTable::init},
    {"FightTable", &FightTable::init},
    {"MineTable", &MineTable::init},
    {"GemLvUpTable", &GemLvUpTable::init},
    {"MakeDrugTable", &MakeDrugTable::init},
    {"TaskTable", &TaskTable::init},
    {"HerbalGardenTable", &HerbalGardenTable::init},
    {"FarmerTable", &FarmerTable::init},
    {"MainBuildingTable", &MainBuildingTable::init},
    {"LoginActivityTable", &LoginActivityTable::init},
    {"LoginContinuousTable", &LoginContinuousTable::init},
    {"EquSuccinctTable", &EquSuccinctTable::init},
    {"HotelFoodTable", &HotelFoodTable::init},
    {"HotelRoleTable", &HotelRoleTable::init},
    {"LearnTable", &LearnTable::init},
    {"BuffTable", &BuffTable::init},
    {"TaskEventTable", &TaskEventTable::init},
    {"RealmTable", &RealmTable::init},
    {"EnergeTaskTable", &EnergeTaskTable::init},
    {"EnergeRewTable", &EnergeRewTable::init},
    {"VipTable", &VipTable::init},
    {"BuyVitTbale", &BuyVitTbale::init},
    {"SellerTable", &SellerTable::init},
    {"MateEquipTable", &MateEquipTable::init},
    {"MateRecruitTable", &MateRecruitTable::init},
    {"MateRecruitParTable", &MateRecruitParTable::init},
    {"MateRecruitNumTable", &MateRecruitNumTable::init},
    {"MateBringupTable", &MateBringupTable::init},
    {"MateRelationTable", &MateRelationTable::init},
    {"MateTypeTable", &MateTypeTable::init},
    {"FriendPointTable", &FriendPointTable::init},
    {"OnlinePrizeTable", &OnlinePrizeTable::init},
    {"TimePrizeTable", &TimePrizeTable::init},
    {"DayOnlinePrizeTable", &DayOnlinePrizeTable::init},
    {"LvPrizeTable", &LvPrizeTable::init},
    {"RegInfoTable", &RegInfoTable::init},
    {"LeagueTable", &LeagueTable::init},
    {"LeagueJobTable", &LeagueJobTable::init},
    {"LeagueMemberTable", &LeagueMemberTable::init},
    {"LeagueDailyTaskTable", &LeagueDailyTaskTable::init},
    {"EscortRewardTable", &EscortRewardTable::init},
    {"EscortCaseItemTable", &EscortCaseItemTable::init},
    {"EscortLandmineEventTable", &EscortLandmineEventTable::init},
    {"LeagueAnimalTable", &LeagueAnimalTable::init},
    {"LeagueBuildingTable", &LeagueBuildingTable::init},
    {"VipLvPrizeTable", &VipLvPrizeTable::init},
    {"RechargPrizeTable", &RechargPrizeTable::init},
    {"AchieveTable", &AchieveTable::init},
    {"LinkTable", &LinkTable::init},
    {"AnswerTable", &AnswerTable::init},
    {"AnswerRewardTable", &AnswerRewardTable::init},
    {"TicketTable", &TicketTable::init},
    {"ConsumerCreditTable", &ConsumerCreditTable::init},
    {"WorkshopTable", &WorkshopTable::init},
    {"UiHelpTable", &UiHelpTable::init},
    {"TraitTable", &TraitTable::init},
    {"TraitGrooveTable", &TraitGrooveTable::init},
    {"TraitTypeTable", &TraitTypeTable::init},
    {"MateLayerTable", &MateLayerTable::init},
    {"MateEquipAddTable", &MateEquipAddTable::init},
    {"BossFunctionTable", &BossFunctionTable::init},
    {"CornucopiaTable", &CornucopiaTable::init, true},
    {"SignInTable", &SignInTable::init},
    {"DropTable", &DropTable::init},
};

}  // namespace

// Keeps no record of earlier runs, so a second call goes through the whole list again, starting
// with dropPending. With the rows above, the simplified edition runs all 80 inits and another
// edition runs 79. The method itself waits for nothing after the calls: its return says that the
// inits have been called, not that any table has its data.
void GameTables::init() {
    // Has to come before the loop. At this point none of this run's inits has been called, so only
    // work left from before can be affected; placed after the loop, it would act on what these
    // inits have just asked for.
    ServerTableLoader::dropPending();
    // Read once before the loop so that the whole pass uses one edition. A later change of fonts
    // takes effect only at the next call of init.
    const bool simplified = QvConfig::fonts == QvConfig::SIMPLIFIED;
    // The loop takes its bounds from the array itself, so a new row needs no count to be updated.
    // Position in the array is the only thing that sets the order.
    for (const TableInit& table : TABLES) {
        // Both conditions are needed: an unflagged row runs in every edition, and a flagged one is
        // passed over only outside the simplified edition. Skipping with continue matters because
        // SignInTable and DropTable come after the flagged CornucopiaTable row and still have to
        // start.
        if (table.simplifiedOnly && !simplified) continue;
        // Calls through the row's pointer; the row is not passed along, so the table's init knows
        // neither its position nor its flag.
        table.init();
    }
}
