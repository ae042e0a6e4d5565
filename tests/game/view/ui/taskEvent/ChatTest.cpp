/*
 * Plays chat scripts through the Chat player with its real skin and follows one run from the
 * sliding bars through the lines to the fade-out. The player loads its skin when it is built, so
 * the skin file is copied and the views are prepared first, and the loader must finish before a
 * test starts. After that, taps move the lines on and advanced loop time ends the tweens. doneKeys
 * counts the end reports, which shows that extra taps or late tweens never end a run twice.
 */
#include "game/view/ui/taskEvent/Chat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TaskEventFixture.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/manager/UiLoader.h"
#include "engine/touch/StagePointerEvent.h"
#include "game/view/GameLayer.h"
#include "game/view/ui/taskEvent/BaseRoleIcon.h"
#include "game/view/ui/taskEvent/ChatPool.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

using Row = BaseTaskEvent::Row;
using taskeventtest::makeRow;
using taskeventtest::scriptPool;

// A step has one name, and it belongs to the side that speaks: it goes into that side's name field
// while the other field is emptied.
constexpr std::string_view TWO_LINES = R"(<Chat>
  <Step leftIcon="3" rightIcon="4" mainIcon="left" name="师父" nameColor="#FFC600">你来了。</Step>
  <Step leftIcon="0" rightIcon="5" name="师兄">他便是新来的弟子。</Step>
</Chat>)";

class ChatTest : public taskeventtest::TaskEventFixture {
protected:
    void SetUp() override {
        TaskEventFixture::SetUp();
        std::filesystem::create_directories(dir.path() / "install" / "ui");
        std::filesystem::copy_file(TOVAN_SOURCE_DIR "/assets/ui/dramaChat.skn",
                                   dir.path() / "install" / "ui" / "dramaChat.skn");
        initViews();
        TaskEventMain::SPR = std::make_shared<rt::Sprite>();
        // Building the player starts the load of dramaChat.skn, so the copy above has to be in
        // place by now.
        chat = std::make_shared<Chat>();
        ASSERT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
        ASSERT_TRUE(chat->skin);
    }
    void TearDown() override {
        // The player goes first, while the views and listeners that the fixture set up still
        // stand.
        chat.reset();
        TaskEventFixture::TearDown();
    }
    // Listens for the done key before the start, so that a run which ends inside start would be
    // counted as well.
    void play(const Row& row) {
        const std::string key = TaskEventData::keyOf(row->doId, row->doAcc);
        EventManager::addEventListener(key, rt::listener([this](const rt::Value&) { ++doneKeys; }));
        chat->start(row, [](const Row&) {});
    }
    std::string text(std::string_view part) const {
        return chat->skin->getChild<rt::TextField>(part)->text();
    }
    // True only for a direct child of the task-event sprite; null counts as off screen, which lets
    // a test ask about a part that is not there.
    bool onScreen(const std::shared_ptr<rt::DisplayObject>& object) const {
        return object && object->parent() == TaskEventMain::SPR.get();
    }
    // Sends the touch end with a chosen target, so no stage or hit test is needed, then lets one
    // frame pass.
    static void tapOn(const std::shared_ptr<rt::DisplayObject>& target) {
        auto event = std::make_shared<StagePointerEvent>();
        event->target = target;
        EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_END, rt::Value(event));
        frames(1);
    }

    std::shared_ptr<Chat> chat;
    int doneKeys = 0;
};

