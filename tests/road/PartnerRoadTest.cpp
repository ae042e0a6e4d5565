// The partner window in the world, as the one-role demo account meets it:
// the main bar's partner button opens it on the roster of three (林冲 at
// level 12 wearing a hat, 鲁达 ready and in the formation, 燕青 aiding
// 林冲); a tile shows its partner in the panel; 鲁达 is taken out of battle
// after the formation question and made ready again; resigning refuses the
// hat wearer, the server refuses 燕青 and accepts 鲁达, whose purple will
// stones then pay 林冲's next layer step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HeroMemoiristData.h"
#include "game/data/player/MateLayerData.h"
#include "game/data/player/MateWillData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/vo/HeroMemoiristVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/heroMemoiristFreame/HeroFrame.h"
#include "game/view/ui/active/heroMemoiristFreame/HeroMemoiristMainFrame.h"
#include "game/view/ui/active/heroMemoiristFreame/HeroMsgFrame.h"
#include "game/view/ui/active/partnerFrame/PartnerInfoFrame.h"
#include "game/view/ui/active/partnerFrame/PartnerList.h"
#include "game/view/ui/active/partnerFrame/PartnerMainFrame.h"
#include "game/view/ui/active/partnerFrame/PartnerTile.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/PartnerFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/aidFrame/AidFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/aidFrame/AidList.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/layerFrame/PartnerLayerFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/RelationTips.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnList.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/skillFrame/SkillFrame.h"
#include "game/view/ui/active/partnerFrame/trainFrame/TrainAttributeBar.h"
#include "game/view/ui/active/partnerFrame/trainFrame/TrainFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "road/LoginRoad.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

// These are the ids PartnerData::getPartner looks partners up by. The same numbers stand as plain
// text in the expected payloads, such as "501" or "[501,502,1]", so a changed id has to be changed
// there too.
constexpr int LIN_CHONG = 501;
constexpr int LU_DA = 502;
constexpr int YAN_QING = 503;

