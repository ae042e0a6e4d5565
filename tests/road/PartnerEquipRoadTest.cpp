// Partner equipment in the world, as the demo account meets it: 林冲 wears
// a hat; the bag holds a belt and, for these roads, two spare hats (a purple
// and a green). The
// worn hat's tip swaps it, feeds the spare hats into it and takes it off; a
// free slot of 鲁达 takes a hat from the bag; the bag's belt goes on a partner
// chosen in the partner list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TouchBtn.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/TraitData.h"
#include "game/data/vo/MateEquVO.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrameTile.h"
#include "game/view/ui/active/partnerFrame/PartnerList.h"
#include "game/view/ui/active/partnerFrame/PartnerMainFrame.h"
#include "game/view/ui/active/partnerFrame/PartnerTile.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/PartnerFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnList.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/mateEquip/MateEquIcon.h"
#include "game/view/ui/popup/mateEquip/MateEquPageTile.h"
#include "game/view/ui/popup/mateEquip/MergerFrame.h"
#include "game/view/ui/popup/mateEquip/SelectEquFrame.h"
#include "game/view/ui/popup/mateEquip/SelectMateFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/BaseTips.h"
#include "game/view/ui/tips/EquipTips.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "road/LoginRoad.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

// Ids the demo server gives the partners and their equipment. Each test starts from the login list
// that SetUp writes, plays one exchange through the partner window or the bag, and then checks the
// request that went out as well as the models it changed. The piece ids must match the first
// number of the rows in that list.
constexpr int LIN_CHONG = 501;
constexpr int LU_DA = 502;
constexpr int WORN_HAT = 1;
constexpr int BELT = 2;
constexpr int PURPLE_HAT = 4;
constexpr int GREEN_HAT = 5;

