/*
 * Loads the demo scenario into the scripted server and checks that the real tables and models
 * accept what it serves. The test works in three stages: the tables are fetched until none is
 * pending, the models are started, and then the demo role enters so that its first data arrives.
 * An empty log shows that nothing was dropped, and the closing loops check that the ids in the
 * role data have rows in the tables. Tables and models are static, so the fixture clears them by
 * hand after the test.
 */
#include <string>
#include <vector>

#include "devserver/Scenario.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/HeroMemoiristData.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/MateLayerData.h"
#include "game/data/player/MateWillData.h"
#include "game/data/player/ModelLink.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RecruitData.h"
#include "game/data/player/TraitData.h"
#include "game/data/table/EquAddTable.h"
#include "game/data/table/EquMakeTable.h"
#include "game/data/table/EquQualityUpTable.h"
#include "game/data/table/EquSuccinctTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/LineupTable.h"
#include "game/data/table/MateEquipAddTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TraitGrooveTable.h"
#include "game/data/table/TraitTable.h"
#include "game/data/table/TraitTypeTable.h"
#include "game/data/table/partner/MateBringupTable.h"
#include "game/data/table/partner/MateLayerTable.h"
#include "game/data/table/partner/MateRecruitNumTable.h"
#include "game/data/table/partner/MateRecruitParTable.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRelationTable.h"
#include "game/data/table/partner/MateTypeTable.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackUtil.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"

namespace {

// Must agree with the demo scenario: it is set as the player's uid, sent in the enter request and
// expected as the uid of the first team member.
constexpr int DEMO_UID = 900001;

// The demo world the scripted server serves: its equipment, partner,
// formation and trait tables and the first data of the demo role, fetched
// and received by the real tables and models over the link.
class DemoWorldDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        rt::Folders::setStorage(dir.path() / "storage");
        DataManager::reset();
        TableManager::reset();
        auto scenario = devserver::Scenario::load(TOVAN_SOURCE_DIR "/tools/devserver/demo/demo.json");
        // A failed load leaves SetUp here, before value() is taken from a result that holds none;
        // the scenario's error text is printed.
        ASSERT_TRUE(scenario) << scenario.error();
        server.setScenario(std::move(scenario.value()));
        PlayerData::setUid(DEMO_UID);
        BagData::reset();
        BagData::setSize(16);
    }
    void TearDown() override {
        ServerTableLoader::dropPending();
        // The resets share one signature, so they can be walked as a list of function pointers. A
        // model added to the test needs its reset added here as well.
        for (auto reset :
             {&EquData::reset, &PartnerData::reset, &LineupData::reset, &RecruitData::reset,
              &MateLayerData::reset, &MateWillData::reset, &MateEquipData::reset, &TraitData::reset,
              &HeroMemoiristData::reset, &BagData::reset, &PlayerData::reset, &TableManager::reset})
            reset();
        // These containers are static and outlive the fixture, so rows left behind would be
        // visible to later tests in the same process. GemLvUpTable and TraitTable each keep a
        // second index that has to be emptied together with the first.
        EquTable::data.clear();
        EquAddTable::data.clear();
        EquMakeTable::data.clear();
        EquQualityUpTable::data.clear();
        EquSuccinctTable::data.clear();
        GemLvUpTable::data.clear();
        GemLvUpTable::dataLvKey.clear();
        LineupTable::data.clear();
        MateEquipTable::dataById.clear();
        MateEquipAddTable::data.clear();
        MateRecruitTable::data.clear();
        MateRecruitParTable::data.clear();
        MateRecruitNumTable::data.clear();
        MateBringupTable::data.clear();
        MateRelationTable::data.clear();
        MateTypeTable::data.clear();
        MateLayerTable::dataByLayerAndLvAndQuality.clear();
        TraitTable::data.clear();
        TraitTable::dataByTypeAndLv.clear();
        TraitTypeTable::data.clear();
        TraitGrooveTable::data.clear();
        ModelLinkTest::TearDown();
        // Ends the use of this test's folder as storage; the folder object itself lives until the
        // fixture is destroyed, after TearDown.
        rt::Folders::init();
    }

    rt::FileTempFolder dir;
};

