// The pharmacy's roads: the own pharmacy's popup leads into the refining
// window, where a learned recipe is refined from herbs and an unlearned one
// refuses; a recipe item's double tap in the bag opens the study popup,
// whose study teaches the drug the recipe still holds.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PharmacyData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/tableVO/MakeDrugTableVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrameTile.h"
#include "game/view/ui/active/pharmacy/AttrFrame.h"
#include "game/view/ui/active/pharmacy/PharmacyFrame.h"
#include "game/view/ui/active/pharmacy/PrescriptionList.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/pharmacy/StudyDrugFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

// RECIPE is an item table id, compared with ItemVO::tableId and StudyDrugFrame::recipeId().
// LEARNED and TO_LEARN are drug ids: 21 can be refined from the start, while 22 is refused in the
// first test and enters PharmacyData::makeDrug in the second.
constexpr int RECIPE = 801;
constexpr int LEARNED = 21;
constexpr int TO_LEARN = 22;

class HomePharmacyRoadTest : public tovan::test::LoginRoad {
protected:
    // Null while no window is open or the open one is of another class, so the waits below test it
    // before they use it.
    static std::shared_ptr<PharmacyFrame> pharmacy() {
        return std::dynamic_pointer_cast<PharmacyFrame>(ActiveLayer::childFrame);
    }
    // Takes a point on the stage. Press and release each get a frame of their own, and the frame
    // after the release keeps a following tap's press apart from it.
    void tapAt(rt::Point p) {
        road.stage().injectPointer(rt::PointerPhase::Down, p.x, p.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        road.stage().injectPointer(rt::PointerPhase::Up, p.x, p.y);
        road.runFor(tovan::test::Road::FRAME_MS);
    }
    // The icon of a drug on the page shown.
    std::string iconPath(int drugId) {
        const auto& list = pharmacy()->list();
        // One entry per page, each an array of drug ids. Tiles are numbered from 0 but icons from
        // 1, so a drug at pages[0][0] gives tile_0.icon_1 and one at pages[1][2] gives
        // tile_1.icon_3.
        const rt::Value pages = list->touchListData;
        for (size_t p = 0; p < pages.size(); ++p)
            for (size_t i = 0; i < pages[p].size(); ++i)
                if (pages[p][i].toInt() == drugId)
                    return "pharmacyMc.prescriptionListMc.tile_" + std::to_string(p) + ".icon_" +
                           std::to_string(i + 1);
        // Matches no path built above, so a comparison with a real icon path fails and prints it.
        return "(none)";
    }
};

TEST_F(HomePharmacyRoadTest, TheRefiningWindowRefinesALearnedRecipeAndRefusesAnUnlearnedOne) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    // The own pharmacy, by the route its tap in the home region takes.
    ScreenRoute::open(ScreenRoute::ofBuilding(4), true);
    ASSERT_TRUE(road.runUntil([&] { return road.find("bulidingUpMc.refineBtn") != nullptr; }, 3000))
        << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("bulidingUpMc.refineBtn"));
    ASSERT_TRUE(road.runUntil(
        [&] { return pharmacy() && pharmacy()->skin() && road.find("pharmacyMc.gainBtn"); }, 5000))
        << logged();
    road.runFor(500);
    // The kind before the tap, so that the check after it proves the button made the change.
    EXPECT_EQ(pharmacy()->kind(), PharmacyData::RECOVER_TYPE);

    ASSERT_TRUE(road.tap("pharmacyMc.gainBtn"));
    road.runFor(300);
    EXPECT_EQ(pharmacy()->kind(), PharmacyData::GAIN_TYPE);
    EXPECT_EQ(iconPath(LEARNED), "pharmacyMc.prescriptionListMc.tile_0.icon_1");
    ASSERT_TRUE(road.tap(iconPath(LEARNED)));
    road.runFor(300);
    ASSERT_TRUE(pharmacy()->attr()->row());
    EXPECT_EQ(pharmacy()->attr()->row()->itemId, LEARNED);
    EXPECT_TRUE(road.matches("pharmacy-window"));

    // Read before the refine, which lowers the stock.
    const int herbs = PlayerData::drug();
    ASSERT_TRUE(road.tap("pharmacyMc.attrMc.nextBtn"));
    road.runFor(300);
    // The amount is read back from the field, not assumed, and must be taken now: a successful
    // refine puts the field back to 1.
    const int num = pharmacy()->attr()->getNumTextNum();
    ASSERT_TRUE(road.tap("pharmacyMc.attrMc.refineBtn"));
    // Each drug costs 5 herbs. With an amount of 2, a stock of 12 covers the 10 needed and leaves
    // 2, while a stock of 9 takes the other branch.
    if (herbs >= 5 * num) {
        ASSERT_TRUE(road.runUntil([&] { return heard("1038/2"); }, 3000)) << logged();
        // Hearing the request only shows that it was sent; the stock is compared once the loading
        // sign has gone.
        ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000));
        EXPECT_EQ(PlayerData::drug(), herbs - 5 * num);
        EXPECT_TRUE(toasted(pharmacy::AttrFrame::OBTAINED_MSG)) << logged();
        EXPECT_EQ(pharmacy()->attr()->getNumTextNum(), 1);
    } else {
        // Too few herbs are refused on the client: the toast shows and no 1038/2 goes out.
        road.runFor(300);
        EXPECT_TRUE(toasted(pharmacy::AttrFrame::NO_HERBS_MSG)) << logged();
        EXPECT_FALSE(heard("1038/2"));
    }
    road.runFor(1000);

    // Not learned: the refine refuses and sends nothing more.
    ASSERT_TRUE(road.tap(iconPath(TO_LEARN)));
    road.runFor(300);
    ASSERT_TRUE(road.tap("pharmacyMc.attrMc.refineBtn"));
    road.runFor(300);
    // The toast tells the refusal here, since 1038/2 may already have been heard from the first
    // refine.
    EXPECT_TRUE(toasted(pharmacy::AttrFrame::NOT_LEARNED_MSG)) << logged();
    EXPECT_TRUE(road.matches("pharmacy-unlearned"));

    ASSERT_TRUE(road.tap("pharmacyMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

TEST_F(HomePharmacyRoadTest, ARecipesUseOpensTheStudyPopupWhichTeachesTheDrugStillToLearn) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    const auto& bar = UiLayer::instance->fixedLayer->mainBar;
    ASSERT_TRUE(road.tap("mainBar.btn"));
    // Both flags are needed: the fan must be open and its opening finished before a button in it
    // is tapped.
    ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
    road.runFor(500);
    ASSERT_TRUE(road.tap("itemBtn")) << logged();
    auto bag = [] { return std::dynamic_pointer_cast<BagFrame>(ActiveLayer::childFrame); };
    ASSERT_TRUE(road.runUntil([&] { return bag() && BagFrame::isBagOk && !SmallLoading::isShow(); }, 10000))
        << logged();
    road.runFor(500);
    // Stays -1 if no cell holds the recipe; otherwise the first such cell wins. Empty cells and
    // items of other classes cast to null and are skipped.
    int cell = -1;
    for (int i = 0; i < BagData::maxNum && cell < 0; ++i) {
        auto item = std::dynamic_pointer_cast<ItemVO>(BagData::data[i]);
        if (item && item->tableId == RECIPE) cell = i;
    }
    ASSERT_GE(cell, 0);
    // The recipe must lie on the first page, because the cell's index is used below as the icon's
    // number on page 0.
    ASSERT_LT(cell, BagData::PAGE_SIZE);
    std::shared_ptr<rt::DisplayObject> part;
    for (const auto& tile : bag()->itemFrame()->list()->tileList) {
        auto page = std::dynamic_pointer_cast<ItemFrameTile>(tile);
        auto skin = page ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(page->skin) : nullptr;
        // Bag icons count from 0, unlike the pharmacy's, so cell 3 is icon_3.
        if (skin && page->page() == 0) part = skin->getChildByName("icon_" + std::to_string(cell));
    }
    ASSERT_TRUE(part);
    // The point (45, 45) is in the icon's own coordinates, while injectPointer takes stage
    // coordinates.
    const rt::Point at = part->localToGlobal({45, 45});
    tapAt(at);
    // The second press comes two frames after the first, at the same point, which makes the pair a
    // double tap.
    tapAt(at);
    ASSERT_TRUE(road.runUntil([&] { return road.find("studyDrugMc.studyBtn") != nullptr; }, 5000))
        << logged();
    road.runFor(500);
    // Called for the pointer it returns; the popup is already up, as its study button was found
    // above.
    auto study =
        std::dynamic_pointer_cast<StudyDrugFrame>(PopupLayer::show(FrameClass::of<StudyDrugFrame>()));
    ASSERT_TRUE(study);
    EXPECT_EQ(study->recipeId(), RECIPE);
    // Nothing in the popup has been tapped yet, so this choice is the popup's own, and studying it
    // must teach TO_LEARN.
    EXPECT_EQ(study->chosen(), 1);
    EXPECT_TRUE(road.matches("study-recipe"));

    ASSERT_TRUE(road.tap("studyDrugMc.studyBtn"));
    ASSERT_TRUE(road.runUntil([&] { return !PopupLayer::isShowing(FrameClass::of<StudyDrugFrame>()); }, 3000))
        << logged();
    EXPECT_TRUE(toasted(StudyDrugFrame::UNLOCKED_MSG)) << logged();
    // Waited for, not checked at once, so the drug may be recorded after the popup has closed.
    ASSERT_TRUE(road.runUntil([] { return PharmacyData::makeDrug.count(TO_LEARN) > 0; }, 3000));
}

}  // namespace
