// The system menu on a stage: where its buttons stand with and without a
// channel user centre, what each tap leads to, and the support numbers drawn
// from the help table on every opening.
#include "game/view/ui/popup/systemFrame/SystemFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../ViewFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MailData.h"
#include "game/data/table/UiHelpTable.h"
#include "game/view/ui/active/mailFrame/MailMainFrame.h"
#include "game/view/ui/base/DigitalButting.h"
#include "game/view/ui/popup/systemFrame/BugBackFrame.h"
#include "game/view/ui/popup/systemFrame/musicFrame/MusicFrame.h"
#include "runtime/display/MovieClip.h"

namespace {

using rt::PointerPhase;

// With the skin at the stage centre (480, 320), every button is 60 x 40 with
// its top-left corner at the skin position given.
const char* const SKIN = R"(<skins>
<clip class="asset.ui.active.vipMc.numMc" totalFrames="10"><frame stop="true"/>
  <shape><rect width="12" height="20" fill="#FFFFFF"/></shape></clip>
<sprite class="asset.ui.active.SystemMc">
  <shape name="panel"><rect x="-320" y="-220" width="640" height="440" fill="#1C2330"/></shape>
  <sprite name="closeBtn" x="250" y="-200"><shape><rect width="60" height="40" fill="#990000"/></shape></sprite>
  <sprite name="mailBtn" x="-300" y="-100"><shape><rect width="60" height="40" fill="#996600"/></shape></sprite>
  <sprite name="setBtn" x="-200" y="-100"><shape><rect width="60" height="40" fill="#996600"/></shape></sprite>
  <sprite name="bugBtn" x="-100" y="-100"><shape><rect width="60" height="40" fill="#996600"/></shape></sprite>
  <sprite name="helpBtn" x="0" y="-100"><shape><rect width="60" height="40" fill="#996600"/></shape></sprite>
  <sprite name="bindingBtn" x="-300" y="50"><shape><rect width="60" height="40" fill="#996600"/></shape></sprite>
  <sprite name="returnBtn" x="-150" y="50"><shape><rect width="60" height="40" fill="#996600"/></shape></sprite>
  <sprite name="userCenterBtn" x="0" y="50"><shape><rect width="60" height="40" fill="#996600"/></shape></sprite>
  <sprite name="qqNumMc" x="100" y="100"/>
  <sprite name="phoneNumMc" x="100" y="150"/>
</sprite>
</skins>
)";

// A channel whose SDK offers a user centre.
class UserCenterPlatform : public viewtest::FakePlatform {
public:
    // The flag makes the menu offer the user centre; the counter shows that a tap reached the
    // platform, and how often.
    UserCenterPlatform() { _isShowUserCenter = true; }
    void userCenter() override { ++userCenters; }
    int userCenters = 0;
};