TEST_F(DemoWorldDataTest, TheDemoTablesAndFirstDataAreTakenWithoutADrop) {
    for (auto init :
         {&EquTable::init, &EquAddTable::init, &EquMakeTable::init, &EquQualityUpTable::init,
          &LineupTable::init, &GemLvUpTable::init, &EquSuccinctTable::init, &MateEquipTable::init,
          &MateRecruitTable::init, &MateRecruitParTable::init, &MateRecruitNumTable::init,
          &MateBringupTable::init, &MateRelationTable::init, &MateTypeTable::init, &TraitTable::init,
          &TraitGrooveTable::init, &TraitTypeTable::init, &MateLayerTable::init, &MateEquipAddTable::init})
        init();
    // The models are started once no table is pending, because the data checked below refers to
    // table rows by id. A timeout stops the test here instead of failing every later line.
    ASSERT_TRUE(loop.runUntil([] { return ServerTableLoader::pendingCount() == 0; }));
    // The count expected is 18 although 19 init functions run above, so it can't be derived from
    // the length of that list.
    EXPECT_EQ(TableManager::completeNum(), 18);
    EXPECT_EQ(GemLvUpTable::data.size(), 50u);

    // The models have to be listening before the enter request goes out, since the role's first
    // data comes in answer to it.
    for (auto init : {&EquData::init, &LineupData::init, &RecruitData::init, &PartnerData::init,
                      &TraitData::init, &MateLayerData::init, &MateWillData::init, &MateEquipData::init})
        init();
    // The demo role enters the game.
    ServerManager::send(3, 6, PackUtil::dataToJsonByte(rt::Value::array({DEMO_UID, "demo", "demo123", 0})));
    // Waits for four models to report their first data. That is fewer than the models started
    // above, so reaching four does not prove that every reply has been handled.
    ASSERT_TRUE(loop.runUntil([] { return DataManager::currentInitDataNum() == 4; }));
    // The condition is never true, so the loop runs for its whole limit of 50. Frames that arrive
    // after the fourth report are handled before the log is read.
    loop.runUntil([] { return false; }, 50);
    EXPECT_EQ(logged, std::vector<std::string>{});

    EXPECT_EQ(EquData::dataAll.size(), 4u);
    // Slots are numbered from 0 and main types from 1, so index 2 is the slot of main type 3.
    EXPECT_NE(EquData::wearData[2], nullptr);
    EXPECT_FALSE(EquSuccinctTable::data.empty());
    EXPECT_EQ(PartnerData::data.size(), 3u);
    // HeroMemoiristData has no init call in this test, yet it is expected to hold as many entries
    // as there are recruit rows.
    EXPECT_EQ(HeroMemoiristData::data.size(), MateRecruitTable::data.size());
    // Asserted because the next line reads element 0.
    ASSERT_FALSE(LineupData::teamVector.empty());
    EXPECT_EQ(LineupData::teamVector[0]->uid(), DEMO_UID);
    EXPECT_EQ(LineupData::teamVector.size(), 3u);  // the player and the two ready partners that aid nobody
    EXPECT_EQ(LineupData::usingLineup()->tableId, 1);
    EXPECT_TRUE(LineupTable::getTableVo(LineupData::usingLineup()->tableId));
    EXPECT_EQ(RecruitData::count, 3);
    EXPECT_EQ(MateLayerData::mateLayerDataByMateId.size(), 3u);
    EXPECT_EQ(MateWillData::getSoulNum(2), 5);
    EXPECT_EQ(MateEquipData::data.size(), 3u);
    EXPECT_EQ(TraitData::traitBagDataPack.size(), 3u);
    // Each partner has its groove set; 林冲 wears the demo's worn trait.
    EXPECT_EQ(TraitData::mateEquipTrait.size(), 3u);
    EXPECT_EQ(TraitData::checkIsEmptyTrait(501), -1);
    EXPECT_TRUE(TraitData::traitEquipData.count(4));
    // Every piece, partner and formation names rows the tables hold.
    for (const auto& equ : EquData::dataAll) EXPECT_TRUE(EquTable::getTableVO(equ->tableId)) << equ->tableId;
    for (const auto& p : PartnerData::data)
        EXPECT_TRUE(MateRecruitTable::getTableVO(p->tableId)) << p->tableId;
    for (const auto& piece : MateEquipData::data) EXPECT_TRUE(MateEquipTable::getTableVO(piece->tableId));
    // The bag records are raw values here; positions 1 and 2 together form the key of the trait
    // row.
    for (const auto& record : TraitData::traitBagData)
        EXPECT_TRUE(TraitTable::getTableVO(record[1].toInt(), record[2].toInt()));
}

}  // namespace