class PartnerEquipRoadTest : public tovan::test::LoginRoad {
protected:
    // The demo role's login list with two spare hats in the bag, a purple
    // and a green one, for these roads only: the demo world's own bag is
    // what the bag and smithy roads count on.
    void SetUp() override {
        // The base set-up runs first and the rules are rewritten after it, still before a test
        // body enters the world and receives the login replies.
        LoginRoad::SetUp();
        // Adjacent literals join into one JSON array, so the commas between rows belong inside
        // them. A row starts with the piece's id and the partner wearing it, 0 for a piece in the
        // bag: row 1 is on 501, row 2 is free. Rows 1, 4 and 5 share the third number 1 and are
        // the hats.
        const std::string list = R"([[1,501,1,2,80,10,10,8,8,2,2,2,2,2,0,1,"normal",10,30,1767225600],)"
                                 R"([2,0,3,2,80,10,10,8,8,2,2,2,2,2,0,0,"normal",10,30,1767225600],)"
                                 R"([3,0,4,2,80,10,10,8,8,2,2,2,2,2,0,0,"temporary",10,30,1767225600],)"
                                 R"([4,0,1,4,120,16,16,12,12,3,3,3,3,3,0,0,"normal",0,30,1767225600],)"
                                 R"([5,0,1,2,80,10,10,8,8,2,2,2,2,2,0,0,"normal",0,10,1767225600]])";
        int replaced = 0;
        // Both loops take references, because a copied rule or frame would leave the scenario
        // unchanged.
        for (auto& rule : road.scenario().rules)
            for (auto& frame : rule.reply)
                if (frame.id == 1202 && frame.type == 1) {
                    frame.payload.assign(list.begin(), list.end());
                    ++replaced;
                }
        // Without this check a scenario that no longer sends the frame would leave the old bag in
        // place, and the tests would fail later for no visible reason. A fatal failure here also
        // keeps the test body from running.
        ASSERT_GT(replaced, 0) << "the demo world pushes no partner equipment at login";
    }
    // Enters the world, unfolds the main bar and taps one of its buttons. It waits for no window,
    // so the caller has to wait for whatever the button opens.
    void openFromMainBar(std::string_view button) {
        // An ASSERT inside a helper returns only from that helper, so nested calls are wrapped to
        // stop the caller too.
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        ASSERT_TRUE(road.tap("mainBar.btn"));
        // isOpen alone is not enough: the tap waits until the bar has also finished opening.
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap(button)) << logged();
    }
    void openWindow() {
        ASSERT_NO_FATAL_FAILURE(openFromMainBar("partnerBtn"));
        // The order matters: window() is null until the frame is the active child, and its skin is
        // asked for only after that. The busy indicator must be gone as well.
        ASSERT_TRUE(
            road.runUntil([&] { return window() && window()->skin() && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
    }
    // Looked up afresh at each call, and null while another frame or none is the active child.
    static std::shared_ptr<PartnerMainFrame> window() {
        return std::dynamic_pointer_cast<PartnerMainFrame>(ActiveLayer::childFrame);
    }
    // Selects a partner by tapping his tile in the list, which is found through his data object.
    // The partner window must already be open, as window() is used here without a null check.
    void choose(int serverId) {
        auto vo = PartnerData::getPartner(serverId);
        ASSERT_TRUE(vo);
        auto tile = window()->partnerList()->tileOf(vo);
        ASSERT_TRUE(tile);
        ASSERT_TRUE(road.tap("roleList." + tile->skin->name()));
        road.runFor(500);
        // Later taps on slots and buttons act on the partner shown, so a selection that did not
        // take has to stop the test here.
        ASSERT_EQ(window()->partnerFrame()->currVO(), vo);
    }
    // The hat slot of the partner on the panel.
    void tapHatSlot() {
        // The 11 in the tile's name is the same slot number that checkMateIsWear is asked about
        // for hats; the belt's is 12.
        ASSERT_TRUE(road.tap("equTile_11"));
        road.runFor(500);
    }
    // Gives the popup only while it is on display, so a null result covers both one that does not
    // exist and one that has closed. The pointer does not own the popup.
    template <typename T>
    static T* popup() {
        T* shown = MateEquPopup::current<T>();
        return shown && shown->isShowing() ? shown : nullptr;
    }
    template <typename T>
    bool waitFor() {
        return road.runUntil(
            [] { return PopupLayer::isShowing(FrameClass::of<T>()) && !SmallLoading::isShow(); }, 5000);
    }
    // Null when no tip is current or the current one is of another kind. A current tip may still
    // be off the stage, so tests check stage() where that matters.
    static std::shared_ptr<EquipTips> equipTips() {
        return std::dynamic_pointer_cast<EquipTips>(TipsManager::currentTips());
    }
    // Taps a display object directly, for parts reached through code and not by a name path. Gives
    // false for a null part or one off the stage, which lets the caller's ASSERT_TRUE report it.
    bool tapPart(const std::shared_ptr<rt::DisplayObject>& part) {
        if (!part || !part->stage()) return false;
        // Bounds are taken in stage coordinates because the pointer is injected there. The tap
        // lands in the centre: a box at x 100 with width 40 is hit at 120.
        const auto box = part->getBounds(&road.stage());
        road.stage().injectPointer(rt::PointerPhase::Down, box.x + box.width / 2, box.y + box.height / 2);
        // One frame passes between press and release, so the two are not handled within the same
        // frame.
        road.runFor(tovan::test::Road::FRAME_MS);
        road.stage().injectPointer(rt::PointerPhase::Up, box.x + box.width / 2, box.y + box.height / 2);
        road.runFor(500);
        return true;
    }
    // A cell of the page a popup's list shows.
    static std::shared_ptr<rt::DisplayObjectContainer> cellOf(const MateEquPopup& frame, int index) {
        // The index counts within the page shown now, not through the whole list.
        auto tile = std::dynamic_pointer_cast<MateEquPageTile>(frame.list()->getTile());
        return tile ? tile->cell(index) : nullptr;
    }
    // The toasts fade before a snapshot.
    void letToastsFade() { road.runFor(3000); }
    static int visibleCells(const MateEquPopup& frame) {
        auto tile = std::dynamic_pointer_cast<MateEquPageTile>(frame.list()->getTile());
        int n = 0;
        // Each visible cell adds 1, as a bool converts to 0 or 1. The tile test in the loop
        // condition makes the count 0 when there is no page.
        for (int i = 0; tile && i < tile->cellCount(); ++i) n += tile->cell(i)->visible();
        return n;
    }
    // Checks that the expected question is up and answers it. The text check is not fatal, so the
    // question is still answered when the wording differs.
    void answer(int messageId, bool ok) {
        ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 1000));
        EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(messageId));
        ASSERT_TRUE(road.tap(ok ? "trueBtn" : "falseBtn"));
        road.runFor(300);
    }
    bool settle() {
        // The result is taken before the extra half second, so it tells whether the busy indicator
        // went away within the 5 seconds.
        const bool done = road.runUntil([] { return !SmallLoading::isShow(); }, 5000);
        road.runFor(500);
        return done;
    }
    // An empty string when no toast is up, so a comparison fails cleanly where back() on an empty
    // list would be undefined.
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // The payloads of the equipment requests of one type: heard(6) reads "1202/6". This name hides
    // the base class's heard, so other requests are checked here through heardCount.
    std::vector<std::string> heard(uint16_t type) { return heardTexts("1202/" + std::to_string(type)); }
    static std::shared_ptr<MateEquVO> piece(int serverId) {
        // find leaves the map alone, while operator[] would insert an empty entry for an id that
        // is gone. Null therefore means that the models no longer know the piece.
        auto found = MateEquipData::dataByServerId.find(serverId);
        return found == MateEquipData::dataByServerId.end() ? nullptr : found->second;
    }
};