// Drives the menu through taps on the stage, with the skin above written to disk before anything
// is opened.
class SystemFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        stage = worldStage();
        writeSkin(SystemFrame::skinUrl(), SKIN);
    }
    // Waits for the skin to load and runs two frames, so the buttons are in place for the first
    // tap. When the load fails the menu is still returned, with no skin, so callers check both.
    std::shared_ptr<SystemFrame> open() {
        auto menu = std::dynamic_pointer_cast<SystemFrame>(PopupLayer::show(FrameClass::of<SystemFrame>()));
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(2);
        return menu;
    }
    // A tap inside the button whose top-left corner is at skin (x, y).
    void tap(double x, double y) { tapOn(*stage, 490 + x, 330 + y); }
    static bool showing() { return PopupLayer::isShowing(FrameClass::of<SystemFrame>()); }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // Replaces the whole table, so an id left out of the rows is a missing row, which is a
    // different case from a row with empty text.
    static void setHelp(std::initializer_list<std::pair<int, std::string>> rows) {
        UiHelpTable::RowMap map;
        for (const auto& [id, txt] : rows) {
            auto vo = std::make_shared<UiHelpTableVO>();
            vo->id = id;
            vo->txt = txt;
            map[id] = vo;
        }
        UiHelpTable::data = std::move(map);
    }
    // The frames and x positions of the digits on show in a number part.
    static std::vector<std::pair<int, double>> digits(const SystemFrame& menu, const char* part) {
        std::vector<std::pair<int, double>> out;
        auto into = menu.skin->getChild<rt::DisplayObjectContainer>(part);
        for (int i = 0; i < into->numChildren(); ++i) {
            auto clip = std::dynamic_pointer_cast<rt::MovieClip>(into->getChildAt(i));
            // Children that are not movie clips are passed over, so the list holds digits only.
            // Scale and height are checked here for each digit, which spares the tests from
            // repeating it.
            if (!clip) continue;
            EXPECT_DOUBLE_EQ(clip->scaleX(), 0.8);
            EXPECT_EQ(clip->y(), 0);
            // Frames count from 1, so a digit d stands on frame d + 1: 0 is frame 1 and 9 is frame
            // 10.
            out.emplace_back(clip->currentFrame(), clip->x());
        }
        return out;
    }
    static double partX(const SystemFrame& menu, const char* part) {
        return menu.skin->getChildByName(part)->x();
    }
    static bool partShown(const SystemFrame& menu, const char* part) {
        return menu.skin->getChildByName(part)->visible();
    }

    // An unreadable file gives an empty string, which then fails the test through the missing
    // skin.
    static std::string readFile(const char* path) {
        auto bytes = rt::fs::readAll(path);
        return bytes ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(SystemFrameTest, WithoutAUserCentreTheReturnButtonTakesTheBindingButtonsPlace) {
    // Shown directly instead of through open(), because the state during the load is checked too:
    // the busy cover is up but fully transparent.
    auto menu = std::dynamic_pointer_cast<SystemFrame>(PopupLayer::show(FrameClass::of<SystemFrame>()));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(SmallLoading::isShow());
    EXPECT_EQ(SmallLoading::alpha(), 0);
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    frames(2);
    EXPECT_FALSE(SmallLoading::isShow());
    ASSERT_TRUE(menu->skin);

    const auto& host = PopupLayer::instance;
    // The order of the children matters: the backdrop lies at 0, below the skin, so it cannot
    // cover the buttons.
    ASSERT_EQ(host->numChildren(), 2);
    EXPECT_EQ(host->getChildAt(0), menu->bg);
    EXPECT_EQ(host->getChildAt(1), menu->skin);
    EXPECT_EQ(menu->skin->x(), 480);
    EXPECT_EQ(menu->skin->y(), 320);
    // The backdrop overhangs the 960 x 640 stage by one pixel on each side: from -1, a width of
    // 962 reaches 961.
    auto box = menu->bg->getBounds(host.get());
    EXPECT_EQ(box.x, -1);
    EXPECT_EQ(box.y, -1);
    EXPECT_EQ(box.width, 962);
    EXPECT_EQ(box.height, 642);

    // The skin places binding at -300, return at -150 and user centre at 0. On opening, return
    // moves to -300 and user centre to -150, and the latter moves even while it is hidden.
    EXPECT_FALSE(partShown(*menu, "userCenterBtn"));
    EXPECT_FALSE(partShown(*menu, "bindingBtn"));
    EXPECT_TRUE(partShown(*menu, "returnBtn"));
    EXPECT_EQ(partX(*menu, "returnBtn"), -300);
    EXPECT_EQ(partX(*menu, "userCenterBtn"), -150);

    // The help button is not open yet: a toast, and the menu stays.
    tap(0, -100);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(99996));
    EXPECT_TRUE(showing());
    // Nothing beneath the menu takes a tap, nor does the hidden binding button.
    tap(-100, 200);
    EXPECT_TRUE(showing());

    // Closing takes both the backdrop and the skin off the layer.
    tap(250, -200);
    EXPECT_FALSE(showing());
    EXPECT_EQ(host->numChildren(), 0);
    // Hidden twice changes nothing.
    PopupLayer::hide(FrameClass::of<SystemFrame>());
    EXPECT_EQ(host->numChildren(), 0);
}

