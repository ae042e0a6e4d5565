// The trait tab of the partner window, as the demo account meets it: 林冲
// wears trait 4 in his first groove, 鲁达 and 燕青 wear nothing, and for
// these roads the bag also holds an experience trait (5) and a spare blue
// one (6). The tab opens from the window's tab button, opens a groove for
// ingots, meets the level gate, and moves traits by long presses and drops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TouchBtn.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/TraitData.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/partnerFrame/PartnerMainFrame.h"
#include "game/view/ui/active/partnerFrame/traitFrame/PartnerTraitEquipFrame.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitBagFrameTile.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitIcon.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitPartnerFrameTile.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitSwallowFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/BaseTips.h"
#include "game/view/ui/tips/DragManager.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "game/view/ui/tips/TraitItemTips.h"
#include "road/LoginRoad.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Point.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int LIN_CHONG = 501;
constexpr int YAN_QING = 503;
// Trait ids are the first number of each trait record in the bag text below. The two blue traits,
// 2 and 6, are written as plain numbers in the tests.
constexpr int GREEN_TRAIT = 1;
constexpr int WORN_TRAIT = 4;
constexpr int EXP_TRAIT = 5;

// The three tests share one prepared bag, put in place before login. They act through presses and
// drags on parts taken from the tab, then compare the toasts, the payloads heard and the records
// in TraitData. Most helpers read through tab() without a check, so openTab() has to come first.
class PartnerTraitRoadTest : public tovan::test::LoginRoad {
protected:
    void SetUp() override {
        // The base comes first because the loop below edits the scenario of its road. The edit in
        // turn has to be done before openTab() logs in, as the bag is pushed at login.
        LoginRoad::SetUp();
        // The first group holds the traits in the bag, the third the worn one. In [4,1,3,0,200]
        // the id is 4, the level 3 and the experience 0, which the swallow test later sees rise to
        // 50. The 20 further on is the number of open bag cells. The two raw strings are joined
        // without a gap.
        const std::string bag =
            R"([[[1,1,2,30,0],[2,2,1,0,0],[5,41,1,0,0],[6,2,1,0,0]],[[3,42,1,0,0]],[[4,1,3,0,200]],)"
            R"(0,0,20,48,[1,2]])";
        int replaced = 0;
        // Both loops go by reference; with copies the new payload would be lost and the demo bag
        // would stay.
        for (auto& rule : road.scenario().rules)
            for (auto& frame : rule.reply)
                if (frame.id == 1099 && frame.type == 1) {
                    frame.payload.assign(bag.begin(), bag.end());
                    ++replaced;
                }
        // Without this check a renumbered message would leave the demo bag in place, and the tests
        // would fail much later over missing traits.
        ASSERT_GT(replaced, 0) << "the demo world pushes no trait bag at login";
    }
    void openTab() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        ASSERT_TRUE(road.tap("mainBar.btn"));
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap("partnerBtn")) << logged();
        ASSERT_TRUE(
            road.runUntil([&] { return window() && window()->skin() && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap("traitEquipBtn"));
        ASSERT_TRUE(
            road.runUntil([&] { return tab() && tab()->isShown() && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
    }
    static std::shared_ptr<PartnerMainFrame> window() {
        return std::dynamic_pointer_cast<PartnerMainFrame>(ActiveLayer::childFrame);
    }
    // The pointer is borrowed from the window and is good only while that window lives, so it is
    // fetched anew at each use. Without the window it is null.
    static PartnerTraitEquipFrame* tab() {
        auto w = window();
        return w ? w->traitEquipFrame().get() : nullptr;
    }
    void choose(int serverId) {
        auto tile = tab()->partnerTileOf(serverId);
        ASSERT_TRUE(tile) << serverId;
        ASSERT_TRUE(tapPart(tile->skin));
        ASSERT_EQ(tab()->getClickPartnerInfo(), PartnerData::getPartner(serverId));
    }
    // There is no null check here; the callers test the part first.
    rt::Point centreOf(const std::shared_ptr<rt::DisplayObject>& part) {
        const auto box = part->getBounds(&road.stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    bool tapPart(const std::shared_ptr<rt::DisplayObject>& part) {
        // A part that is off the stage is refused too, since it could not be pressed by a player.
        // The caller then sees false instead of a tap into nothing.
        if (!part || !part->stage()) return false;
        const rt::Point at = centreOf(part);
        road.stage().injectPointer(rt::PointerPhase::Down, at.x, at.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        road.stage().injectPointer(rt::PointerPhase::Up, at.x, at.y);
        // The half second after the release keeps the next press from counting as the second half
        // of a double tap.
        road.runFor(500);
        return true;
    }
    // A long press on one part, carried to another and released there.
    bool dragPart(const std::shared_ptr<rt::DisplayObject>& from,
                  const std::shared_ptr<rt::DisplayObject>& to) {
        if (!from || !from->stage() || !to || !to->stage()) return false;
        const rt::Point a = centreOf(from), b = centreOf(to);
        road.stage().injectPointer(rt::PointerPhase::Down, a.x, a.y);
        // The press is held still for 400 ms so that it becomes a long press. If no drag has begun
        // by then, the helper gives up before moving.
        road.runFor(400);
        if (!tab()->isDragging()) return false;
        for (int step = 1; step <= 5; ++step) {
            // Five steps lead from one centre to the other: from x 100 to 200 the pointer passes
            // 120, 140, 160 and 180 and arrives at 200, so it already lies on the target when it
            // is released.
            road.stage().injectPointer(rt::PointerPhase::Move, a.x + (b.x - a.x) * step / 5,
                                       a.y + (b.y - a.y) * step / 5);
            road.runFor(tovan::test::Road::FRAME_MS * 2);
        }
        road.stage().injectPointer(rt::PointerPhase::Up, b.x, b.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        return true;
    }
    bool settle() {
        const bool done = road.runUntil([] { return !SmallLoading::isShow(); }, 5000);
        road.runFor(500);
        return done;
    }
    void answer(const std::string& text, bool ok) {
        ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 1000));
        EXPECT_EQ(NormalWarn::text(), text);
        ASSERT_TRUE(road.tap(ok ? "trueBtn" : "falseBtn"));
        road.runFor(300);
    }
    // Ticks the no-prompt box, then OK.
    void answerWithBox(const std::string& text) {
        ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 1000));
        EXPECT_EQ(NormalWarn::text(), text);
        // The box is ticked before OK, because the OK closes the question.
        ASSERT_TRUE(road.tap("notPromptBtn")) << logged();
        ASSERT_TRUE(road.tap("trueBtn"));
        road.runFor(300);
    }
    // A flick across the bag's page, dx pixels along it.
    void swipeBag(double dx) {
        auto page = tab()->bagTile();
        ASSERT_TRUE(page);
        const rt::Point a = centreOf(page->skin);
        road.stage().injectPointer(rt::PointerPhase::Down, a.x, a.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        for (int step = 1; step <= 4; ++step) {
            // A swipe of -200 is spread over four frames at -50, -100, -150 and -200, so the page
            // sees a movement and not a single jump. A negative dx turns to the next page.
            road.stage().injectPointer(rt::PointerPhase::Move, a.x + dx * step / 4, a.y);
            road.runFor(tovan::test::Road::FRAME_MS);
        }
        road.stage().injectPointer(rt::PointerPhase::Up, a.x + dx, a.y);
        road.runFor(600);
    }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    std::vector<std::string> heard(uint16_t id, uint16_t type) {
        return heardTexts(std::to_string(id) + "/" + std::to_string(type));
    }
    static int groove(int serverId, int i) {
        // The first two entries of a partner's record are not grooves, so groove 0 is entry 2 and
        // groove 1 is entry 3. The value is the id of the trait worn there or TraitData::EMPTY.
        return TraitData::mateEquipTrait.at(serverId)[static_cast<size_t>(i + 2)].toInt();
    }
    static std::shared_ptr<rt::DisplayObject> bagCell(int i, bool icon) {
        auto tile = tab()->bagTile();
        if (!tile) return nullptr;
        // The icon is what a trait is picked up by; the cell's button is there for empty and
        // locked cells too. The cast gives both branches the same type, which the conditional
        // needs.
        return icon ? std::static_pointer_cast<rt::DisplayObject>(tile->getTraitIcon(i)->skin)
                    : tile->getTouchBtn(i);
    }
    void letToastsFade() { road.runFor(3000); }
    static std::shared_ptr<TraitItemTips> traitTips() {
        auto tips = std::dynamic_pointer_cast<TraitItemTips>(TipsManager::currentTips());
        // A tip that has been taken off the stage counts as none, even if the manager still hands
        // it out.
        return tips && tips->stage() ? tips : nullptr;
    }
    static TraitSwallowFrame& swallow() { return *tab()->swallowFrame(); }
    static std::shared_ptr<rt::DisplayObject> candidate(int i) {
        auto page = std::dynamic_pointer_cast<TraitBagFrameTile>(swallow().list()->getTile());
        return page ? page->getTraitIcon(i)->skin : nullptr;
    }
    static int bagCellOf(int traitId) {
        // Looks through the first page of the bag and gives -1 when the trait is not there. The
        // state is tested before the record is read. Finding the cell by trait id keeps the tests
        // right when traits change places.
        const auto& cells = TraitData::traitBagDataPack[0];
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].state == 1 && cells[i].record[0].toInt() == traitId) return static_cast<int>(i);
        return -1;
    }
    static std::string panelText(const char* name) {
        auto field = swallow().skin()->getChild<rt::TextField>(name);
        // "(none)" tells a missing field apart from one whose text is empty.
        return field ? field->text() : "(none)";
    }
    static std::string preview() { return panelText("expTxt"); }
};

TEST_F(PartnerTraitRoadTest, TheTabOpensAGrooveForIngotsAndRefusesOneAboveThePartnersLevel) {
    ASSERT_NO_FATAL_FAILURE(openTab());
    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    EXPECT_TRUE(tab()->grooveIcon(0)->stage());
    // The selection frame is a single part that is moved into the chosen tile, so its parent shows
    // which partner is marked.
    EXPECT_EQ(tab()->selectFrame()->parent(), tab()->partnerTileOf(LIN_CHONG)->skin.get());
    letToastsFade();
    EXPECT_TRUE(road.matches("trait-equip"));

    // 燕青 (level 5) may open his second groove (level 5), not his third (10).
    ASSERT_NO_FATAL_FAILURE(choose(YAN_QING));
    // The flag marks a groove that can be opened now: the second one at level 5, but not the
    // third, which needs 10.
    ASSERT_TRUE(tab()->grooveFlag(1)->stage());
    EXPECT_FALSE(tab()->grooveFlag(2)->stage());
    ASSERT_TRUE(tapPart(tab()->grooveLock(2)));
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(921) + "10" + LanguageConfig::getMsg(922));
    EXPECT_TRUE(heard(1200, 1).empty());

    ASSERT_TRUE(tapPart(tab()->grooveLock(1)));
    ASSERT_NO_FATAL_FAILURE(answer(LanguageConfig::getMsg(919) + "20" + LanguageConfig::getMsg(923), true));
    ASSERT_TRUE(settle());
    // The trait messages do not use the server id: 燕青 (503) is 3 here, and 林冲 (501) is 1 in the
    // drag test.
    EXPECT_EQ(heard(1200, 1), std::vector<std::string>{"[3]"});
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(227));
    EXPECT_EQ(groove(YAN_QING, 1), TraitData::EMPTY);
    EXPECT_FALSE(tab()->grooveFlag(1)->stage());
    // The lock becomes transparent but is not removed. The drag test uses the locks of open
    // grooves as places to drop on.
    EXPECT_EQ(tab()->grooveLock(1)->alpha(), 0);

    // The bag's second page: its cells from the 21st on are locked, and the
    // no-prompt box of the first confirmation spares the next one.
    ASSERT_NO_FATAL_FAILURE(swipeBag(-200));
    // Pages are counted from 0, so this is the second one.
    ASSERT_EQ(tab()->page(), 1);
    ASSERT_TRUE(tapPart(bagCell(6, false)));
    ASSERT_NO_FATAL_FAILURE(answerWithBox(LanguageConfig::getMsg(919) + "20" + LanguageConfig::getMsg(920)));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heard(1199, 1).size(), 1u);
    EXPECT_EQ(TraitData::traitBaglockNumber, 21);
    // The cell opened is the next locked one, not the one tapped. With 16 cells to a page, cell 6
    // of page 1 is the bag's 23rd, yet the 21st opens, which is cell 4 of that page.
    EXPECT_EQ(TraitData::traitBagDataPack[1][4].state, TraitData::EMPTY);
    ASSERT_TRUE(tapPart(bagCell(7, false)));
    // The ticked box holds for this second cell: the tap sends its request without asking.
    EXPECT_FALSE(NormalWarn::isShowing());
    ASSERT_TRUE(settle());
    EXPECT_EQ(heard(1199, 1).size(), 2u);

    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(window());
}