TEST_F(PartnerEquipRoadTest, TheWornHatsTipSwapsItForASpareHatAfterTheQuestion) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    ASSERT_NO_FATAL_FAILURE(tapHatSlot());
    auto tips = equipTips();
    ASSERT_TRUE(tips && tips->stage()) << logged();
    EXPECT_EQ(tips->piece(), piece(WORN_HAT));
    EXPECT_EQ(tips->mode(), EquipTips::WORN);
    EXPECT_TRUE(road.matches("partner-equip-tips"));

    ASSERT_TRUE(tapPart(BaseTips::swapEquBtn));
    ASSERT_TRUE(waitFor<SelectEquFrame>()) << logged();
    auto select = popup<SelectEquFrame>();
    ASSERT_TRUE(select);
    // The two spare hats only: the belt and the temporary piece are of other kinds, and the worn
    // hat is not in the bag.
    EXPECT_EQ(visibleCells(*select), 2);
    EXPECT_EQ(MateEquipData::currentSelectMateEquVO, piece(WORN_HAT));

    // Confirming with nothing chosen brings only a toast. That no request went out is covered
    // below, where the list of requests must hold exactly one.
    ASSERT_TRUE(road.tap("confirmBtn"));
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(SelectEquFrame::MSG_CHOOSE));
    // Cell 0 is the purple hat and cell 1 the green one.
    ASSERT_TRUE(tapPart(cellOf(*select, 1)));
    EXPECT_EQ(select->selected(), piece(GREEN_HAT));
    EXPECT_TRUE(equipTips() && equipTips()->mode() == EquipTips::PLAIN);
    letToastsFade();
    EXPECT_TRUE(road.matches("partner-equip-select"));

    ASSERT_TRUE(road.tap("confirmBtn"));
    ASSERT_NO_FATAL_FAILURE(answer(SelectEquFrame::MSG_REPLACE, true));
    ASSERT_TRUE(settle());
    // The payload is the partner and then the piece: 501 puts on piece 5. No separate request
    // takes the old hat off, yet it must be back in the bag below.
    EXPECT_EQ(heard(6), std::vector<std::string>{"[501,5]"});
    EXPECT_FALSE(popup<SelectEquFrame>());
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(258));
    EXPECT_EQ(MateEquipData::checkMateIsWear(LIN_CHONG, 11), piece(GREEN_HAT));
    EXPECT_TRUE(BagData::holds(piece(WORN_HAT)));
}

TEST_F(PartnerEquipRoadTest, AFreeSlotTakesAHatFromTheBagAndThePopupClosesAsTheRequestGoes) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_NO_FATAL_FAILURE(choose(LU_DA));
    ASSERT_NO_FATAL_FAILURE(tapHatSlot());
    // A free slot has no piece to show a tip for, so the tap leads straight to the choice of a
    // hat.
    ASSERT_TRUE(waitFor<SelectEquFrame>()) << logged();
    auto select = popup<SelectEquFrame>();
    ASSERT_TRUE(select);
    // Nothing is worn in this slot, so there is no piece to be replaced and no question follows
    // the confirm button.
    EXPECT_FALSE(MateEquipData::currentSelectMateEquVO);
    EXPECT_EQ(visibleCells(*select), 2);
    ASSERT_TRUE(tapPart(cellOf(*select, 0)));
    EXPECT_EQ(select->selected(), piece(PURPLE_HAT));
    ASSERT_TRUE(road.tap("confirmBtn"));
    // Checked before settle, because here the popup must close with the tap and not wait for the
    // reply.
    EXPECT_FALSE(popup<SelectEquFrame>());
    ASSERT_TRUE(settle());
    EXPECT_EQ(heard(6), std::vector<std::string>{"[502,4]"});
    EXPECT_EQ(MateEquipData::checkMateIsWear(LU_DA, 11), piece(PURPLE_HAT));
    EXPECT_FALSE(BagData::holds(piece(PURPLE_HAT)));
    EXPECT_TRUE(road.matches("partner-equip-worn"));
}