TEST_F(SystemFrameTest, AChannelUserCentreGetsTheReturnButtonsPlaceAndOpensFromIt) {
    auto platform = std::make_shared<UserCenterPlatform>();
    // The platform has to be in place before the menu opens, since the buttons are shown according
    // to it.
    PlatformManager::platform = platform;
    auto menu = open();
    ASSERT_TRUE(menu && menu->skin);
    EXPECT_TRUE(partShown(*menu, "userCenterBtn"));
    EXPECT_EQ(partX(*menu, "userCenterBtn"), -150);
    EXPECT_EQ(partX(*menu, "returnBtn"), -300);

    // This is where the skin file puts the return button. The tap must reach the user centre
    // button that took its place, call the platform once and close the menu.
    tap(-150, 50);
    EXPECT_FALSE(showing());
    EXPECT_EQ(platform->userCenters, 1);
}

TEST_F(SystemFrameTest, EachButtonLeadsWhereItSaysAndClosesTheMenu) {
    std::vector<rt::Value> recvRight;
    // The listener goes in before the mail button is tapped, as the event is sent in the course of
    // that tap.
    EventManager::addEventListener(MailData::RECV_RIGHT,
                                   rt::listener([&](const rt::Value& v) { recvRight.push_back(v); }));
    open();

    tap(-300, -100);  // mail
    EXPECT_FALSE(showing());
    EXPECT_TRUE(ActiveLayer::instance->frameOf(FrameClass::of<MailMainFrame>()));
    ASSERT_EQ(recvRight.size(), 1u);
    // Compared strictly: the value must be the boolean false, not merely something empty or zero.
    EXPECT_TRUE(recvRight[0].strictEquals(false));
    // The mailbox's skin movie is not in this install: it closes again
    // instead of leaving an empty frame up with nothing to close it.
    rt::RunLoop::instance().advance(1);
    EXPECT_FALSE(ActiveLayer::childFrame);

    // The skin is loaded by now, so a plain show is enough and the button can be tapped at once.
    PopupLayer::show(FrameClass::of<SystemFrame>());
    tap(-200, -100);  // sound settings
    EXPECT_FALSE(showing());
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<MusicFrame>()));
    PopupLayer::hide(FrameClass::of<MusicFrame>());
    // The load this popup started is waited out even though it is already hidden, so nothing of it
    // is still running when the menu is shown and tapped again.
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    frames(2);

    PopupLayer::show(FrameClass::of<SystemFrame>());
    tap(-100, -100);  // bug report
    EXPECT_FALSE(showing());
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<BugBackFrame>()));
    PopupLayer::hide(FrameClass::of<BugBackFrame>());
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    frames(2);

    PopupLayer::show(FrameClass::of<SystemFrame>());
    // This platform has no user centre, so the return button is tapped at -300 and not at the -150
    // written in the skin.
    tap(-300, 50);  // back to the login screens, where the return button now stands
    EXPECT_FALSE(showing());
    EXPECT_TRUE(MainLogin::isShow);
}