// Each test taps its way through the client and then compares up to three sides: what is on show,
// what the data classes hold and which payloads were heard. The helpers with ASSERT macros return
// void, as gtest requires. A fatal failure leaves just the function it happens in, so callers wrap
// these helpers in ASSERT_NO_FATAL_FAILURE; without that the test would run on after a failed
// step.
class PartnerRoadTest : public tovan::test::LoginRoad {
protected:
    // Into the world, then the window through the main bar's fan.
    void openWindow() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        ASSERT_TRUE(road.tap("mainBar.btn"));
        // The button inside the fan is tapped once the bar reports itself open and no longer
        // opening; isOpen by itself does not end the wait.
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap("partnerBtn")) << logged();
        // The order of the conditions matters: window() is null until the frame is the active
        // child, so it is tested before its skin is asked for. The loading sign must be gone as
        // well before the window is used.
        ASSERT_TRUE(
            road.runUntil([&] { return window() && window()->skin() && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
    }
    // The cast gives null when no frame or a frame of another class is active, which is how the
    // tests see that the window has closed. It is looked up afresh at each call, so no old window
    // is held.
    static std::shared_ptr<PartnerMainFrame> window() {
        return std::dynamic_pointer_cast<PartnerMainFrame>(ActiveLayer::childFrame);
    }
    // Reads through window() without a check, so the partner window must be open. The result
    // itself may be null: nobody is chosen when the window has just opened.
    static std::shared_ptr<PartnerVO> shown() { return window()->partnerFrame()->currVO(); }
    // Taps the roster tile that shows the partner.
    void choose(int serverId) {
        auto vo = PartnerData::getPartner(serverId);
        ASSERT_TRUE(vo);
        // The tile is found by its partner and tapped by its skin's name, so a test need not know
        // at which place of the roster the partner stands, even after another one has left.
        auto tile = window()->partnerList()->tileOf(vo);
        ASSERT_TRUE(tile) << serverId << " has no tile on show";
        ASSERT_TRUE(road.tap("roleList." + tile->skin->name()));
        road.runFor(300);
        // This compares pointers: the panel must hold the very object that PartnerData keeps, not
        // an equal copy.
        ASSERT_EQ(shown(), vo);
    }
    // Taps the roster tile of the partner on the training tab.
    void chooseForTraining(int serverId) {
        auto vo = PartnerData::getPartner(serverId);
        auto tile = window()->partnerList()->tileOf(vo);
        ASSERT_TRUE(tile);
        ASSERT_TRUE(road.tap("roleList." + tile->skin->name()));
        road.runFor(300);
        // The training tab keeps a current partner of its own, apart from the one in the partner
        // panel. choose() checks the panel, so it cannot stand in for this helper.
        ASSERT_EQ(window()->trainFrame()->currVO(), vo);
    }
    // Answers the question up with OK.
    void confirm(int messageId) {
        ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 1000));
        // The wording is an EXPECT: a wrong question is recorded as a failure but still answered,
        // so the steps after it can run. A question that does not come up within 1000 ms ends the
        // helper instead.
        EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(messageId));
        ASSERT_TRUE(road.tap("trueBtn"));
        road.runFor(300);
    }
    // The reply is in; the next tap comes after the double-tap time, so it
    // counts as a tap of its own.
    bool settle() {
        // The result is kept before the extra run, so the caller learns whether the loading sign
        // went within 5000 ms, not how things stand half a second later.
        const bool done = road.runUntil([] { return !SmallLoading::isShow(); }, 5000);
        road.runFor(500);
        return done;
    }
    static std::string lastToast() {
        // The last entry of the stage list is read; with no toast on show the answer is an empty
        // string, which then fails the comparison instead of reading from an empty list.
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    std::vector<std::string> heardPayloads(uint16_t id, uint16_t type) {
        // The two numbers form the key, for example 1100 and 8 give "1100/8". What was heard adds
        // up over the test, so comparing with a list of one entry also proves that the message did
        // not go out twice.
        return heardTexts(std::to_string(id) + "/" + std::to_string(type));
    }
    // A press and release at the centre of a part found by the caller.
    bool tapPart(const std::shared_ptr<rt::DisplayObject>& part) {
        // A missing part gives false, so the caller's ASSERT_TRUE reports it instead of the test
        // crashing on a null pointer.
        if (!part) return false;
        // The bounds are taken relative to the stage because the pointer is injected there. A box
        // at x 100 with width 40 is pressed at x 120, wherever its parents lie.
        const auto box = part->getBounds(&road.stage());
        road.stage().injectPointer(rt::PointerPhase::Down, box.x + box.width / 2, box.y + box.height / 2);
        // One frame passes between press and release, so the two do not fall into the same frame.
        road.runFor(tovan::test::Road::FRAME_MS);
        road.stage().injectPointer(rt::PointerPhase::Up, box.x + box.width / 2, box.y + box.height / 2);
        road.runFor(tovan::test::Road::FRAME_MS);
        return true;
    }
    // Gives 2 for a partner in the formation and 1 for one outside it. 0 stands for a missing
    // sheet or readyMc, so a missing part cannot pass for either state.
    static int readyFrame() {
        auto sheet = window()->partnerFrame()->roleSheet();
        auto ready = sheet ? sheet->getChild<rt::MovieClip>("readyMc") : nullptr;
        return ready ? ready->currentFrame() : 0;
    }
};

TEST_F(PartnerRoadTest, TheMainBarOpensTheRosterAndATileShowsItsPartnerInThePanel) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    EXPECT_EQ(window()->iType(), PartnerMainFrame::PARTNER);
    EXPECT_FALSE(shown());
    // The first number is the count of partners held: it falls to "2/3" after a resignation, while
    // the second stays.
    EXPECT_EQ(text("roleList.numMc.txt"), "3/3");
    EXPECT_EQ(text("greenStone.numberTxt"), "5");
    EXPECT_EQ(text("blueStone.numberTxt"), "2");
    EXPECT_TRUE(road.matches("partner-window"));

    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    // The highlight is kept as a static server id on the tile class, apart from the panel's
    // partner, so both have to be checked after a choice.
    EXPECT_EQ(PartnerTile::selectServerId, LIN_CHONG);
    EXPECT_EQ(readyFrame(), 2);
    // Its own figure comes from its style's movie.
    ASSERT_TRUE(road.runUntil([] { return window()->partnerFrame()->ownFigure() != nullptr; }, 3000));
    road.runFor(300);
    EXPECT_TRUE(road.matches("partner-panel"));

    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(window());
}