TEST_F(PartnerEquipRoadTest, TheWornHatEatsTheRarePurpleAfterTheQuestionAndTheServerRefusesTheNext) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    ASSERT_NO_FATAL_FAILURE(tapHatSlot());
    ASSERT_TRUE(tapPart(BaseTips::mergeBtn));
    ASSERT_TRUE(waitFor<MergerFrame>()) << logged();
    auto merger = popup<MergerFrame>();
    ASSERT_TRUE(merger);
    EXPECT_EQ(merger->eater(), piece(WORN_HAT));
    EXPECT_EQ(visibleCells(*merger), 2);

    ASSERT_TRUE(road.tap("mergeBtn"));
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(MergerFrame::MSG_CHOOSE));
    // Merging with nothing chosen must stay on the client, so no request of type 9 may have gone
    // out.
    EXPECT_TRUE(heard(9).empty());

    ASSERT_TRUE(tapPart(cellOf(*merger, 0)));
    EXPECT_EQ(merger->total(), 50);
    EXPECT_EQ(merger->skin()->getChild<rt::TextField>("expTxt")->text(), "50");
    EXPECT_TRUE(equipTips() && equipTips()->mode() == EquipTips::VICTIM);
    letToastsFade();
    EXPECT_TRUE(road.matches("partner-equip-merger"));

    ASSERT_TRUE(road.tap("mergeBtn"));
    ASSERT_NO_FATAL_FAILURE(answer(MergerFrame::MSG_ONE_RARE, true));
    ASSERT_TRUE(settle());
    // The eater comes first and then the list of pieces it eats.
    EXPECT_EQ(heard(9), std::vector<std::string>{"[1,[4]]"});
    EXPECT_FALSE(piece(PURPLE_HAT));
    // The 50 of the purple hat came on top of the 10 the worn hat had before.
    EXPECT_EQ(piece(WORN_HAT)->exp, 60);
    // The popup stays open after a merge, so its sum and choice must be cleared, or the eaten hat
    // would count towards the next one.
    EXPECT_EQ(merger->total(), 0);
    EXPECT_TRUE(merger->chosen().empty());
    // Only the green hat is left, and it has moved up to cell 0.
    EXPECT_EQ(visibleCells(*merger), 1);

    // The green hat alone: the plain question, then the server's refusal
    // keeps the choice.
    ASSERT_TRUE(tapPart(cellOf(*merger, 0)));
    ASSERT_TRUE(road.tap("mergeBtn"));
    ASSERT_NO_FATAL_FAILURE(answer(MergerFrame::MSG_NONE_RARE, true));
    ASSERT_TRUE(settle());
    // The first merge is still in the list of requests, so only the last entry is compared.
    EXPECT_EQ(heard(9).back(), "[1,[5]]");
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1215));
    // A total of 30 shows that the green hat is still chosen after the refusal.
    EXPECT_EQ(merger->total(), 30);
    EXPECT_TRUE(piece(GREEN_HAT));

    ASSERT_TRUE(road.tap("closeBtn"));
    EXPECT_FALSE(popup<MergerFrame>());
}

// Without the hat 林冲 still wears a trait in his first groove, so he may not
// resign either.
TEST_F(PartnerEquipRoadTest, TakingTheHatOffSendsItBackToTheBagAndTheWornTraitStillKeepsHimFromResigning) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    ASSERT_NO_FATAL_FAILURE(tapHatSlot());
    ASSERT_TRUE(tapPart(BaseTips::unloadBtn));
    ASSERT_TRUE(settle());
    // Taking a piece off sends its bare id, not an array.
    EXPECT_EQ(heard(4), std::vector<std::string>{"1"});
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1214));
    // The tip may linger as the current one, so it counts as closed when it is either gone or off
    // the stage.
    EXPECT_FALSE(TipsManager::currentTips() && TipsManager::currentTips()->stage());
    EXPECT_TRUE(BagData::holds(piece(WORN_HAT)));
    EXPECT_FALSE(MateEquipData::checkMateIsWear(LIN_CHONG, 11));

    road.runFor(500);
    ASSERT_TRUE(road.tap("resignBtn"));
    ASSERT_NO_FATAL_FAILURE(answer(1224, true));
    // The question is answered with yes and the refusal comes only afterwards, as a toast.
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(895));
    EXPECT_EQ(TraitData::checkIsEmptyTrait(LIN_CHONG), -1);
    // The refusal is the client's own: no resign request may reach the server.
    EXPECT_EQ(heardCount("1100/17"), 0u);

    // Nor may he be used up in 鲁达's pass-on.
    road.runFor(500);
    ASSERT_NO_FATAL_FAILURE(choose(LU_DA));
    ASSERT_TRUE(road.tap("passOnBtn"));
    road.runFor(300);
    auto passOn = window()->partnerFrame()->passOnFrame();
    ASSERT_TRUE(passOn->isShowing());
    // Ties the tile tapped next to 林冲: tile_1 stands for the item at index 1.
    ASSERT_EQ(passOn->list()->items().at(1), PartnerData::getPartner(LIN_CHONG));
    ASSERT_TRUE(road.tap("listMc.tile_1"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(875));
    // He is turned down at the tap itself, with neither a question nor a place in the pool.
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_TRUE(passOn->byEatPool().empty());
}