TEST_F(SystemFrameTest, SupportNumbersAreDrawnFromTheHelpTableOnEveryOpening) {
    // The value of "0012345" is 12345, so five digits are drawn and not seven; the empty text
    // draws none.
    setHelp({{SystemFrame::QQ_HELP_ID, "0012345"}, {SystemFrame::PHONE_HELP_ID, ""}});
    auto menu = open();
    ASSERT_TRUE(menu && menu->skin);
    // Leading zeros go: the number's value is drawn, 15 pixels per digit.
    using Row = std::vector<std::pair<int, double>>;
    EXPECT_EQ(digits(*menu, "qqNumMc"), (Row{{2, 0}, {3, 15}, {4, 30}, {5, 45}, {6, 60}}));
    EXPECT_EQ(digits(*menu, "phoneNumMc"), Row{});

    // A newer table shows on the next opening; a row without a number leaves
    // its display as it was.
    PopupLayer::hide(FrameClass::of<SystemFrame>());
    // 4008123456 is larger than a signed 32-bit integer can hold (2147483647) and must still come
    // out as its ten digits. Its two zeros stand on frame 1.
    setHelp({{SystemFrame::QQ_HELP_ID, "abc"}, {SystemFrame::PHONE_HELP_ID, "4008123456"}});
    PopupLayer::show(FrameClass::of<SystemFrame>());
    EXPECT_EQ(digits(*menu, "qqNumMc"), (Row{{2, 0}, {3, 15}, {4, 30}, {5, 45}, {6, 60}}));
    EXPECT_EQ(
        digits(*menu, "phoneNumMc"),
        (Row{{5, 0}, {1, 15}, {1, 30}, {9, 45}, {2, 60}, {3, 75}, {4, 90}, {5, 105}, {6, 120}, {7, 135}}));

    PopupLayer::hide(FrameClass::of<SystemFrame>());
    // The phone row is missing altogether, and the menu must still open. The single 7 gives frame
    // 8 at 0, and the five digits drawn before it have to be gone, not just overdrawn from the
    // left.
    setHelp({{SystemFrame::QQ_HELP_ID, "7"}});
    PopupLayer::show(FrameClass::of<SystemFrame>());
    EXPECT_EQ(digits(*menu, "qqNumMc"), (Row{{8, 0}}));
}

TEST_F(SystemFrameTest, AMovieThatFailsToLoadLeavesNoBackdropBehind) {
    // Deletes the skin that SetUp wrote, before the first opening, so the load fails.
    rt::fs::remove(dir.path() / "install" / SystemFrame::skinUrl());
    auto menu = open();
    ASSERT_TRUE(menu);
    // The menu object exists without a skin, so code that touches the skin has to allow for null.
    // The busy cover must go on failure as well, or it would keep taking the taps.
    EXPECT_FALSE(menu->skin);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(PopupLayer::instance->numChildren(), 0);
    PopupLayer::hide(FrameClass::of<SystemFrame>());
    // Opening again after the failure must not put up a backdrop either, as there would be no
    // close button to remove it.
    PopupLayer::show(FrameClass::of<SystemFrame>());
    EXPECT_EQ(PopupLayer::instance->numChildren(), 0);
}

TEST_F(SystemFrameTest, TheInstalledSkinHasEveryPartTheMenuUses) {
    writeSkin(SystemFrame::skinUrl(), readFile(TOVAN_SOURCE_DIR "/assets/ui/system.skn"));
    setHelp({{SystemFrame::QQ_HELP_ID, "12345"}, {SystemFrame::PHONE_HELP_ID, "4008"}});
    auto menu = open();
    ASSERT_TRUE(menu && menu->skin);
    // The menu finds its parts by name, so a renamed part in the skin file breaks it. EXPECT is
    // used so that one run lists every missing part.
    for (const char* part : {"closeBtn", "mailBtn", "setBtn", "bugBtn", "helpBtn", "bindingBtn", "returnBtn",
                             "userCenterBtn", "qqNumMc", "phoneNumMc"})
        EXPECT_TRUE(menu->skin->getChildByName(part)) << part;
    // Counting the digits also shows that the digit clips can be made with the installed skin,
    // since only movie clips are counted: 12345 gives five and 4008 gives four.
    EXPECT_EQ(digits(*menu, "qqNumMc").size(), 5u);
    EXPECT_EQ(digits(*menu, "phoneNumMc").size(), 4u);
}

}  // namespace