TEST_F(ChatTest, LinesFollowTheIntroAndTheLastTapFadesTheChatOut) {
    const Row row = makeRow(7, 1);
    scriptPool<ChatPool>(row, TWO_LINES);
    play(row);
    // The bars slide in first; taps meanwhile are not heard.
    EXPECT_TRUE(onScreen(chat->startSkin));
    EXPECT_FALSE(onScreen(chat->skin));
    tap();
    EXPECT_EQ(chat->step, 0);
    // The extra 50 ms carry the loop past the end of the tween, not just up to it.
    loop().advance(Chat::INTRO_MS + 50);
    EXPECT_EQ(chat->blackSize, Chat::BAR_HEIGHT);
    EXPECT_FALSE(onScreen(chat->startSkin));
    ASSERT_TRUE(onScreen(chat->skin));
    EXPECT_EQ(text("txt"), "你来了。");
    EXPECT_EQ(text("leftNameTxt"), "师父");
    EXPECT_EQ(text("rightNameTxt"), "");
    // The filter marks the silent figure: the speaker's portrait has none, and the two change
    // places with the next line.
    EXPECT_TRUE(chat->leftRoleIcon->filters().empty());
    EXPECT_FALSE(chat->rightRoleIcon->filters().empty());
    EXPECT_TRUE(chat->skin->getChild<rt::MovieClip>("handMc")->isPlaying());

    // No mainIcon: the right figure speaks; leftIcon 0 keeps the portrait.
    tap();
    EXPECT_EQ(text("txt"), "他便是新来的弟子。");
    EXPECT_EQ(text("leftNameTxt"), "");
    EXPECT_EQ(text("rightNameTxt"), "师兄");
    EXPECT_FALSE(chat->leftRoleIcon->filters().empty());
    EXPECT_EQ(chat->leftRoleIcon->url, BaseRoleIcon::urlOf(3));
    EXPECT_EQ(chat->rightRoleIcon->id, 5);
    EXPECT_EQ(chat->rightRoleIcon->url, BaseRoleIcon::urlOf(5));

    // The script has two lines, so this tap finds no further one and starts the fade; the run is
    // still open until the fade ends.
    tap();
    EXPECT_TRUE(chat->isTween);
    tap();  // during the fade: nothing more
    EXPECT_EQ(doneKeys, 0);
    loop().advance(Chat::FADE_MS + 50);
    EXPECT_EQ(doneKeys, 1);
    EXPECT_FALSE(onScreen(chat->skin));
    EXPECT_FALSE(chat->isPlaying());
    // Without a background the world stays in front.
    EXPECT_TRUE(ViewManager::list().empty());
}

TEST_F(ChatTest, TheSkipButtonEndsTheChatAtOnce) {
    const Row row = makeRow(7, 2);
    scriptPool<ChatPool>(row, TWO_LINES);
    play(row);
    loop().advance(Chat::INTRO_MS + 50);
    // The touch hits the label inside the button, so the player must accept a target that lies
    // below skipBtn and not just the button itself.
    tapOn(chat->skin->getChild<rt::DisplayObjectContainer>("skipBtn")->getChildByName("label"));
    // Only one frame has passed, far from a full fade: skipping leaves the fade out.
    EXPECT_EQ(doneKeys, 1);
    EXPECT_FALSE(onScreen(chat->skin));
}

// A first line that waits for its event shows nothing, neither the intro
// nor the background, until the event comes.
TEST_F(ChatTest, ALineThatWaitsForItsEventShowsNothingUntilItComes) {
    const Row row = makeRow(7, 3);
    auto pool = scriptPool<ChatPool>(row, R"(<Chat>
      <Step addEvent="story_ready" mainIcon="left" name="师父">到了。</Step>
    </Chat>)");
    // Set by hand, because the script names no background. With one, the chat also has to open its
    // own view layer.
    pool->bg = std::make_shared<Sprite3D>();
    play(row);
    EXPECT_TRUE(chat->isDelay);
    EXPECT_FALSE(onScreen(chat->startSkin));
    EXPECT_FALSE(pool->bg->parent());
    EXPECT_TRUE(ViewManager::list().empty());
    // The event starts the chat within the dispatch itself; the checks below run without another
    // frame.
    EventManager::dispatchEvent("story_ready", true);
    EXPECT_FALSE(chat->isDelay);
    EXPECT_TRUE(onScreen(chat->startSkin));
    EXPECT_EQ(ViewManager::list().front(), LayerEntry(ViewManager::CHAT));
    EXPECT_EQ(pool->bg->parent(), GameLayer::getInstance()->topLayer.get());
    loop().advance(Chat::INTRO_MS + 50);
    EXPECT_EQ(text("txt"), "到了。");
    tap();
    loop().advance(Chat::FADE_MS + 50);
    EXPECT_EQ(doneKeys, 1);
    // The background fades together with the chat and is then taken off, along with the view
    // entry.
    EXPECT_EQ(pool->bg->alpha, 0);
    EXPECT_FALSE(pool->bg->parent());
    EXPECT_TRUE(ViewManager::list().empty());
}

// The return to login during the intro: the chat goes at once, and the
// intro's tween that would end later does nothing.
TEST_F(ChatTest, ARunEndedDuringTheIntroLeavesNothingBehind) {
    const Row row = makeRow(7, 4);
    scriptPool<ChatPool>(row, TWO_LINES);
    play(row);
    chat->hide();
    // The end is reported by hide itself, before the intro's time is over.
    EXPECT_EQ(doneKeys, 1);
    EXPECT_FALSE(onScreen(chat->startSkin));
    loop().advance(Chat::INTRO_MS + 50);
    EXPECT_FALSE(onScreen(chat->skin));
    tap();
    EXPECT_EQ(doneKeys, 1);
}

}  // namespace