// The partner moved here is 林冲, who starts in the formation. His readyMc goes from frame 2 to 1
// and back to 2, and "501" is sent once as 1100/8 for leaving and once as 1100/7 for returning.
TEST_F(PartnerRoadTest, TakingAPartnerOutOfTheFormationAsksFirstAndReadyingItAgainToasts) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    ASSERT_EQ(readyFrame(), 2);
    ASSERT_TRUE(road.tap("noReadyBtn"));
    ASSERT_NO_FATAL_FAILURE(confirm(899));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heardPayloads(1100, 8), std::vector<std::string>{"501"});
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(900));
    EXPECT_FALSE(PartnerData::isReadyBattle(shown()));
    EXPECT_EQ(readyFrame(), 1);

    // The way back has no question: the tap sends the request at once, so settle() follows without
    // a confirm(). The button's name differs from the one tapped to leave.
    ASSERT_TRUE(road.tap("readyBtn"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heardPayloads(1100, 7), std::vector<std::string>{"501"});
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(898));
    EXPECT_EQ(readyFrame(), 2);
}

// The order of the three cases counts. Both refusals must leave the roster at three, and the
// resignation that succeeds comes last because it changes the roster, the stones and the chosen
// partner.
TEST_F(PartnerRoadTest, ResigningRefusesTheHatWearerKeepsARefusedPartnerAndShowsTheNextAfterASuccess) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    // 林冲 wears a hat: refused on the client, nothing sent.
    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    ASSERT_TRUE(road.tap("resignBtn"));
    // The question comes up for the hat wearer too; the refusal follows after the OK, as a toast.
    ASSERT_NO_FATAL_FAILURE(confirm(1224));
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(894));
    EXPECT_TRUE(heardPayloads(1100, 17).empty());

    // The server refuses 燕青: roster and panel stay as they were.
    ASSERT_NO_FATAL_FAILURE(choose(YAN_QING));
    ASSERT_TRUE(road.tap("resignBtn"));
    ASSERT_NO_FATAL_FAILURE(confirm(1224));
    ASSERT_TRUE(settle());
    // Unlike the hat case, this request does go out, so the unchanged roster below shows how the
    // client takes a refusal by the server: no partner may be dropped before the reply has come.
    EXPECT_EQ(heardPayloads(1100, 17), std::vector<std::string>{"503"});
    EXPECT_EQ(PartnerData::data.size(), 3u);
    EXPECT_EQ(shown(), PartnerData::getPartner(YAN_QING));

    // 鲁达 goes for three purple stones; the partner after him in the list
    // takes the panel and the highlight.
    ASSERT_NO_FATAL_FAILURE(choose(LU_DA));
    ASSERT_TRUE(road.tap("resignBtn"));
    ASSERT_NO_FATAL_FAILURE(confirm(1224));
    ASSERT_TRUE(settle());
    // The toast is put together from several language entries, with a colon after the second and
    // the number of stones at the end. "X3" has to agree with the purple stone counter, which
    // reads "3" below.
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(896) + LanguageConfig::getMsg(99991) + ":" +
                               LanguageConfig::getMsg(903) + LanguageConfig::getMsg(1239) +
                               LanguageConfig::getMsg(1240) + "X3");
    EXPECT_EQ(PartnerData::data.size(), 2u);
    EXPECT_FALSE(PartnerData::isReadyBattle(PartnerData::getPartner(LU_DA)));
    EXPECT_EQ(shown(), PartnerData::getPartner(YAN_QING));
    // The static highlight id has to move along with the panel. Left alone it would still hold
    // 502, a partner who is no longer in the roster.
    EXPECT_EQ(PartnerTile::selectServerId, YAN_QING);
    EXPECT_EQ(text("roleList.numMc.txt"), "2/3");
    EXPECT_EQ(text("purpleStone.numberTxt"), "3");
    // The toast checked above was on show a moment ago, so more time passes here than settle()
    // gives before the view is compared.
    road.runFor(2500);
    EXPECT_TRUE(road.matches("partner-resigned"));
}

