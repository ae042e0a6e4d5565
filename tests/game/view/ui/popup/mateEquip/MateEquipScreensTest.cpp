// What the partner-equipment popups list and ask: the pieces that fit a
// slot or feed a merge, the partners a piece may go on, the pages they are
// cut into, the question before a merge, and the icon's two marks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/player/BagData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/table/tableVO/MateEquipTableVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/popup/mateEquip/MateEquIcon.h"
#include "game/view/ui/popup/mateEquip/MergerFrame.h"
#include "game/view/ui/popup/mateEquip/SelectEquFrame.h"
#include "game/view/ui/popup/mateEquip/SelectMateFrame.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "support/world/ViewWorld.h"

namespace {

// The tables, the bag and the current selection are static and outlive a test, so TearDown empties
// them before the base class takes the world down; a piece left behind would turn up in the next
// test's lists.
class MateEquipScreensTest : public ViewWorldTest {
protected:
    void TearDown() override {
        MateEquipTable::dataById.clear();
        BagData::data.clear();
        MateEquipData::currentSelectMateEquVO.reset();
        MateEquipData::mainType = MateEquipData::minorType = 0;
        PartnerData::data.clear();
        ViewWorldTest::TearDown();
    }
    // Row id = main type * 10 + minor type.
    static void row(int mainType, int minorType) {
        auto vo = std::make_shared<MateEquipTableVO>();
        vo->id = mainType * 10 + minorType;
        vo->mainType = mainType;
        vo->minorType = minorType;
        MateEquipTable::dataById[vo->id] = vo;
    }
    // Puts a piece at the end of the bag and returns it; the tests expect the lists in this same
    // order. tableId has to name a row made with row(), such as 113 for row(11, 3), or the piece
    // has no type.
    static std::shared_ptr<MateEquVO> inBag(int serverId, int tableId, int quality = 2,
                                            std::string state = "normal") {
        auto vo = std::make_shared<MateEquVO>();
        vo->ServerId = serverId;
        vo->tableId = tableId;
        vo->quality = quality;
        vo->state = std::move(state);
        BagData::data.push_back(vo);
        return vo;
    }
    static std::vector<int> ids(const std::vector<std::shared_ptr<MateEquVO>>& list) {
        std::vector<int> out;
        for (const auto& vo : list) out.push_back(vo->ServerId);
        return out;
    }
};

// Main type 11 is matched without the minor type, so 113 is listed next to 110, while for main
// type 14 the minor type counts too and 2 keeps 142 but not 141. A null entry, a temporary piece
// and a piece whose id has no row are passed over.
TEST_F(MateEquipScreensTest, TheSlotListKeepsLoosePiecesOfItsKindAndWeaponsOfTheSkillOnly) {
    row(11, 0);
    row(11, 3);
    row(12, 0);
    row(14, 1);
    row(14, 2);
    BagData::data.push_back(nullptr);
    inBag(1, 110);
    inBag(2, 113);
    inBag(3, 110, 2, "temporary");
    inBag(4, 120);
    // The piece selected now is left out of its own replacements; once the selection is reset it
    // is listed again.
    auto replaced = inBag(5, 110);
    inBag(6, 141);
    inBag(7, 142);
    inBag(8, 999);

    MateEquipData::mainType = 11;
    MateEquipData::currentSelectMateEquVO = replaced;
    EXPECT_EQ(ids(SelectEquFrame::candidates()), (std::vector<int>{1, 2}));
    MateEquipData::currentSelectMateEquVO.reset();
    EXPECT_EQ(ids(SelectEquFrame::candidates()), (std::vector<int>{1, 2, 5}));
    MateEquipData::mainType = 14;
    MateEquipData::minorType = 2;
    EXPECT_EQ(ids(SelectEquFrame::candidates()), (std::vector<int>{7}));
}

// Here the minor type counts for main type 11 as well, so 113 is dropped for an eater with 110.
// Quality does not matter: the piece of quality 5 feeds the eater of quality 2.
TEST_F(MateEquipScreensTest, AMergeFeedsOnLoosePiecesOfTheSameMainAndMinorTypeButNeverItself) {
    row(11, 0);
    row(11, 3);
    auto eater = inBag(1, 110);
    inBag(2, 110);
    inBag(3, 113);
    inBag(4, 110, 4, "temporary");
    inBag(5, 110, 5);
    EXPECT_EQ(ids(MergerFrame::candidates(eater)), (std::vector<int>{2, 5}));
    EXPECT_TRUE(MergerFrame::candidates(nullptr).empty());
}

TEST_F(MateEquipScreensTest, RarePiecesChangeTheMergeQuestion) {
    auto piece = [](int serverId, int quality) {
        auto vo = std::make_shared<MateEquVO>();
        vo->ServerId = serverId;
        vo->quality = quality;
        return std::pair{serverId, vo};
    };
    struct Case {
        std::map<int, std::shared_ptr<MateEquVO>> chosen;
        int message;
    };
    // A lone piece of quality 4 gives 863. Two pieces give 864 when one or both have quality 4 or
    // more, as with 4 and 2 or 6 and 5, and 865 for 2 and 3.
    for (const Case& c : {Case{{piece(1, 4)}, 863}, Case{{piece(1, 4), piece(2, 2)}, 864},
                          Case{{piece(1, 2), piece(2, 3)}, 865}, Case{{piece(1, 6), piece(2, 5)}, 864}})
        EXPECT_EQ(MergerFrame::questionOf(c.chosen), c.message) << c.chosen.size();
}

// A partner's skill is found through its tableId in the recruit table. Row 141 has minor type 1,
// so it fits the partners 501 and 503, whose skill is 1, but not 502 with skill 2.
TEST_F(MateEquipScreensTest, AWeaponGoesOnlyToPartnersOfItsSkillAndAnyOtherPieceToTheWholeRoster) {
    for (int n : {1, 2, 3}) {
        auto recruit = std::make_shared<MateRecruitTableVO>();
        recruit->id = 200 + n;
        recruit->skill = n == 2 ? 2 : 1;
        MateRecruitTable::data[recruit->id] = recruit;
        auto vo = std::make_shared<PartnerVO>();
        vo->serverId = 500 + n;
        vo->tableId = recruit->id;
        PartnerData::data.push_back(vo);
    }
    row(14, 1);
    row(11, 0);
    auto weapon = std::make_shared<MateEquVO>();
    weapon->tableId = 141;
    MateEquipData::currentSelectMateEquVO = weapon;
    std::vector<int> got;
    for (const auto& vo : SelectMateFrame::candidates()) got.push_back(vo->serverId);
    EXPECT_EQ(got, (std::vector<int>{501, 503}));
    // The selection points to this same object, so a new tableId is enough to turn it from a
    // weapon into a piece of main type 11.
    weapon->tableId = 110;
    EXPECT_EQ(SelectMateFrame::candidates().size(), 3u);
    // This fixture's TearDown does not empty the recruit table, so the test does it itself.
    MateRecruitTable::data.clear();
}

// 23 entries by 10 give 10, 10 and 3. Exactly 15 by 15 give one page with no empty one after it,
// and no entries give no page.
TEST_F(MateEquipScreensTest, EntriesAreCutIntoFullPagesAndALastShortOne) {
    for (const auto& [count, perPage, sizes] :
         {std::tuple{23, 10, std::vector<size_t>{10, 10, 3}}, std::tuple{16, 15, std::vector<size_t>{15, 1}},
          std::tuple{0, 15, std::vector<size_t>{}}, std::tuple{15, 15, std::vector<size_t>{15}}}) {
        std::vector<rt::Value> entries(count, rt::Value(1));
        const rt::Value pages = MateEquPopup::pages(entries, perPage);
        std::vector<size_t> got;
        for (size_t i = 0; i < pages.size(); ++i) got.push_back(pages[i].size());
        EXPECT_EQ(got, sizes) << count;
    }
}

TEST_F(MateEquipScreensTest, TheIconsMarksGoOnOnceAndComeOffOnlyWhenOn) {
    auto loaded = rt::ClassRegistry::instance().loadText(
        R"(<skins><clip class="asset.ui.active.item.IconSelected"><frame stop="true"><shape name="a"><rect width="8" height="8" fill="#FFFF00"/></shape></frame><frame><shape name="b"><rect width="8" height="8" fill="#FFAA00"/></shape></frame></clip>
<sprite class="asset.ui.active.partner.VMc"><shape name="v"><rect width="8" height="8" fill="#00FF00"/></shape></sprite></skins>)",
        "/nowhere", "marks.skn");
    ASSERT_TRUE(loaded) << loaded.error();
    auto skin = std::make_shared<rt::Sprite>();
    MateEquIcon icon(skin);
    // The counts below start from here, so children the icon adds while it is built do not matter.
    const int bare = skin->numChildren();
    icon.isFlag(false);
    EXPECT_EQ(skin->numChildren(), bare);
    icon.isSelect(true);
    icon.isSelect(true);
    EXPECT_TRUE(icon.hasSelect());
    EXPECT_EQ(skin->numChildren(), bare + 1);
    icon.isSelect(false);
    EXPECT_FALSE(icon.hasSelect());
    EXPECT_EQ(skin->numChildren(), bare);
    icon.isFlag(true);
    icon.isFlag(true);
    EXPECT_TRUE(icon.hasFlag());
    EXPECT_EQ(skin->numChildren(), bare + 1);
    icon.isFlag(false);
    EXPECT_EQ(skin->numChildren(), bare);
}

}  // namespace
