// The reactions of the hub on the view core: what each event shows while the
// world is in front, what waits for a drama chat, a fight or a frame, and
// what the guild's own maps add.
#include "game/view/info/InfoEvent.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "../ViewFixture.h"
#include "../ui/tips/DialogFixture.h"
#include "engine/sound/SoundManager.h"
#include "engine/ui/message/SkinMessage.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/task/TaskData.h"
#include "game/data/task/TaskEventData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/ChatVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/data/vo/TaskVO.h"
#include "game/view/ui/active/chat/ChatMainFrame.h"
#include "game/view/ui/active/hotelRecruitFrame/RecruitCard.h"
#include "game/view/ui/effect/EffectManager.h"
#include "game/view/ui/effect/Place.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/popup/fightPowerPopup/FightPowerNumberPopup.h"
#include "game/view/ui/popup/hpBag/HpBagPopup.h"
#include "game/view/ui/popup/task/TaskPopup.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/text/TextField.h"

namespace viewtest {
namespace {

// The OK button of a dialog without cancel, in the middle of its frame.
constexpr double OK_ALONE_X = 480;
constexpr double OK_ALONE_Y = 385;

std::string skins() {
    // Adds the extra classes inside the list shared with the dialog tests. The search runs from
    // the end to hit the closing tag of the whole list; without such a tag the insert would throw.
    std::string text(dialogtest::SKINS);
    text.insert(text.rfind("</skins>"), R"(<sprite class="asset.ui.TxtTips"><text name="txt"/></sprite>
<clip class="asset.ui.OverTaskLight" totalFrames="3"><shape><rect width="8" height="8" fill="#FFFFFF"/></shape></clip>
<sprite class="asset.ui.PlaceTipsMc"><text name="txt" width="300"/></sprite>
)");
    return text;
}

class InfoEventTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Chat flag and map state are statics that decide whether the hub shows something or
        // waits, so each test begins outside a chat and in the world, state 0.
        TaskEventMain::isChat = false;
        MapData::state = 0;
        SoundManager::init("");
        // The skin is written before any view exists, since initViews runs later, in enter().
        writeSkin(UiLayer::publicAssetUrl(), skins());
        stage = std::make_shared<rt::Stage>(960, 640);
        // The stage is registered before Touch is started on it, and enter() hangs the views on
        // the same stage, so taps injected there reach the dialogs.
        StageManager::stage = stage;
        Touch::init(stage);
    }
    void TearDown() override {
        // Popups, effects, the banner and the hub keep their state in statics. Each is reset here,
        // or a popup still open or a wait still pending would show up in the next test.
        QvTween::reset();
        InfoEvent::reset();
        TaskPopup::reset();
        FightPowerNumberPopup::reset();
        EffectManager::reset();
        Place::reset();
        PlayerData::reset();
        TaskData::reset();
        TaskEventMain::isChat = false;
        MapData::state = -1;
        SoundManager::init("");
        ViewFixture::TearDown();
    }
    // Into the world with a full HP bag, unless the test wants otherwise.
    void enter(int hpBag = 100) {
        initViews();
        // The bag and whatever before() prepares must be in place when enterWorld() runs, because
        // the entry itself looks at them: an empty bag warns and a claimable task opens its popup.
        PlayerData::setHpBagValue(hpBag);
        before();
        enterWorld();
        // Added last, so that the layers take pointer input and can be searched for children from
        // the stage.
        stage->addChild(ViewManager::ALL_LAYER);
    }
    // What a test sets up between the login screens and the world entry.
    std::function<void()> before = [] {};