TEST_F(PartnerRoadTest, TheLayerPopupRefusesAShortUpgradeAndRisesOnceTheStonesAreThere) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    ASSERT_TRUE(road.tap("layerBtn"));
    ASSERT_TRUE(
        road.runUntil([] { return PopupLayer::isShowing(FrameClass::of<PartnerLayerFrame>()); }, 3000))
        << logged();
    // The layer messages carry 7001 for 林冲, not his server id 501; the lookup by server id further
    // down is on the client's side.
    EXPECT_EQ(heardPayloads(1201, 1), std::vector<std::string>{"7001"});
    // The layer is written as a Chinese numeral before the shared label: 二 for 2 here and 三 for 3
    // after the upgrade, in step with the number in the layer record.
    EXPECT_EQ(text("realmMc.lvTxt"), "二" + LanguageConfig::getMsg(693));
    // The popup was found to be up just before, so this call serves to get hold of the frame
    // object. The cast gives null if it is of another class, which the next line catches.
    auto layer =
        std::dynamic_pointer_cast<PartnerLayerFrame>(PopupLayer::show(FrameClass::of<PartnerLayerFrame>()));
    ASSERT_TRUE(layer);
    // The pair is the kind of stone and the number needed: three of kind 4. No purple stone is
    // held yet, so the upgrade below is refused; the three that 鲁达 leaves behind cover the same
    // price exactly.
    EXPECT_EQ(layer->needWill(), std::make_pair(4, 3));
    road.runFor(300);
    EXPECT_TRUE(road.matches("partner-layer"));
    ASSERT_TRUE(road.tap("upgradeBtn"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(903) + LanguageConfig::getMsg(1240) +
                               LanguageConfig::getMsg(912) + "," + LanguageConfig::getMsg(913));
    // Nothing was sent, so the shortage is found on the client before any request.
    EXPECT_TRUE(heardPayloads(1201, 2).empty());
    // The window has a closeBtn of its own, which other tests tap by that name. Taking the button
    // from the popup's skin makes sure the popup is closed and not the window behind it.
    ASSERT_TRUE(tapPart(layer->skin()->getChildByName("closeBtn")));
    road.runFor(300);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<PartnerLayerFrame>()));

    // 鲁达's resignation brings the three purple stones.
    ASSERT_NO_FATAL_FAILURE(choose(LU_DA));
    ASSERT_TRUE(road.tap("resignBtn"));
    ASSERT_NO_FATAL_FAILURE(confirm(1224));
    ASSERT_TRUE(settle());
    // This is an ASSERT because the rest of the test is built on it: with fewer than three stones
    // the upgrade would be refused once more.
    ASSERT_EQ(MateWillData::getSoulNum(MateWillData::PURPLE), 3);
    // The resignation has handed the panel to another partner, so 林冲 must be chosen again;
    // otherwise layerBtn would open the popup for somebody else.
    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    ASSERT_TRUE(road.tap("layerBtn"));
    ASSERT_TRUE(
        road.runUntil([] { return PopupLayer::isShowing(FrameClass::of<PartnerLayerFrame>()); }, 3000));
    ASSERT_TRUE(road.tap("upgradeBtn"));
    ASSERT_TRUE(settle());
    // The list holds one entry although upgradeBtn was tapped twice in this test: the first tap
    // was the refused one.
    EXPECT_EQ(heardPayloads(1201, 2), std::vector<std::string>{"7001"});
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(193));
    // Entry 3 of the record is the layer, now 3. It is compared along with the label so that the
    // data and the view cannot drift apart unnoticed.
    EXPECT_EQ(MateLayerData::getRecord(LIN_CHONG)[3].toInt(), 3);
    EXPECT_EQ(text("realmMc.lvTxt"), "三" + LanguageConfig::getMsg(693));
    road.runFor(2500);
    EXPECT_TRUE(road.matches("partner-layer-upgraded"));
}

