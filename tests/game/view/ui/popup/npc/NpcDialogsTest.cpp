/*
 * Opens three NPC dialogs with their real skins and drives them by simulated taps and by events
 * dispatched in place of server answers. Each test fills the static data its dialog reads, shows
 * it through PopupLayer and looks parts up by name in its skin. A dialog counts as on screen while
 * its skin has a parent. The stage and Touch have to be set up before the first tap, since tap
 * positions come from stage bounds. The static data and the popup layer outlive a test, so
 * TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../taskEvent/TaskEventFixture.h"
#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/UiClasses.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/SellerData.h"
#include "game/data/ticket/TicketData.h"
#include "game/view/league/LeagueWarFrame.h"
#include "game/view/league/task/LeagueTaskFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/business/BusinessManFrame.h"
#include "game/view/ui/active/cdKeyFrame/CdKeyFrame.h"
#include "game/view/ui/active/rankFrame/RankFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/npc/BusinessDialogFrame.h"
#include "game/view/ui/popup/npc/HousekeeperNpcDialogFrame.h"
#include "game/view/ui/popup/npc/WRQiuziFrame.h"
#include "runtime/codec/Json.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// The server clock in seconds. SetUp multiplies it by 1000 because setServerTime() takes
// milliseconds, while sellerTime and descText() work in seconds.
constexpr double NOW = 1'700'000'000;

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

class NpcDialogsTest : public taskeventtest::TaskEventFixture {
protected:
    void SetUp() override {
        TaskEventFixture::SetUp();
        // The loader finds skins in the fixture's install directory, so they have to be there
        // before the first open(). overwrite_existing lets the copy go through where a file of
        // that name already exists.
        for (const char* skin : {"login.skn", "business.skn", "leagueTask.skn", "answer.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin,
                                       dir.path() / "install" / "ui" / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        initViews();
        enterWorld();  // the popup host comes with the world
        stage->addChild(ViewManager::ALL_LAYER);
        TimeUtils::setServerTime(NOW * 1000);
    }
    void TearDown() override {
        PopupLayer::hideAll();
        SellerData::sellerTime.clear();
        TicketData::isShowArr = rt::Value::array();
        TaskEventFixture::TearDown();
    }
    // show() hands the popup back at once while its skin still loads, so the loop runs until the
    // loader is idle and one more frame passes. The checks are EXPECTs because gtest's ASSERT
    // cannot be used in a function that returns a value; callers therefore test the pointer
    // themselves before using it.
    template <typename T>
    std::shared_ptr<T> open() {
        auto dialog = std::dynamic_pointer_cast<T>(PopupLayer::show(FrameClass::of<T>()));
        EXPECT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
        frames(1);
        EXPECT_TRUE(dialog && dialog->skin && dialog->skin->parent());
        return dialog;
    }
    // Taps the middle of the part in stage coordinates: a box at x 100 with width 40 is tapped at
    // x 120. A null part ends only this helper, with a fatal failure recorded, and the calling
    // test goes on.
    void tapPart(const std::shared_ptr<rt::DisplayObject>& part) {
        ASSERT_TRUE(part);
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(NpcDialogsTest, TheBusinessmanTellsHisMinutesAndOpensHisShopOnlyWhenTheServerSays) {
    // Only whole minutes are told: 59 seconds leave the minute part out, and 210 seconds, three
    // and a half minutes, read as 3.
    EXPECT_EQ(BusinessDialogFrame::descText(NOW + 59), msg(1165) + "\uFF0C" + msg(1166));
    EXPECT_EQ(BusinessDialogFrame::descText(NOW + 210), msg(1165) + "3分钟\uFF0C" + msg(1166));

    // The visit began 100 seconds ago and ends in 630, so the merchant is in town. The text is
    // built from the second entry, the end.
    SellerData::sellerTime = {NOW - 100, NOW + 630};
    auto dialog = open<BusinessDialogFrame>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->skin->getChild<rt::TextField>("descTxt")->text(),
              BusinessDialogFrame::descText(NOW + 630));
    tapPart(dialog->skin->getChildByName("rankBtn"));
    // The tap only asks the server, so the wait indicator is up and the dialog stays. A false
    // answer ends the wait and changes nothing else, which leaves the button usable for a second
    // try.
    EXPECT_TRUE(SmallLoading::isShow());
    EventManager::dispatchEvent(SellerData::OPEN_BUSINESS, false);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_TRUE(dialog->skin->parent());
    frames(1);  // the busy backdrop leaves a frame after its hide
    tapPart(dialog->skin->getChildByName("rankBtn"));
    EventManager::dispatchEvent(SellerData::OPEN_BUSINESS, true);
    EXPECT_TRUE(std::dynamic_pointer_cast<BusinessManFrame>(ActiveLayer::childFrame));
    EXPECT_FALSE(dialog->skin->parent());
}

TEST_F(NpcDialogsTest, TheHousekeepersButtonsEachCloseTheDialogOnTheirWay) {
    // The rank window closes itself at once here (its skin is not installed),
    // so it is caught as it opens.
    bool rankOpened = false, warOpened = false, taskOpened = false;
    // The flags are joined with |= because the listener runs for each window opened in the four
    // rounds; a plain assignment would let a later round set an earlier hit back to false.
    EventManager::addEventListener(
        ActiveLayer::OPEN, rt::listener([&](const rt::Value& cls) {
            rankOpened |= cls.native<FrameClass>() == FrameClass::of<RankFrame>();
            warOpened |= cls.native<FrameClass>() == FrameClass::of<LeagueWarFrame>();
            taskOpened |= cls.native<FrameClass>() == FrameClass::of<LeagueTaskFrame>();
        }));
    // byeBtn has no flag of its own: for it only the closing is checked. The tap takes the dialog
    // off the screen, so each round opens it again.
    for (const char* button : {"leagueTaskBtn", "leagueRankBtn", "leagueWarBtn", "byeBtn"}) {
        auto dialog = open<HousekeeperNpcDialogFrame>();
        ASSERT_TRUE(dialog);
        tapPart(dialog->skin->getChildByName(button));
        EXPECT_FALSE(dialog->skin->parent()) << button;
        // The screen it opened goes, with the wait for its first answer.
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    }
    EXPECT_TRUE(rankOpened);
    EXPECT_TRUE(warOpened);
    EXPECT_TRUE(taskOpened);
}

// Each flag and state is read by its own rule, as the server writes them.
TEST_F(NpcDialogsTest, TheActivityButtonsShowAndLabelThemselvesFromTheShowAnswer) {
    // The answer holds two rows, show flags and then states, with one column per button. Where no
    // button is visible, states may stay empty, since the loop skips a hidden button before
    // reading its entry.
    struct Case {
        const char* answer;
        std::vector<bool> visible;
        std::vector<std::string> states;
    };
    // In the second case the flags "x", 2 and true all show their buttons, the states 0 and 10
    // give message 1173, and "19:00" is printed as it stands. States 1 and "1" both give message
    // 1172. An empty answer hides all three.
    const Case cases[] = {
        {R"([[1,1,1],[1,1,"1"]])", {true, true, true}, {msg(1172), msg(1172), msg(1172)}},
        {R"([["x",2,true],[0,"19:00",10]])", {true, true, true}, {msg(1173), "19:00", msg(1173)}},
        {R"([[0,"0",0],[1,1,1]])", {false, false, false}, {}},
        {R"([[1,1,1],[1,"<b>",1]])", {true, true, true}, {msg(1172), "<b>", msg(1172)}},
        {R"([])", {false, false, false}, {}},
    };
    const char* buttons[] = {"leagueTaskBtn", "leagueWarBtn", "cdKeyBtn"};
    const int titles[] = {1171, 1174, 1175};
    for (const Case& c : cases) {
        TicketData::isShowArr = rt::Json::parse(c.answer).value();
        auto dialog = open<WRQiuziFrame>();
        ASSERT_TRUE(dialog);
        for (int i = 0; i < 3; ++i) {
            auto btn = dialog->skin->getChild<rt::DisplayObjectContainer>(buttons[i]);
            ASSERT_TRUE(btn);
            EXPECT_EQ(btn->visible(), c.visible[i]) << c.answer << " " << buttons[i];
            if (!c.visible[i]) continue;
            // The label's name carries the button's index: leagueWarBtn is 1, so its field is
            // txt1, and in the second case it reads message 1174 followed by (19:00).
            auto field = btn->getChild<rt::TextField>("txt" + std::to_string(i));
            EXPECT_EQ(field->text(), msg(titles[i]) + "(" + c.states[i] + ")") << c.answer;
        }
        PopupLayer::hide(FrameClass::of<WRQiuziFrame>());
    }
}

TEST_F(NpcDialogsTest, TheGiftCodeButtonClosesTheActivityDialog) {
    // All flags are 1 so that the gift code button is visible and can take the tap.
    TicketData::isShowArr = rt::Json::parse("[[1,1,1],[1,1,1]]").value();
    auto dialog = open<WRQiuziFrame>();
    ASSERT_TRUE(dialog);
    // Starts out null, so the comparison at the end also fails if no window was opened at all.
    std::shared_ptr<FrameClass> opened;
    EventManager::addEventListener(
        ActiveLayer::OPEN, rt::listener([&](const rt::Value& cls) { opened = cls.native<FrameClass>(); }));
    tapPart(dialog->skin->getChildByName("cdKeyBtn"));
    EXPECT_FALSE(dialog->skin->parent());
    EXPECT_EQ(opened, FrameClass::of<CdKeyFrame>());
}

}  // namespace