TEST_F(PartnerTraitRoadTest, TraitsMoveByDragBetweenTheBagAndTheGrooves) {
    ASSERT_NO_FATAL_FAILURE(openTab());
    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    // The green trait of cell 0 dropped on the third groove lands in the
    // first empty one, the second.
    ASSERT_TRUE(dragPart(bagCell(0, true), tab()->grooveLock(2)));
    ASSERT_TRUE(settle());
    // The message names the partner and the trait but no groove, which fits the trait landing in
    // the first empty one wherever it was dropped.
    EXPECT_EQ(heard(1200, 2), std::vector<std::string>{"[1,1]"});
    EXPECT_EQ(groove(LIN_CHONG, 1), GREEN_TRAIT);
    EXPECT_EQ(groove(LIN_CHONG, 2), TraitData::EMPTY);
    EXPECT_FALSE(TraitData::traitBagDataById.count(GREEN_TRAIT));
    // The picture that follows the pointer must be gone after the drop: either there is none or it
    // has no parent.
    EXPECT_FALSE(DragManager::skin() && DragManager::skin()->parent());

    // The experience trait never goes into a groove.
    const auto bag = TraitData::traitBagDataPack[0];
    int expCell = -1;
    for (size_t i = 0; i < bag.size(); ++i)
        if (bag[i].state == 1 && bag[i].record[0].toInt() == EXP_TRAIT) expCell = static_cast<int>(i);
    // The cell is searched for after the first drop because the bag's contents have changed since;
    // -1 would mean the trait was lost.
    ASSERT_GE(expCell, 0);
    ASSERT_TRUE(dragPart(bagCell(expCell, true), tab()->grooveLock(2)));
    road.runFor(500);
    // The count stays at the one request of the green trait, so the client turns the experience
    // trait away by itself.
    EXPECT_EQ(heard(1200, 2).size(), 1u);

    // The worn trait 4 dropped on the free cell 10 lies there.
    ASSERT_EQ(TraitData::traitBagDataPack[0][10].state, TraitData::EMPTY);
    ASSERT_TRUE(dragPart(tab()->grooveIcon(0), bagCell(10, false)));
    ASSERT_TRUE(settle());
    // The cell is not part of the message either, but here the place does count: the trait has to
    // lie in cell 10, where it was dropped.
    EXPECT_EQ(heard(1200, 3), std::vector<std::string>{"[1,4]"});
    EXPECT_EQ(TraitData::traitBagDataPack[0][10].record[0].toInt(), WORN_TRAIT);
    EXPECT_EQ(groove(LIN_CHONG, 0), TraitData::EMPTY);
    letToastsFade();
    EXPECT_TRUE(road.matches("trait-equip-dragged"));

    // The tooltip's buttons: the spare blue trait goes on, the other is sold.
    ASSERT_TRUE(tapPart(bagCell(bagCellOf(6), true)));
    ASSERT_TRUE(traitTips());
    ASSERT_TRUE(tapPart(BaseTips::fixBtn));
    ASSERT_TRUE(settle());
    // Two traits have been put on by now, so the last entry is the one compared. Trait 6 goes into
    // groove 0, which the drag above left empty.
    EXPECT_EQ(heard(1200, 2).back(), "[1,6]");
    EXPECT_EQ(groove(LIN_CHONG, 0), 6);
    ASSERT_TRUE(tapPart(bagCell(bagCellOf(2), true)));
    ASSERT_TRUE(tapPart(BaseTips::sellBtn));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heard(1099, 4), std::vector<std::string>{"[2,2]"});
    // rfind with position 0 checks that the toast begins with entry 235; what follows it is left
    // open.
    EXPECT_EQ(lastToast().rfind(LanguageConfig::getMsg(235), 0), 0u) << lastToast();
    EXPECT_FALSE(TraitData::traitBagDataById.count(2));
}