TEST_F(PartnerRoadTest, TrainingShowsACandidateThatKeepLeavesUnsentReplaceSavesAndSilverRunsOut) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_NO_FATAL_FAILURE(choose(LU_DA));
    ASSERT_TRUE(road.tap("trainTagBtn"));
    road.runFor(300);
    ASSERT_EQ(window()->iType(), PartnerMainFrame::TRAIN);
    // The training tab shows nobody until a tile is tapped.
    EXPECT_FALSE(window()->trainFrame()->currVO());
    ASSERT_NO_FATAL_FAILURE(chooseForTraining(LU_DA));
    auto train = window()->trainFrame();
    // Bar 1 shows the trained maximum health: its 10 is the trainMaxHp that is checked on the
    // partner further down.
    EXPECT_EQ(train->bar(1)->current(), 10);
    EXPECT_EQ(train->btnFrame(), TrainFrame::NORMAL);
    // The trainings left end in the shared "times" label after the digits.
    auto counter = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(road.find("letfNumMc"));
    ASSERT_TRUE(counter && counter->numChildren() > 1);
    // The label is the last child and the digits come before it, hence the demand for more than
    // one child: at least one digit must be there.
    auto label = std::dynamic_pointer_cast<rt::MovieClip>(counter->getChildAt(counter->numChildren() - 1));
    ASSERT_TRUE(label && label->getChild<rt::TextField>("txt"));
    EXPECT_EQ(label->getChild<rt::TextField>("txt")->text(), "次");
    // The label's place follows from the number of digits. With two digits there are three
    // children, and the label stands two DIGIT_STEPs from the left edge.
    EXPECT_EQ(label->x(), (counter->numChildren() - 1) * TrainFrame::DIGIT_STEP);
    EXPECT_TRUE(road.matches("partner-train"));

    // 1000 silver pay two trainings of a level-8 partner at 400 each.
    const int silver = PlayerData::gold();
    ASSERT_TRUE(road.tap("normalBtn"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heardPayloads(1100, 5), std::vector<std::string>{"502"});
    // PlayerData::gold() holds the silver that training costs. The price is taken when the
    // candidate is drawn, before the player has decided to keep or replace: 1000 goes down to 600
    // here.
    EXPECT_EQ(PlayerData::gold(), silver - 400);
    EXPECT_EQ(train->btnFrame(), TrainFrame::CANDIDATE);
    // The arrows give the change against the present value, not the new value: 10 with "↑20"
    // becomes 30 once it is replaced. One candidate can raise bar 1 and lower bar 3.
    EXPECT_EQ(train->bar(1)->attValueTxt->text(), "↑20");
    EXPECT_EQ(train->bar(3)->attValueTxt->text(), "↓2");
    road.runFor(2500);
    EXPECT_TRUE(road.matches("partner-train-candidate"));
    // Kept: the candidate leaves the view and nothing is sent.
    ASSERT_TRUE(road.tap("noBtn"));
    road.runFor(300);
    EXPECT_NE(train->btnFrame(), TrainFrame::CANDIDATE);
    EXPECT_TRUE(heardPayloads(1100, 6).empty());
    // The old value stands, although the 400 silver for the dropped candidate is spent.
    EXPECT_EQ(PartnerData::getPartner(LU_DA)->trainMaxHp, 10);

    // A new candidate has to be drawn and paid for, since keeping the old values threw the first
    // one away. That leaves 200 silver.
    ASSERT_TRUE(road.tap("normalBtn"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(road.tap("replaceBtn"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heardPayloads(1100, 6), std::vector<std::string>{"502"});
    EXPECT_EQ(PartnerData::getPartner(LU_DA)->trainMaxHp, 30);
    EXPECT_EQ(train->bar(1)->current(), 30);
    EXPECT_NE(train->btnFrame(), TrainFrame::CANDIDATE);

    // The third is short of silver: refused, nothing sent.
    ASSERT_TRUE(road.tap("normalBtn"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(99997));
    // The count stays at the two paid trainings: 200 silver do not cover another 400, and the
    // client finds that out by itself.
    EXPECT_EQ(heardPayloads(1100, 5).size(), 2u);
}

TEST_F(PartnerRoadTest, PassOnRefusesAnEmptySeatWarnsOfAHighAptitudeAndSendsTheVictim) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    // 林冲 stands at the player's level 12: no pass-on into him.
    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    ASSERT_TRUE(road.tap("passOnBtn"));
    road.runFor(300);
    auto popup = window()->partnerFrame()->passOnFrame();
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(873));
    // The refusal must keep the popup from opening at all. The same popup object is used for the
    // rest of the test, now that the tap for 鲁达 can open it.
    EXPECT_FALSE(popup->isShowing());
    road.runFor(500);
    ASSERT_NO_FATAL_FAILURE(choose(LU_DA));
    ASSERT_TRUE(road.tap("passOnBtn"));
    road.runFor(300);
    ASSERT_TRUE(popup->isShowing());
    // With no partner put in yet, OK gives toast 872. The button is taken from the popup's own
    // skin, as its name alone does not say which okBtn is meant.
    ASSERT_TRUE(tapPart(popup->skin()->getChildByName("okBtn")));
    road.runFor(500);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(872));
    // The lowest partner comes first: 燕青, of aptitude 5.
    ASSERT_EQ(popup->list()->items().front(), PartnerData::getPartner(YAN_QING));
    ASSERT_TRUE(road.tap("listMc.tile_0"));
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 1000));
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(879) + LanguageConfig::getMsg(877));
    ASSERT_TRUE(road.tap("trueBtn"));
    road.runFor(500);
    // The partner enters the pool after the warning is answered with OK, and the first avatar
    // appears with him.
    EXPECT_EQ(popup->byEatPool().size(), 1u);
    EXPECT_TRUE(popup->skin()->getChildByName("avatar1")->visible());
    road.runFor(2500);
    EXPECT_TRUE(road.matches("partner-pass-on"));

    ASSERT_TRUE(tapPart(popup->skin()->getChildByName("okBtn")));
    ASSERT_TRUE(settle());
    // The payload holds the list of partners used up first and the receiver last: 503 goes into
    // 502.
    EXPECT_EQ(heardPayloads(1100, 9), std::vector<std::string>{"[[503],502]"});
    EXPECT_EQ(PartnerData::data.size(), 2u);
    // 鲁达 rises from level 8 to 9, and 燕青 leaves the roster in the same reply.
    EXPECT_EQ(PartnerData::getPartner(LU_DA)->fightPlayerVO->lv(), 9);
    // Success empties the pool and hides the avatar but leaves the popup open, so it is closed by
    // hand below.
    EXPECT_TRUE(popup->byEatPool().empty());
    EXPECT_FALSE(popup->skin()->getChildByName("avatar1")->visible());
    ASSERT_TRUE(tapPart(popup->skin()->getChildByName("closeBtn")));
    EXPECT_FALSE(popup->isShowing());
}