    static void claimable(int tableId) {
        auto task = std::make_shared<TaskVO>();
        task->tableId = tableId;
        // State 2 goes together with a place in enableGetData, the list a test clears when the
        // prize has been claimed in the meantime.
        task->state = 2;
        TaskData::enableGetData.push_back(task);
    }
    static void getPrize() { EventManager::dispatchEvent(TaskData::GET_PRIZE, true); }
    static bool taskPopupShown() { return TaskPopup::getInstance()->isShown(); }
    static bool hpBagShown() { return PopupLayer::isShowing(FrameClass::of<HpBagPopup>()); }
    static bool powerPopupShown() { return PopupLayer::isShowing(FrameClass::of<FightPowerNumberPopup>()); }
    static std::string lastSystemLine() {
        // Gives an empty string when the system channel has no line yet, so a comparison fails
        // plainly instead of reading past an empty list.
        const auto& lines = ChatData::basicData[ChatData::SYSTEM_CHANNEL_ID];
        return lines.empty() ? std::string() : lines.back()->desc;
    }
    static void openFight() { ViewManager::open(ViewManager::FIGHT_LAYER); }
    static void closeFight() { ViewManager::close(ViewManager::FIGHT_LAYER); }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(InfoEventTest, WorldEntryWarnsOfAnEmptyHpBagAndShowsAClaimableTaskWithItsLight) {
    before = [] { claimable(1001); };
    // The value 0 is what calls up the warning; the default of 100 keeps it away in the other
    // tests.
    enter(0);
    EXPECT_TRUE(hpBagShown());
    EXPECT_TRUE(taskPopupShown());
    EXPECT_EQ(EffectManager::curType, EffectManager::TASK_FINISH_EFFECT);
    // The light's clip has three frames in skins(), so five frames see it to its end and the
    // effect type falls back to none.
    frames(5);
    EXPECT_EQ(EffectManager::curType, EffectManager::NO_EFFECT);
}

TEST_F(InfoEventTest, WorldEntryDuringADramaChatShowsTheTaskWhenTheChatEndsIfStillClaimable) {
    for (bool claimedMeanwhile : {false, true}) {
        SCOPED_TRACE(claimedMeanwhile);
        // The framework sets the fixture up once for each test, so the second round clears away
        // the first by hand; otherwise the popup of round one would still be open.
        TearDown();
        SetUp();
        before = [] {
            claimable(1001);
            TaskEventMain::isChat = true;
        };
        enter();
        EXPECT_FALSE(hpBagShown());
        EXPECT_FALSE(taskPopupShown());
        // Further checks during the chat wait on the same end.
        getPrize();
        EXPECT_TRUE(InfoEvent::waitsForChatOver());
        if (claimedMeanwhile) TaskData::enableGetData.clear();
        // The flag drops before the event goes out, as a handler that still saw a running chat
        // would have reason to wait again.
        TaskEventMain::isChat = false;
        EventManager::dispatchEvent(TaskEventMain::CHAT_OVER, true);
        // The list is looked at again when the chat ends: a task claimed in the meantime opens no
        // popup, though the wait is over in both rounds.
        EXPECT_EQ(taskPopupShown(), !claimedMeanwhile);
        EXPECT_FALSE(InfoEvent::waitsForChatOver());
    }
}

TEST_F(InfoEventTest, ATaskClaimableDuringAFightPlaysTheLightNowAndShowsWhenTheWorldReturns) {
    enter();
    openFight();
    claimable(1001);
    getPrize();
    EXPECT_EQ(EffectManager::curType, EffectManager::TASK_FINISH_EFFECT);
    EXPECT_FALSE(taskPopupShown());
    // The light does not wait for the world but the popup does; this flag carries the request over
    // the fight until the layer closes.
    EXPECT_TRUE(TaskPopup::isNeedShowTaskPopup);
    closeFight();
    EXPECT_TRUE(taskPopupShown());
}

TEST_F(InfoEventTest, NoClaimableTaskShowsNothing) {
    enter();
    // The announcement alone is not enough: with an empty list neither the popup nor the light may
    // appear.
    getPrize();
    EXPECT_FALSE(taskPopupShown());
    EXPECT_EQ(EffectManager::curType, EffectManager::NO_EFFECT);
}

TEST_F(InfoEventTest, AnHpBagThatEmptiesGivesTheRestoreLineAndThenTheWarning) {
    enter(50);
    EXPECT_FALSE(hpBagShown());
    PlayerData::setHpBagValue(30);
    // The line gives the amount used, not the amount left: 50 to 30 reports 20, and 30 to 0
    // reports 30.
    EXPECT_EQ(lastSystemLine(), LanguageConfig::getMsg(403) + "20" + LanguageConfig::getMsg(404));
    EXPECT_FALSE(hpBagShown());
    PlayerData::setHpBagValue(0);
    EXPECT_EQ(lastSystemLine(), LanguageConfig::getMsg(403) + "30" + LanguageConfig::getMsg(404));
    EXPECT_TRUE(hpBagShown());
}

TEST_F(InfoEventTest, AnEmptyHpBagOutsideTheWorldGivesTheLineButNoWarning) {
    enter(50);
    // With the fight in front, a drop from 50 to 0 still writes its line, while the warning
    // depends on the world being on top.
    openFight();
    PlayerData::setHpBagValue(0);
    EXPECT_EQ(lastSystemLine(), LanguageConfig::getMsg(403) + "50" + LanguageConfig::getMsg(404));
    EXPECT_FALSE(hpBagShown());
}

TEST_F(InfoEventTest, TwoTaskRemovalsInFlightKeepTheBusyIndicatorUntilBothAnswered) {
    enter();
    EventManager::dispatchEvent(TaskData::DEL, 1001);
    EventManager::dispatchEvent(TaskData::DEL, 1002);
    // Each removal adds its own wait, so the count is 2 and the first answer only brings it to 1.
    // The indicator counts as shown although its alpha is 0.
    EXPECT_EQ(SmallLoading::count(), 2);
    EXPECT_EQ(SmallLoading::alpha(), 0);
    EventManager::dispatchEvent(TaskData::DEL_OVER, true);
    EXPECT_TRUE(SmallLoading::isShow());
    EventManager::dispatchEvent(TaskData::DEL_OVER, true);
    EXPECT_FALSE(SmallLoading::isShow());
}

TEST_F(InfoEventTest, AStrengthRiseDuringAChatShowsNothingAndTheNextRollsFromBeforeTheFirst) {
    enter();
    PlayerData::setScore(1000);
    TaskEventMain::isChat = true;
    // Sets the starting point by hand, so that the check after the next score can tell whether the
    // hub moved it.
    PlayerData::oldStrength = 1000;
    PlayerData::setScore(1200);
    EXPECT_FALSE(powerPopupShown());
    // The silent rise to 1200 leaves the old value at 1000, so the rise to 1300 is shown as 300
    // and not as the last 100.
    EXPECT_EQ(PlayerData::oldStrength, 1000);
    TaskEventMain::isChat = false;
    PlayerData::setScore(1300);
    EXPECT_TRUE(powerPopupShown());
}

TEST_F(InfoEventTest, AStrengthRiseDuringAFightWaitsForTheWorld) {
    enter();
    PlayerData::setScore(1000);
    openFight();
    PlayerData::oldStrength = 1000;
    PlayerData::setScore(1500);
    EXPECT_FALSE(powerPopupShown());
    // Closing the fight is enough to bring the popup; no further change of the score is needed.
    closeFight();
    EXPECT_TRUE(powerPopupShown());
}

TEST_F(InfoEventTest, TheGuildLossDialogShowsOnlyOnTheGuildsMaps) {
    struct Case {
        int state;
        bool disbanded;
        int msg;  // 0: no dialog
    };
    enter();
    // States 0 and 3 are tried with one value of the flag each and stay silent. On 1 and 2 the
    // flag picks the text: 401 when disbanded, 402 when only the player is out.
    for (const Case& c : {Case{0, true, 0}, Case{3, false, 0}, Case{1, true, 401}, Case{2, false, 402}}) {
        SCOPED_TRACE(c.state);
        // A dialog left from the row before would make a silent row look wrong, so it is hidden
        // first.
        NormalWarn::hide();
        MapData::state = c.state;
        EventManager::dispatchEvent(LeagueData::BE_KICKED, c.disbanded);
        EXPECT_EQ(NormalWarn::isShowing(), c.msg != 0);
        if (c.msg == 0) continue;
        EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(c.msg));
        EXPECT_TRUE(NormalWarn::hasOk());
        EXPECT_FALSE(NormalWarn::hasCancel());
    }
}

