// What the trait screens' tiles draw: bag pages and swallow pages of any
// length over the same recycled tile, the free cell that still takes drops,
// the empty list's first tile, and the partner tile's aid mark and the one
// selection frame that follows a partner, not a tile.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/data/table/TraitTable.h"
#include "game/data/table/tableVO/TraitTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitBagFrameTile.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitIcon.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitPartnerFrameTile.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "support/world/ViewWorld.h"

namespace {

// The fixture registers the real skins and one trait row, then builds tiles straight from their
// skin classes. Tests feed a tile pages made by page() and read the result off the display tree,
// because a part no longer in use is taken off the tile's skin and its object stays reachable.
class TraitTilesTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        // Tiles are created by class name, so the skin files must be registered first. A failed
        // load is fatal here and the test body does not run.
        for (const char* file : {"login.skn", "partner.skn", "partnerTrait.skn"}) {
            auto loaded =
                rt::ClassRegistry::instance().load(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + file);
            ASSERT_TRUE(loaded) << file << ": " << loaded.error();
        }
        // page() gives each held cell a trait of type 1 at level 1, and this is the row for that
        // pair.
        auto row = std::make_shared<TraitTableVO>();
        row->type = 1;
        row->lv = 1;
        row->quality = 2;
        row->titleIcon = 1;
        TraitTable::dataByTypeAndLv[{1, 1}] = row;
    }
    void TearDown() override {
        // The table is static and would carry this row into the next test.
        TraitTable::dataByTypeAndLv.clear();
        ViewWorldTest::TearDown();
    }
    // A tile of a list skin named listName, itself named tileName.
    static std::shared_ptr<TraitBagFrameTile> tileOf(const std::string& listName,
                                                     const std::string& skinClass,
                                                     const std::string& tileName = "tile_0") {
        // The list's and the tile's names are set before setup runs. itemListMc with the BagPage
        // skin gives a bag tile of 16 cells, victimListMc with EatPage a swallow tile of 18.
        auto list = std::make_shared<rt::Sprite>();
        list->setName(listName);
        auto skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(skinClass);
        skin->setName(tileName);
        list->addChild(skin);
        auto tile = std::make_shared<TraitBagFrameTile>();
        tile->setup(skin, list);
        return tile;
    }
    // Each cell is a pair of state and trait: 1 is held, 0 free and -1 locked, and only a held
    // cell has a trait. Ids count held cells alone, so {1, 0, 1} puts id 1 in cell 0 and id 2 in
    // cell 2.
    static rt::Value page(const std::vector<int>& states) {
        rt::Value cells = rt::Value::array();
        int id = 1;
        for (int state : states)
            cells.push(rt::Value::array(
                {state, state == 1 ? rt::Value::array({id++, 1, 1, 0, 0}) : rt::Value::null()}));
        return cells;
    }
    // A part that was never made counts as not on the tile, just like one that was removed.
    static bool onTile(const TraitBagFrameTile& tile, const std::shared_ptr<rt::DisplayObject>& part) {
        return part && part->parent() == tile.skin.get();
    }
    // Works for swallow tiles only: each cell_ child up to EAT_TILE_ALL_NUM is used without a null
    // check.
    static int framesShown(const TraitBagFrameTile& tile) {
        auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(tile.skin);
        int n = 0;
        for (int i = 0; i < TraitBagFrameTile::EAT_TILE_ALL_NUM; ++i)
            n += skin->getChildByName("cell_" + std::to_string(i))->visible();
        return n;
    }
};

TEST_F(TraitTilesTest, ABagPageShowsHeldFreeAndLockedCellsAndAShorterPageClearsTheRest) {
    auto tile = tileOf("itemListMc", "asset.ui.partner.trait.BagPage");
    ASSERT_TRUE(tile->isBagMode());
    ASSERT_EQ(tile->cellCount(), 16);
    std::vector<int> full(16, 1);
    // Cells 0 to 13 stay held, 14 is free and 15 is locked, so one page covers the three states.
    full[14] = 0;
    full[15] = -1;
    tile->update(page(full));
    for (int i = 0; i < 14; ++i) EXPECT_TRUE(onTile(*tile, tile->getTraitIcon(i)->skin)) << i;
    EXPECT_EQ(tile->getTraitIcon(3)->skin->name(), "icon_3");
    EXPECT_EQ(tile->getTraitIcon(5)->skin->x(), 101);
    EXPECT_EQ(tile->getTraitIcon(5)->skin->y(), 101);
    // A held cell shows no level text.
    EXPECT_FALSE(tile->getTile(0)->numTxt && tile->getTile(0)->numTxt->parent());
    EXPECT_FALSE(onTile(*tile, tile->getTouchBtn(0)));
    // A free cell keeps a lock nobody sees that still takes taps and drops.
    const auto free = tile->getTouchBtn(14);
    ASSERT_TRUE(onTile(*tile, free));
    EXPECT_EQ(free->name(), "lock_14");
    EXPECT_EQ(free->alpha(), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::InteractiveObject>(free)->mouseEnabled());
    // A locked cell shows its lock in full, where the free cell's has alpha 0.
    EXPECT_EQ(tile->getTouchBtn(15)->alpha(), 1);
    EXPECT_FALSE(onTile(*tile, tile->getTraitIcon(14)->skin));

    // Three cells over a tile that drew sixteen: icons 3 to 13 and the locks of 14 and 15 must
    // come off, or the old page would show through.
    tile->update(page({1, 0, 1}));
    EXPECT_TRUE(onTile(*tile, tile->getTraitIcon(2)->skin));
    for (int i = 3; i < 16; ++i) {
        EXPECT_FALSE(onTile(*tile, tile->getTraitIcon(i)->skin)) << i;
        EXPECT_FALSE(onTile(*tile, tile->getTouchBtn(i))) << i;
    }
}