TEST_F(PartnerRoadTest, AidAsksBeforeTakingAReadyPartnerAndACancelledQuestionSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_NO_FATAL_FAILURE(choose(LU_DA));
    ASSERT_TRUE(road.tap("aidBtn"));
    road.runFor(300);
    auto popup = window()->partnerFrame()->aidFrame();
    ASSERT_TRUE(popup->skin() && popup->skin()->stage());
    const auto& items = popup->list()->items();
    // Two of the roster's three are offered: the host 鲁达 is not a candidate for his own aid.
    ASSERT_EQ(items.size(), 2u);
    // 燕青 aids 林冲: the question of an aid broken, cancelled.
    ASSERT_TRUE(road.tap("listMc.tile_1"));
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 1000));
    // The question names the partner who would lose the aid, 林冲, not 燕青 who was tapped.
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(856) + "林冲" + LanguageConfig::getMsg(857));
    ASSERT_TRUE(road.tap("falseBtn"));
    road.runFor(300);
    EXPECT_TRUE(heardPayloads(1100, 3).empty());

    // 林冲 is ready: asked, then sent for the first seat.
    ASSERT_TRUE(road.tap("listMc.tile_0"));
    ASSERT_NO_FATAL_FAILURE(confirm(858));
    ASSERT_TRUE(settle());
    // The three numbers are the aider, the host and the seat. 林冲 (501) is to aid 鲁达 (502) from
    // seat 1.
    EXPECT_EQ(heardPayloads(1100, 3), std::vector<std::string>{"[501,502,1]"});
    // Aiding takes 林冲 out of the formation, which is why he was asked about first; his aidServerId
    // then points at the host.
    EXPECT_FALSE(PartnerData::isReadyBattle(PartnerData::getPartner(LIN_CHONG)));
    EXPECT_EQ(PartnerData::getPartner(LIN_CHONG)->aidServerId, LU_DA);
    EXPECT_TRUE(popup->skin()->getChildByName("skillMc1")->visible());
    EXPECT_EQ(AidFrame::bonuses(*PartnerData::getPartner(LU_DA)).at(11), 50);
    // An aider of the host is no candidate any more.
    EXPECT_EQ(popup->list()->items(),
              std::vector<std::shared_ptr<PartnerVO>>{PartnerData::getPartner(YAN_QING)});
    road.runFor(2500);
    EXPECT_TRUE(road.matches("partner-aid"));
}

