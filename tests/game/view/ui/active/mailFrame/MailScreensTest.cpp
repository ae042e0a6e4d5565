// The mailbox's pieces: a row's frame by read state and the open letter,
// the sender escaped into the row's markup; the letter's date in the
// device's time zone; and the writing view's checks in their order, each
// refusal a toast that sends nothing and keeps the form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "../../../ViewFixture.h"
#include "engine/ui/list/TouchList.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MailData.h"
#include "game/data/player/PlayerData.h"
#include "game/server/ReplyWait.h"
#include "game/view/ui/active/mailFrame/MailFrame.h"
#include "game/view/ui/active/mailFrame/MailMainFrame.h"
#include "game/view/ui/active/mailFrame/MailTile.h"
#include "game/view/ui/active/mailFrame/RecvFrame.h"
#include "game/view/ui/active/mailFrame/SendFrame.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/Clock.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

// A file that cannot be read gives an empty string rather than an error, so a missing skin shows
// up later, when the window or form is asserted.
std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

// The sender's name carries markup on purpose, so that a row which failed to escape it would lose
// the tags from its visible text. A uid of 0 makes the letter one from the system.
std::shared_ptr<MailVO> letterOf(int id, int uid, bool read) {
    auto letter = std::make_shared<MailVO>();
    letter->id = id;
    letter->uid = uid;
    letter->roleName = "<b>乙</b>";
    letter->title = "题";
    letter->isLook = read;
    return letter;
}

class MailScreensTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Both skins must be written before the load below asks for them, and the loop then runs
        // until the loader is idle, so each test starts with the classes registered.
        writeSkin(UiLayer::publicAssetUrl(), readAsset("login.skn"));
        writeSkin(MailMainFrame::skinUrl(), readAsset("letter.skn"));
        stage = worldStage();
        UiLoader::load(MailMainFrame::skinUrl());
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        // This name is what the check against writing to oneself compares with in the sending
        // test.
        PlayerData::setName("甲");
    }
    void TearDown() override {
        // The open letter's id is static and would otherwise mark a row in a later test.
        MailTile::selectId = 0;
        ViewFixture::TearDown();
    }
    // Gives the newest toast's text, or an empty string when there is none.
    std::string toast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(MailScreensTest, ARowShowsUnreadOpenOrReadAndEscapesTheSender) {
    auto window = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(MailMainFrame::SKIN_CLASS);
    ASSERT_TRUE(window);
    MailFrame list(window->getChild<rt::DisplayObjectContainer>("letterFrameMc"));
    // Letter 2 is both read and open. It must show frame 2, not the read frame 3, so being open
    // wins over the read state.
    MailTile::selectId = 2;
    list.update({letterOf(1, 7, false), letterOf(2, 7, true), letterOf(3, 0, true)});
    // Frames in the order of the letter ids: 1 for unread, 2 for open, 3 for read. The row's own
    // letter picks the entry, not its place in the list.
    const int want[] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        auto row = std::dynamic_pointer_cast<MailTile>(list.list()->tileList[size_t(i)]);
        ASSERT_TRUE(row && row->letter());
        EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(row->skin)->currentFrame(),
                  want[row->letter()->id - 1]);
    }
    auto first = std::dynamic_pointer_cast<rt::MovieClip>(list.list()->tileList[0]->skin);
    // The player sees the sender's tags as text, not a bold name.
    EXPECT_NE(first->getChild<rt::TextField>("txt")->text().find("<b>乙</b>"), std::string::npos);
    auto system = std::dynamic_pointer_cast<rt::MovieClip>(list.list()->tileList[2]->skin);
    EXPECT_NE(
        system->getChild<rt::TextField>("txt")->text().find(LanguageConfig::getMsg(MailTile::MSG_SYSTEM)),
        std::string::npos);
}

// The date follows the runtime clock's zone, whatever zone the C library
// would use.
TEST_F(MailScreensTest, TheDateIsTheDayOfTheRuntimeClocksZone) {
    const char* old = std::getenv("TZ");
    // The value is copied because the pointer from getenv may not survive the setenv calls below.
    const std::string saved = old ? old : "";
    const int savedOffset = rt::Clock::localOffsetMinutes();
    struct Case {
        const char* tz;
        int offset;
        const char* want;
    };
    // 2014-07-04 20:00 UTC is already the 5th east of Greenwich.
    const Case cases[] = {{"CST-8", 0, "2014/7/4"}, {"UTC0", 480, "2014/7/5"}, {"UTC0", -300, "2014/7/4"}};
    for (const Case& c : cases) {
        setenv("TZ", c.tz, 1);
        // The C library takes up a changed TZ for certain only after tzset, so it is called after
        // each change and again after the restore.
        tzset();
        rt::Clock::setLocalOffsetMinutes(c.offset);
        EXPECT_EQ(RecvFrame::dateText(1404504000000), c.want) << c.tz << " " << c.offset;
    }
    rt::Clock::setLocalOffsetMinutes(savedOffset);
    // A variable that was not set is removed again, since an empty TZ is not the same as none.
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(MailScreensTest, SendingChecksNameSelfAndTitleInThatOrder) {
    auto parent = std::make_shared<rt::Sprite>();
    // The form's parent has to be on the stage, or the taps sent through the stage would not reach
    // the button.
    stage->addChild(parent);
    auto form = std::make_shared<SendFrame>(parent);
    ASSERT_TRUE(form->skin());
    form->show();
    struct Case {
        const char* name;
        const char* title;
        std::string toastText;
    };
    // Each row breaks one rule: no name, a name of seven characters, the player's own name, and a
    // good name without a title.
    const Case cases[] = {
        {"", "题", LanguageConfig::getMsg(1210)},
        {"七个字的名字啊", "题", LanguageConfig::getMsg(1211)},
        {"甲", "题", LanguageConfig::getMsg(SendFrame::MSG_TO_SELF)},
        {"乙", "", LanguageConfig::getMsg(SendFrame::MSG_NO_TITLE)},
    };
    const size_t waits = ReplyWait::openCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->skin()->getChild<rt::TextField>("nameTxt")->setText(c.name);
        form->skin()->getChild<rt::TextField>("titleTxt")->setText(c.title);
        auto send = form->skin()->getChildByName("sendBtn");
        // The bounds are taken in stage coordinates, the ones tapOn uses, so the tap hits the
        // button's centre wherever the skin puts it.
        const auto box = send->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
        EXPECT_EQ(toast(), c.toastText);
        // Both fields still hold what was typed, so the player can correct a refused letter
        // instead of writing it again.
        EXPECT_EQ(form->text("nameTxt"), c.name);
        EXPECT_EQ(form->text("titleTxt"), c.title);
    }
    // The number of open waits is compared once after all the rows, so a request sent by any of
    // them would show here.
    EXPECT_EQ(ReplyWait::openCount(), waits);
}

}  // namespace