TEST_F(TraitTilesTest, ASwallowPageShowsAFrameForEachCandidateAndMarksTheChosen) {
    auto tile = tileOf("victimListMc", "asset.ui.partner.trait.EatPage");
    ASSERT_FALSE(tile->isBagMode());
    ASSERT_EQ(tile->cellCount(), 18);
    // The key is a trait id, not a cell. The tile keeps a pointer to this map, so the map must
    // live through each update, and a later change to it shows at the next update.
    std::map<int, int> chosen{{2, 2}};
    tile->chosen = &chosen;
    tile->update(page(std::vector<int>(5, 1)));
    EXPECT_EQ(framesShown(*tile), 5);
    EXPECT_EQ(tile->getTraitIcon(4)->skin->name(), "eatIcon_4");
    // Ids start at 1 and all cells are held, so id 2 sits in cell 1.
    EXPECT_TRUE(tile->getTraitIcon(1)->hasFlag());
    EXPECT_FALSE(tile->getTraitIcon(0)->hasFlag());
    tile->update(page(std::vector<int>(10, 1)));
    EXPECT_EQ(framesShown(*tile), 10);
    // The recycled tile marks what its new page holds: id 2 is cell 1 again.
    chosen = {{7, 7}};
    // Same page, other choice: cell 1 must lose its mark and cell 6, which holds id 7, must gain
    // one.
    tile->update(page(std::vector<int>(10, 1)));
    EXPECT_FALSE(tile->getTraitIcon(1)->hasFlag());
    EXPECT_TRUE(tile->getTraitIcon(6)->hasFlag());
}

TEST_F(TraitTilesTest, AnEmptyListKeepsItsFirstTileEmptyAndHidesTheOthers) {
    auto first = tileOf("victimListMc", "asset.ui.partner.trait.EatPage");
    first->update(page({1, 1, 1}));
    // tile_0 stays visible when cleared, but with no frames and no icons; tile_1 below is hidden
    // whole.
    first->clear();
    EXPECT_TRUE(first->skin->visible());
    EXPECT_EQ(framesShown(*first), 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(onTile(*first, first->getTraitIcon(i)->skin));
    auto second = tileOf("victimListMc", "asset.ui.partner.trait.EatPage", "tile_1");
    second->update(page({1}));
    second->clear();
    EXPECT_FALSE(second->skin->visible());
}

TEST_F(TraitTilesTest, ThePartnerTileShowsTheAidMarkAndTheFrameFollowsThePartner) {
    auto list = std::make_shared<rt::Sprite>();
    auto skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(
        "asset.ui.partner.trait.PartnerTile");
    ASSERT_TRUE(skin);
    list->addChild(skin);
    TraitPartnerFrameTile tile;
    tile.setup(skin, list);
    auto aider = std::make_shared<PartnerVO>();
    aider->serverId = 7;
    aider->aidServerId = 9;
    auto plain = std::make_shared<PartnerVO>();
    plain->serverId = 8;
    // One frame serves the whole list, so a tile has to give it up when its partner changes.
    auto frame = std::make_shared<rt::Sprite>();

    tile.update(rt::Value(std::static_pointer_cast<rt::Object>(aider)));
    EXPECT_TRUE(skin->getChildByName("aidServerMc")->visible());
    // The result is true for 8, which this tile does not show, and false for 7, the partner it
    // holds; the second call is the one that puts the frame here.
    EXPECT_TRUE(tile.setSelect(frame, 8));
    EXPECT_FALSE(tile.setSelect(frame, 7));
    EXPECT_EQ(frame->parent(), skin.get());

    // Reused for a partner who aids nobody: no mark, and the frame leaves.
    tile.update(rt::Value(std::static_pointer_cast<rt::Object>(plain)));
    EXPECT_FALSE(skin->getChildByName("aidServerMc")->visible());
    // The last id asked for was 7, and the tile now holds partner 8, so the frame comes off
    // although the tile is the same.
    EXPECT_EQ(frame->parent(), nullptr);
    // Back on the marked partner, the frame comes back with it.
    tile.update(rt::Value(std::static_pointer_cast<rt::Object>(aider)));
    EXPECT_EQ(frame->parent(), skin.get());
    // A null frame clears the selection even when the id matches the tile's partner.
    EXPECT_FALSE(tile.setSelect(nullptr, 7));
    EXPECT_EQ(frame->parent(), nullptr);
}

}  // namespace