TEST_F(PartnerRoadTest, ASkillWashShowsAPreviewThatCancelDropsAndSaveKeeps) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_NO_FATAL_FAILURE(choose(LIN_CHONG));
    ASSERT_TRUE(road.tap("skillBtn"));
    road.runFor(300);
    auto popup = window()->partnerFrame()->skillFrame();
    ASSERT_TRUE(popup->isShowing());
    ASSERT_TRUE(popup->skill());
    EXPECT_EQ(popup->skill()->tableId, 51);
    EXPECT_EQ(popup->skill()->lv, 3);
    road.runFor(500);
    EXPECT_TRUE(road.matches("partner-skill"));

    // The wash asks its price (and first about a high quality), then shows
    // the drawn skill at level 1 as a preview.
    auto wash = [&] {
        // The lambda gives back nothing, so ASSERT macros may be used inside it, and its calls are
        // wrapped like those of the helpers.
        ASSERT_TRUE(road.tap("washBtn"));
        road.runFor(300);
        // The question about a high quality is answered if it is there and passed over if not, so
        // the same steps serve both washes. The price question after it is required.
        if (NormalWarn::isShowing() && NormalWarn::text() == LanguageConfig::getMsg(891)) {
            ASSERT_TRUE(road.tap("trueBtn"));
            road.runFor(300);
        }
        ASSERT_TRUE(NormalWarn::isShowing());
        EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(428) +
                                          std::to_string(PartnerData::SPEND_WASH_SKILL) +
                                          LanguageConfig::getMsg(892));
        ASSERT_TRUE(road.tap("trueBtn"));
        ASSERT_TRUE(settle());
    };
    ASSERT_NO_FATAL_FAILURE(wash());
    EXPECT_EQ(heardPayloads(1100, 12).size(), 1u);
    ASSERT_TRUE(popup->washPending());
    // While a wash is pending, skill() gives the drawn skill: 52 at level 1 takes the place of 51
    // at level 3 in the popup.
    EXPECT_EQ(popup->skill()->tableId, 52);
    EXPECT_EQ(popup->skill()->lv, 1);
    // No level-up while a washed result waits.
    ASSERT_TRUE(road.tap("mainUpBtn"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(888));
    // The level-up is turned down on the client, so the pending result cannot be mixed up with an
    // upgrade of the old skill.
    EXPECT_TRUE(heardPayloads(1100, 10).empty());
    road.runFor(2500);
    EXPECT_TRUE(road.matches("partner-skill-washed"));

    // Cancelled: the old skill again, nothing sent.
    ASSERT_TRUE(road.tap("cancelBtn"));
    road.runFor(500);
    EXPECT_FALSE(popup->washPending());
    EXPECT_EQ(popup->skill()->tableId, 51);
    // Dropping the preview is the client's own affair: 1100/13 is the message for saving, and it
    // has not gone out.
    EXPECT_TRUE(heardPayloads(1100, 13).empty());

    ASSERT_NO_FATAL_FAILURE(wash());
    ASSERT_TRUE(road.tap("saveBtn"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heardPayloads(1100, 13), std::vector<std::string>{"501"});
    EXPECT_FALSE(popup->washPending());
    EXPECT_EQ(popup->skill()->tableId, 52);
    // The popup showed 52 as a preview already, so that alone proves little. The partner's own
    // first skill must have changed as well.
    EXPECT_EQ(PartnerData::getPartner(LIN_CHONG)->fightPlayerVO->skillList[0]->tableId, 52);
}

TEST_F(PartnerRoadTest, TheTaskEventScreenCodesOpenTheInfoPageAndTheWindow) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    // ofTaskEvent turns the task's number into the route that open() takes: 10000 leads to the
    // partner info page, 40800 to the partner window on its first tab.
    ScreenRoute::open(ScreenRoute::ofTaskEvent(10000));
    ASSERT_TRUE(road.runUntil(
        [] {
            auto info = std::dynamic_pointer_cast<PartnerInfoFrame>(ActiveLayer::childFrame);
            return info && info->skin() && info->skin()->stage();
        },
        5000))
        << logged();
    road.runFor(500);
    EXPECT_TRUE(road.matches("partner-info"));
    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(ActiveLayer::childFrame);

    ScreenRoute::open(ScreenRoute::ofTaskEvent(40800));
    // window() stays null for a frame of another class, so this wait cannot be met by the info
    // page opened before.
    ASSERT_TRUE(road.runUntil([] { return window() && window()->skin() && !SmallLoading::isShow(); }, 5000));
    EXPECT_EQ(window()->iType(), PartnerMainFrame::PARTNER);
}