TEST_F(PartnerEquipRoadTest, TheBagsBeltGoesOnTheChosenPartnerAndAWornHatIsNamedFirst) {
    ASSERT_NO_FATAL_FAILURE(openFromMainBar("itemBtn"));
    // A lambda, so that each use reads the active child again and does not keep a frame from
    // before the bag opened.
    auto bag = [] { return std::dynamic_pointer_cast<BagFrame>(ActiveLayer::childFrame); };
    ASSERT_TRUE(road.runUntil([&] { return bag() && BagFrame::isBagOk && !SmallLoading::isShow(); }, 10000));
    road.runFor(500);
    // Taps the bag cell of a piece by its index in the bag data. Only the first page is searched,
    // so the index must be below PAGE_SIZE.
    auto tapCell = [&](int serverId) {
        const int index = BagData::indexOf(piece(serverId));
        ASSERT_GE(index, 0);
        ASSERT_LT(index, BagData::PAGE_SIZE);
        for (const auto& tile : bag()->itemFrame()->list()->tileList) {
            auto page = std::dynamic_pointer_cast<ItemFrameTile>(tile);
            auto skin = page ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(page->skin) : nullptr;
            // The list may hold tiles of other pages, or tiles without a usable skin; these are
            // passed over.
            if (!skin || page->page() != 0) continue;
            ASSERT_TRUE(tapPart(skin->getChildByName("icon_" + std::to_string(index))));
            return;
        }
        // Reached only when no tile of page 0 was found, since a successful tap returns from
        // inside the loop.
        FAIL() << "no first page";
    };

    // The purple hat onto 林冲, who wears one: the question names his hat; no.
    ASSERT_NO_FATAL_FAILURE(tapCell(PURPLE_HAT));
    ASSERT_TRUE(tapPart(BaseTips::wearBtn));
    ASSERT_TRUE(waitFor<SelectMateFrame>()) << logged();
    auto select = popup<SelectMateFrame>();
    ASSERT_TRUE(select);
    EXPECT_EQ(visibleCells(*select), 3);
    ASSERT_TRUE(road.tap("confirmBtn"));
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(SelectMateFrame::MSG_CHOOSE));
    ASSERT_TRUE(tapPart(cellOf(*select, 0)));
    EXPECT_EQ(select->selected(), PartnerData::getPartner(LIN_CHONG));
    letToastsFade();
    EXPECT_TRUE(road.matches("partner-equip-select-mate"));
    ASSERT_TRUE(road.tap("confirmBtn"));
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 1000));
    // The question contains the name of the worn hat, so it is searched for that name and not
    // compared with a bare message as answer() does.
    EXPECT_NE(NormalWarn::text().find("布帽"), std::string::npos) << NormalWarn::text();
    ASSERT_TRUE(road.tap("falseBtn"));
    road.runFor(300);
    // Saying no must send nothing.
    EXPECT_TRUE(heard(6).empty());
    // The popup stays open after a no, so it is closed by hand before the next cell of the bag is
    // tapped.
    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(300);

    // The belt onto 林冲: no question, the popup closes with the reply.
    ASSERT_NO_FATAL_FAILURE(tapCell(BELT));
    ASSERT_TRUE(tapPart(BaseTips::wearBtn));
    ASSERT_TRUE(waitFor<SelectMateFrame>());
    ASSERT_TRUE(tapPart(cellOf(*select, 0)));
    ASSERT_TRUE(road.tap("confirmBtn"));
    ASSERT_TRUE(settle());
    // Exactly one request in the whole test, which also shows that the declined hat never went
    // out.
    EXPECT_EQ(heard(6), std::vector<std::string>{"[501,2]"});
    EXPECT_FALSE(popup<SelectMateFrame>());
    EXPECT_EQ(MateEquipData::checkMateIsWear(LIN_CHONG, 12), piece(BELT));
}

}  // namespace