TEST_F(InfoEventTest, OkOnTheGuildLossDialogClosesTheChatAndTheFrameBeneath) {
    enter();
    int closes = 0;
    EventManager::addEventListener(ActiveLayer::CLOSE, rt::listener([&](const rt::Value&) { ++closes; }));
    MapData::state = 1;
    EventManager::dispatchEvent(LeagueData::BE_KICKED, true);
    // With no chat open, OK sends a single CLOSE; the second half of the test expects two.
    tapOn(*stage, OK_ALONE_X, OK_ALONE_Y);
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_EQ(closes, 1);

    // The chat window lies open over another frame.
    closes = 0;
    openFrame(FrameA::cls());
    ASSERT_TRUE(frameOf<FrameA>());
    writeSkin(ChatMainFrame::skinUrl(), "<skins>\n<clip class=\"asset.ui.active.ChatMc\"/>\n</skins>\n");
    openFrame(FrameClass::of<ChatMainFrame>());
    auto chat = [] { return std::dynamic_pointer_cast<ChatMainFrame>(ActiveLayer::childFrame); };
    // The frame appears before its skin has arrived, so the wait is for both; the chat has to be
    // fully open when the dialog comes over it.
    ASSERT_TRUE(rt::RunLoop::instance().runUntil([&] { return chat() && chat()->skin(); }));
    frames(2);  // the busy indicator of its loading is gone
    EventManager::dispatchEvent(LeagueData::BE_KICKED, false);
    stage->injectPointer(rt::PointerPhase::Down, OK_ALONE_X, OK_ALONE_Y);
    stage->injectPointer(rt::PointerPhase::Up, OK_ALONE_X, OK_ALONE_Y);
    // One CLOSE takes the chat away and the other the frame under it, which leaves the active
    // layer without a child.
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(ActiveLayer::childFrame);
}