TEST_F(PartnerTraitRoadTest, TheWornTraitSwallowsAChosenCandidateAndTheMarksRefuseWhatTheyCannotTake) {
    ASSERT_NO_FATAL_FAILURE(openTab());
    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    ASSERT_TRUE(tapPart(tab()->grooveIcon(0)));
    ASSERT_TRUE(traitTips()) << logged();
    // The mode tells where the tip was opened from: WORN for a groove, SWALLOW for a candidate in
    // the panel, BAG for a bag cell.
    EXPECT_EQ(traitTips()->mode(), TraitItemTips::WORN);
    ASSERT_TRUE(tapPart(BaseTips::eatBtn));
    ASSERT_TRUE(road.runUntil([] { return swallow().isShowing() && !SmallLoading::isShow(); }, 5000))
        << logged();
    EXPECT_EQ(heard(1200, 5), std::vector<std::string>{"[1,4]"});
    // The level text has no space here but one after the swallow, "Lv. 3"; both are compared
    // exactly as they are set.
    EXPECT_EQ(panelText("numTxt"), "Lv.3");

    ASSERT_TRUE(road.tap("selectVictim"));
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(866));
    // Choosing and unchoosing a candidate leaves the preview where it was.
    ASSERT_TRUE(tapPart(candidate(0)));
    EXPECT_EQ(preview(), "50");
    ASSERT_TRUE(tapPart(candidate(0)));
    EXPECT_EQ(preview(), "0");
    ASSERT_TRUE(tapPart(candidate(0)));
    EXPECT_EQ(preview(), "50");
    ASSERT_TRUE(traitTips());
    EXPECT_EQ(traitTips()->mode(), TraitItemTips::SWALLOW);

    ASSERT_TRUE(road.tap("selectVictim"));
    ASSERT_NO_FATAL_FAILURE(answer(LanguageConfig::getMsg(931), true));
    ASSERT_TRUE(settle());
    // The payload is the partner's number, the trait that swallows and the list of those
    // swallowed: trait 4 of partner 1 takes trait 1.
    EXPECT_EQ(heard(1200, 7), std::vector<std::string>{"[1,4,[1]]"});
    // The worn trait's experience goes from 0 to 50, the amount the preview promised, and the
    // level stays at 3. The preview and the choice are then cleared for the next round.
    EXPECT_EQ(TraitData::traitEquipData.at(WORN_TRAIT)[3].toInt(), 50);
    EXPECT_EQ(panelText("numTxt"), "Lv. 3");
    EXPECT_EQ(preview(), "0");
    EXPECT_TRUE(swallow().chosen().empty());
    EXPECT_EQ(TraitData::traitEatFrameBagData.size(), 1u);
    EXPECT_FALSE(TraitData::traitBagDataById.count(GREEN_TRAIT));

    // Green and blue unmarked: nothing to take; purple alone: no candidate of it.
    ASSERT_TRUE(swallow().isMarked("green") && swallow().isMarked("blue") && !swallow().isMarked("purple"));
    // The marks are switches and both of these start on, so one tap each leaves none marked. That
    // gives toast 925, while a marked colour without a candidate gives 926; neither sends 1200/6.
    ASSERT_TRUE(road.tap("greenMc"));
    ASSERT_TRUE(road.tap("blueMc"));
    ASSERT_TRUE(road.tap("allVictim"));
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(925));
    ASSERT_TRUE(road.tap("purpleMc"));
    ASSERT_TRUE(road.tap("allVictim"));
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(926));
    EXPECT_TRUE(heard(1200, 6).empty());
    letToastsFade();
    EXPECT_TRUE(road.matches("trait-swallow"));

    ASSERT_TRUE(road.tap("closeMc"));
    EXPECT_FALSE(swallow().isShowing());

    // A bag trait the server finds at its top level: the panel stays shut.
    const int cell = bagCellOf(6);
    // Trait 6 is looked up again because the swallow took trait 1 out of the bag.
    ASSERT_GE(cell, 0);
    ASSERT_TRUE(tapPart(bagCell(cell, true)));
    ASSERT_TRUE(traitTips());
    EXPECT_EQ(traitTips()->mode(), TraitItemTips::BAG);
    ASSERT_TRUE(tapPart(BaseTips::eatBtn));
    ASSERT_TRUE(settle());
    // A bag trait belongs to no partner, so its message is 1199/2 with the trait id alone, unlike
    // "[1,4]" for the worn one. The request does go out here, and the panel stays shut because of
    // the reply.
    EXPECT_EQ(heard(1199, 2), std::vector<std::string>{"[6]"});
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(222));
    EXPECT_FALSE(swallow().isShowing());
}

}  // namespace
