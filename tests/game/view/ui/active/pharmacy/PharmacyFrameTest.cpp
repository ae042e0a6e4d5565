/*
 * Checks the order of the recipe list and the up and down stepping of the number on the drug
 * panel. Both work on static tables: recipe() enters a drug and its recipe row, makeDrug holds the
 * learned ids, and TearDown empties them all between tests. The stepping test drives one AttrFrame
 * through update, updateNum and step, in that order.
 */
#include "game/view/ui/active/pharmacy/PharmacyFrame.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/message/Message.h"
#include "game/data/player/PharmacyData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MakeDrugTable.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/table/tableVO/MakeDrugTableVO.h"
#include "game/view/ui/active/pharmacy/AttrFrame.h"
#include "game/view/ui/active/pharmacy/PrescriptionList.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "support/world/ViewWorld.h"

namespace {

// Gain drugs (kind 2) and their recipe rows.
class PharmacyFrameTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        // Indexing creates an empty group, so the kind exists before any recipe is added.
        ItemTable::drugData["drug2"];
    }
    void TearDown() override {
        ItemTable::drugData.clear();
        MakeDrugTable::data.clear();
        PharmacyData::makeDrug.clear();
        ViewWorldTest::TearDown();
    }
    // The returned row is the very object in the table, so a test can change its cost or mark
    // afterwards.
    static std::shared_ptr<MakeDrugTableVO> recipe(int id, int lv, int needDrug = 10) {
        auto item = std::make_shared<ItemTableVO>();
        item->id = id;
        ItemTable::drugData["drug2"][id] = item;
        auto row = std::make_shared<MakeDrugTableVO>();
        row->itemId = id;
        row->lv = lv;
        row->needDrug = needDrug;
        MakeDrugTable::data[id] = row;
        return row;
    }
};

TEST_F(PharmacyFrameTest, LearnedRecipesComeFirstThenEachGroupByGradeAndId) {
    recipe(5, 1);
    recipe(3, 2);
    recipe(9, 2);
    recipe(7, 1);
    recipe(4, 3);
    auto item = std::make_shared<ItemTableVO>();
    item->id = 8;  // a drug without a recipe row is left out
    ItemTable::drugData["drug2"][8] = item;
    PharmacyData::makeDrug = {4, 9};
    // Learned 9 (grade 2) and 4 (grade 3) lead; then 5 and 7 at grade 1 by id, then 3 at grade 2.
    EXPECT_EQ(PrescriptionList::ordered(2), (std::vector<int>{9, 4, 5, 7, 3}));
    // ordered() also sets isShow on the rows, so these checks must follow the call.
    EXPECT_TRUE(MakeDrugTable::data[9]->isShow);
    EXPECT_FALSE(MakeDrugTable::data[7]->isShow);
    EXPECT_TRUE(PrescriptionList::ordered(1).empty());
}

// The panel's number wraps between 1 and what the herbs cover.
TEST_F(PharmacyFrameTest, TheNumberWrapsBetweenOneAndWhatTheHerbsCover) {
    auto panel = std::make_shared<rt::Sprite>();
    auto num = std::make_shared<rt::TextField>();
    num->setName("numTxt");
    panel->addChild(num);
    auto spend = std::make_shared<rt::TextField>();
    spend->setName("spendTxt");
    panel->addChild(spend);
    auto frame = std::make_shared<rt::Sprite>();
    auto attr = std::make_shared<pharmacy::AttrFrame>(panel, frame);
    auto row = recipe(21, 1, 10);
    // ordered() does not run in this test, so the learned mark is set by hand.
    row->isShow = true;
    struct Case {
        int herbs, needDrug, from;
        bool up;
        int to;
    };
    // With 25 herbs at 10 a piece the limit is 2: up from 2 gives 1, down from 1 gives 2. Five
    // herbs cover none, and the number stays at 1.
    const Case cases[] = {
        {25, 10, 2, true, 1}, {25, 10, 1, false, 2}, {25, 10, 1, true, 2},
        {5, 10, 1, true, 1},  {5, 10, 1, false, 1},  {25, 0, 1, true, 1},
    };
    for (const Case& c : cases) {
        PlayerData::setDrug(c.herbs);
        row->needDrug = c.needDrug;
        attr->update(row);
        attr->updateNum(c.from);
        attr->step(c.up);
        EXPECT_EQ(attr->getNumTextNum(), c.to) << c.herbs << " " << c.needDrug << " " << c.from;
    }
    // The last case left needDrug at 0.
    EXPECT_EQ(attr->maxMakeNum(), 0);  // no cost per piece: no division
}

}  // namespace