TEST_F(InfoEventTest, OnlyTheFirstPartnerCardEventOfTheRunShowsTheCard) {
    // Uses the card's real skin from the source tree, and writes it before enter() so that the
    // first card can load it.
    std::ifstream in(TOVAN_SOURCE_DIR "/assets/ui/hotelRecruit.skn");
    writeSkin(RecruitCard::URL(), std::string(std::istreambuf_iterator<char>(in), {}));
    enter();
    auto kind = std::make_shared<MateRecruitTableVO>();
    kind->id = 201;
    kind->name = "林冲";
    kind->quality = 4;
    MateRecruitTable::data[201] = kind;
    // Two partners share one table row, so the two events differ only in the server id they carry,
    // and the missing second card cannot be put down to missing data.
    for (int serverId : {7, 8}) {
        auto partner = std::make_shared<PartnerVO>();
        partner->serverId = serverId;
        partner->tableId = 201;
        PartnerData::dataPool[serverId] = partner;
    }
    auto card = [] { return ViewManager::ALL_LAYER->getChildByName(RecruitCard::SKIN_NAME); };
    EventManager::dispatchEvent(TaskEventData::CHOOSE_BACK_SHOW_CARD, 7);
    // The card is there only after its skin has loaded, so the loop runs until no loading is left.
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    ASSERT_TRUE(card());
    // Nobody touches it: it goes by itself, with its message once.
    rt::RunLoop::instance().advance(RecruitCard::AUTO_HIDE_MS + 100);
    EXPECT_FALSE(card());
    ASSERT_FALSE(Message::stageList().empty());
    EXPECT_EQ(Message::stageList().back()->textField()->text(), "获得弟子【林冲】");

    EventManager::dispatchEvent(TaskEventData::CHOOSE_BACK_SHOW_CARD, 8);
    // Waits here as well, so that the absent card is truly withheld and not just late.
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    EXPECT_FALSE(card());
    MateRecruitTable::data.clear();
    PartnerData::dataPool.clear();
}

