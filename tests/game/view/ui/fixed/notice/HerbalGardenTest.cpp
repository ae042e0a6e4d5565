// The herb garden's notices: the crop is told a whole second after it
// ripens, by the timer a check leaves behind, and the money tree while it
// has all its help and picks left.
#include "game/view/ui/fixed/notice/HerbalGarden.h"

#include "NoticeFixture.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/data/table/VipTable.h"

namespace {

class HerbalGardenTest : public noticetest::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        auto row = std::make_shared<HerbalGardenTableVO>();
        row->b_time = 600;
        row->tree_time = 3;
        HerbalGardenTable::data[0] = row;
        HerbalGardenTable::data[MyRegData::getBuildingLv(HerbalGarden::GARDEN_BUILDING)] = row;
        // Grow times are the table's, as VIP level 0 shortens nothing.
        auto vip = std::make_shared<VipTableVO>();
        vip->plantCd = 1;
        VipTable::data[0] = vip;
    }
    void TearDown() override {
        HerbalGardenTable::data.clear();
        VipTable::data.erase(0);
        HerbalGardenData::farm = 0;
        HerbalGardenData::farmStartTime = 0;
        HerbalGardenData::treeNum = HerbalGardenData::treeHelp = HerbalGardenData::maxTreeHelpNum = 0;
        NoticeFixture::TearDown();
    }
    static void update() { EventManager::dispatchEvent(HerbalGardenData::UPDATE, true); }
};

TEST_F(HerbalGardenTest, ARipeCropIsToldAWholeSecondAfterItRipens) {
    // Crop kind 2 grows 600 seconds and was sown 600 seconds ago: 0 left.
    HerbalGardenData::farm = 2;
    HerbalGardenData::farmStartTime = static_cast<int>(noticetest::NOW) - 600;
    HerbalGardenData::maxTreeHelpNum = 5;
    start();
    EXPECT_FALSE(listed(HerbalGarden::medicineBtn));
    EXPECT_TRUE(HerbalGarden::isAddMedicineTime);
    seconds(1);
    settle();
    EXPECT_TRUE(listed(HerbalGarden::medicineBtn));

    // Picked: nothing planted lowers it and leaves no timer.
    HerbalGardenData::farm = 0;
    update();
    EXPECT_FALSE(listed(HerbalGarden::medicineBtn));
    EXPECT_FALSE(HerbalGarden::isAddMedicineTime);
}

TEST_F(HerbalGardenTest, TheMoneyTreeWaitsForItsHelpAndItsPicks) {
    HerbalGardenData::maxTreeHelpNum = 5;
    HerbalGardenData::treeHelp = 4;
    start();
    EXPECT_FALSE(listed(HerbalGarden::pickTreeBtn));
    HerbalGardenData::treeHelp = 5;
    update();
    settle();
    EXPECT_TRUE(listed(HerbalGarden::pickTreeBtn));
    HerbalGardenData::treeNum = 3;
    update();
    EXPECT_FALSE(listed(HerbalGarden::pickTreeBtn));
}

}  // namespace
