/*
 * Checks how PharmacyData answers which recipes are learned and how it sends refine requests. The
 * fixture loads a small drug table, push plays the server by handing payloads to PharmacyPack, and
 * sent shows the frames that went out. The learned state depends on both sides: the table says
 * which drugs belong to a recipe, the pushed list says which drugs are known.
 */
#include "game/data/player/PharmacyData.h"

#include <string>
#include <vector>

#include "game/data/table/MakeDrugTable.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"
#include "game/server/pack/PharmacyPack.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;

// The payload need not be JSON: the last test passes a single raw byte through here.
void push(int type, std::string_view json) {
    rt::ByteArray bytes(json);
    PharmacyPack::recvData(type, bytes);
}

ItemTableVO recipe(int id) {
    ItemTableVO row;
    row.id = id;
    return row;
}

class PharmacyDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        PharmacyData::makeDrug.clear();
        PharmacyData::init();
        // Recipe 801 teaches drugs 21 and 22, recipe 802 drug 23; a row of no
        // form is left out.
        MakeDrugTable::onTable(
            rt::Json::parse("[[21,5,1,801],[22,8,2,801],[23,3,1,802],[24,\"x\",1,803]]").value());
    }
    // The drug table and makeDrug are static and outlive the test object, so they are emptied
    // here.
    void TearDown() override {
        PharmacyData::makeDrug.clear();
        MakeDrugTable::data.clear();
        MakeDrugTable::drugData.clear();
        PackLinkTest::TearDown();
    }
};

TEST_F(PharmacyDataTest, TheTableListsEachRecipesDrugsInOrderAndReports) {
    EXPECT_EQ(TableManager::completeNum(), 1);
    // The size is asserted first because the next line reads index 1.
    ASSERT_EQ(MakeDrugTable::drugData[801].size(), 2u);
    EXPECT_EQ(MakeDrugTable::drugData[801][1]->itemId, 22);
    EXPECT_EQ(MakeDrugTable::data[22]->needDrug, 8);
    EXPECT_FALSE(MakeDrugTable::data.count(24));
}

TEST_F(PharmacyDataTest, EachListReplacesTheLearnedSetAndTheFirstReports) {
    Heard update(std::string(PharmacyData::UPDATE));
    struct Step {
        const char* list;
        bool learn801, learn802, learn900;
        int reports;
    };
    // With [22,23] recipe 801 is not learned, since drug 21 is missing, but 802 is, since 23 is
    // its only drug. Recipe 900 has no drugs in the table and counts as learned throughout.
    const Step steps[] = {
        {"[]", false, false, true, 1},
        {"[21,22]", true, false, true, 1},
        {"[22,23]", false, true, true, 1},
        {"[21,\"22\"]", false, true, true, 1},  // not a list of ids: dropped
    };
    for (const Step& s : steps) {
        push(3, s.list);
        EXPECT_EQ(PharmacyData::isLearn(recipe(801)), s.learn801) << s.list;
        EXPECT_EQ(PharmacyData::isLearn(recipe(802)), s.learn802) << s.list;
        EXPECT_EQ(PharmacyData::isLearn(recipe(900)), s.learn900) << s.list;
        EXPECT_EQ(DataManager::currentInitDataNum(), s.reports) << s.list;
    }
    // Four pushes give three updates, because the dropped list raises none.
    EXPECT_EQ(update.values.size(), 3u);
}

TEST_F(PharmacyDataTest, RefineSendsAndOnlyACallerWithACallbackWaits) {
    int done = 0;
    PharmacyData::refine(21, 3);
    PharmacyData::refine(22, 1, [&] { ++done; });
    const auto& frames = sent(2);
    EXPECT_EQ(frames[0].id, PackConfig::PHARMACY);
    EXPECT_EQ(frames[0].type, 2);
    EXPECT_EQ(frames[0].text(), "[21,3]");
    EXPECT_EQ(frames[1].text(), "[22,1]");
    // Two replies arrive, yet the callback runs once in total.
    push(2, "1");
    push(2, "1");
    EXPECT_EQ(done, 1);
    // The recipe table travels in the versioned form.
    Heard table(PharmacyPack::eventOf(100));
    push(100, std::string(1, '\x01'));
    EXPECT_EQ(table.values.size(), 1u);
}

}  // namespace