TEST_F(InfoEventTest, TheRegionBannerNamesTheOwnerInTheWorldOnly) {
    enter();
    auto reg = std::make_shared<RegVO>();
    reg->regX = 2;
    reg->regY = 1;
    reg->baseRoleVO = std::make_shared<BaseRoleVO>();
    reg->baseRoleVO->name = "青竹";
    RegData::setReg(reg);
    // The banner takes its region from worldXY, which therefore has to match the position of the
    // region cached above.
    MapData::worldXY.regX = 2;
    MapData::worldXY.regY = 1;

    MapData::state = 1;
    EventManager::dispatchEvent(MapData::STATE_CHANGE, true);
    // The banner may never have been built or may only be off the stage; both count as not shown.
    EXPECT_FALSE(Place::getInstance().skin() && Place::getInstance().skin()->parent());
    MapData::state = 0;
    EventManager::dispatchEvent(MapData::REG_CHANGE, true);
    ASSERT_TRUE(Place::getInstance().skin());
    EXPECT_TRUE(Place::getInstance().skin()->parent());
    auto txt = Place::getInstance().skin()->getChild<rt::TextField>("txt");
    ASSERT_TRUE(txt);
    EXPECT_NE(txt->text().find("青竹"), std::string::npos);
}

TEST_F(InfoEventTest, LeavingTheGuildWarStopsItsMusicAndLaterReturnsChangeNothing) {
    enter();
    // Compares pointers, so it finds this very sound and not another one playing the same file.
    auto inStack = [](const std::shared_ptr<QvSound>& sound) {
        const auto& stack = SoundManager::channelList[SoundManager::BG_CHANNEL];
        return std::find(stack.begin(), stack.end(), sound) != stack.end();
    };
    // Gives the background channel a track of its own first; the war music then goes in front of
    // it, and this track must still be there afterwards.
    auto below = SoundManager::play("sound/main.mp3", 0, SoundManager::BG_CHANNEL, false, true);
    EventManager::dispatchEvent(MapData::ENTER_LEAGUE_WAR, true);
    ASSERT_TRUE(InfoEvent::sound);
    EXPECT_EQ(SoundManager::channelList[SoundManager::BG_CHANNEL].front(), InfoEvent::sound);

    // Other scenes keep it; the world stops it and the music before it is back.
    MapData::state = 2;
    EventManager::dispatchEvent(MapData::STATE_CHANGE, true);
    EXPECT_TRUE(inStack(InfoEvent::sound));
    MapData::state = 0;
    EventManager::dispatchEvent(MapData::STATE_CHANGE, true);
    EXPECT_FALSE(inStack(InfoEvent::sound));
    EXPECT_TRUE(inStack(below));
    // Stopping does not clear the pointer, so a later return to the world meets a sound that is
    // already out of the channel.
    EXPECT_TRUE(InfoEvent::sound);
    const size_t depth = SoundManager::channelList[SoundManager::BG_CHANNEL].size();
    EventManager::dispatchEvent(MapData::STATE_CHANGE, true);
    // An unchanged depth shows that the second return took nothing more from the channel, above
    // all not the track that plays now.
    EXPECT_EQ(SoundManager::channelList[SoundManager::BG_CHANNEL].size(), depth);
    EXPECT_TRUE(inStack(below));
}

}  // namespace
}  // namespace viewtest