TEST_F(PartnerRoadTest, TheMemoirsListEveryKindOwnedFirstAndShowTheChosenOne) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    // The memoirs are opened by sending the layer its OPEN event with the frame's class, without a
    // button on the way.
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<HeroMemoiristMainFrame>());
    auto memoirs = [] { return std::dynamic_pointer_cast<HeroMemoiristMainFrame>(ActiveLayer::childFrame); };
    ASSERT_TRUE(
        road.runUntil([&] { return memoirs() && memoirs()->skin() && !SmallLoading::isShow(); }, 5000))
        << logged();
    road.runFor(500);
    // Three owned kinds, then 扈娘, whom nobody owns.
    ASSERT_EQ(HeroMemoiristData::data.size(), 4u);
    // The one nobody owns has ishave 0 and stands at the end, behind the owned ones.
    EXPECT_EQ(HeroMemoiristData::data.back()->tableId, 204);
    EXPECT_EQ(HeroMemoiristData::data.back()->ishave, 0);
    EXPECT_EQ(memoirs()->heroFrame()->pageCount(), 1);
    // The first entry is shown without a tap.
    EXPECT_EQ(memoirs()->msgFrame()->shown(), HeroMemoiristData::data.front());
    EXPECT_TRUE(road.matches("partner-memoirs"));
    // The shown kind's fate opens its tip under it.
    ASSERT_TRUE(road.tap("msgMc.re1"));
    road.runFor(300);
    // The cast fails for no tip as well as for a tip of another kind, so this one check covers
    // both.
    EXPECT_TRUE(std::dynamic_pointer_cast<RelationTips>(TipsManager::currentTips()));

    ASSERT_TRUE(road.tap("skillListMc.tile_0.icon4"));
    road.runFor(300);
    // The icons are counted from 1 and the data from 0: icon4 of the first tile is entry 3, the
    // kind nobody owns, which can be chosen all the same.
    EXPECT_EQ(memoirs()->msgFrame()->shown(), HeroMemoiristData::data[3]);
    EXPECT_EQ(text("msgMc.nameTxt"), HeroMemoiristData::data[3]->name);
    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(ActiveLayer::childFrame);
}

}  // namespace
