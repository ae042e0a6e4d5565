/*
 * Sends notices, connection closes and pay-back messages as events and checks which dialog
 * SystemError shows and what its OK does. During play a notice or a close opens one shared system
 * dialog, whose OK leads back to the login screen. On the login screens a close opens no dialog.
 * Pay-back messages have a dialog of their own that leaves the game running.
 * LoginData::isLoginOver has to be set for the tests of play, which playing() does.
 */
#include "game/view/system/SystemError.h"

#include <gtest/gtest.h>

#include <string>

#include "../ViewFixture.h"
#include "../ui/tips/DialogFixture.h"
#include "engine/touch/Touch.h"
#include "engine/ui/UiClasses.h"
#include "game/LanguageConfig.h"
#include "game/server/ServerManager.h"
#include "runtime/display/Stage.h"

// The system errors on the whole view core: ViewManager::init registers
// them, the world is entered, and the stage takes scripted presses.
namespace {

// The dialogs have OK only, centred: on the stage at (420, 364), 120 x 44.
constexpr dialogtest::Point OK_AT{480, 380};

// Builds the stage, the touch handling and the views in order, with small scripted skins for the
// dialogs. The state it touches is static, so TearDown resets it for the next test.
class SystemErrorTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        UiClasses::registerAll(rt::ClassRegistry::instance());
        // The shared dialog skins are one closed document, so the closing tag is cut off, one more
        // sprite is appended and the document is closed again.
        writeSkin(UiLayer::publicAssetUrl(),
                  std::string(dialogtest::SKINS.substr(0, dialogtest::SKINS.rfind("</skins>"))) +
                      "<sprite class=\"asset.ui.TxtTips\"><text name=\"txt\"/></sprite>\n</skins>\n");
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        // The dialogs are children of ALL_LAYER, so injected presses can reach them only once it
        // hangs on the stage.
        stage->addChild(ViewManager::ALL_LAYER);
        initViews();
    }
    void TearDown() override {
        SystemError::reset();
        LoginData::isLoginOver = false;
        ViewFixture::TearDown();
    }
    // Press and release are separate so that a test can look at the state between them.
    void press(dialogtest::Point at) { stage->injectPointer(rt::PointerPhase::Down, at.x, at.y); }
    void release(dialogtest::Point at) { stage->injectPointer(rt::PointerPhase::Up, at.x, at.y); }
    // Brings the game to the state where a lost connection is reported by a dialog. It can be
    // called again after an OK has led back to the login.
    void playing() {
        enterWorld();
        LoginData::isLoginOver = true;
        ASSERT_FALSE(MainLogin::isShow);
    }
    // Gives an empty string when no system dialog is open, so a comparison fails cleanly instead
    // of dereferencing null.
    static std::string shownText() {
        const auto& warn = SystemError::systemWarn();
        return warn ? warn->questionText() : "";
    }
    // The dialog has to be a direct child of the top root, above the UI layer and not at the very
    // bottom.
    static bool onTop(const std::shared_ptr<NormalWarn>& warn) {
        const auto& all = ViewManager::ALL_LAYER;
        return warn && warn->parent() == all.get() && all->getChildIndex(warn.get()) > 0 &&
               all->getChildIndex(warn.get()) > all->getChildIndex(UiLayer::instance.get());
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(SystemErrorTest, ANoticeAndTheCloseThatFollowsShowOneDialogWhoseOkWorksOnThePress) {
    for (int type : {1, 2}) {
        playing();
        EventManager::dispatchEvent("error_pack_recv" + std::to_string(type), true);
        EventManager::dispatchEvent(ServerManager::SOCKET_CLOSE, true);
        // The close that follows must not replace the notice's text with message 562, the one for
        // a plain disconnection.
        EXPECT_EQ(shownText(), LanguageConfig::getMsg(type == 1 ? 560 : 561));
        // This copy keeps the dialog alive after SystemError lets go of it, so that its missing
        // parent can be checked after the press.
        auto warn = SystemError::systemWarn();
        EXPECT_TRUE(onTop(warn));
        EXPECT_TRUE(warn->hasButton(warn->trueBtn));
        EXPECT_FALSE(warn->hasButton(warn->falseBtn));
        EXPECT_FALSE(warn->hasButton(warn->notPromptBtn));
        EXPECT_FALSE(MainLogin::isShow);

        // Only the OK button may be tapped while the guide filters taps.
        Touch::onlyClick = "guideTarget";
        // The press alone has to do the whole job: close the dialog, clear the view list and show
        // the login, before any release arrives.
        press(OK_AT);
        EXPECT_TRUE(MainLogin::isShow);
        EXPECT_TRUE(ViewManager::list().empty());
        EXPECT_FALSE(SystemError::systemWarn());
        EXPECT_FALSE(warn->parent());
        // The release lands where the dialog no longer is, and must not disturb the login screen.
        release(OK_AT);
        Touch::onlyClick.reset();
        EXPECT_TRUE(MainLogin::isShow);
    }
}

TEST_F(SystemErrorTest, AClosedConnectionOnTheLoginScreensRestartsTheLoginRoad) {
    // Set to true beforehand so that the change to false can be seen.
    LoginData::isCanLogin = true;
    EventManager::dispatchEvent(ServerManager::SOCKET_CLOSE, true);
    EXPECT_FALSE(SystemError::systemWarn());
    EXPECT_FALSE(LoginData::isCanLogin);

    playing();
    EventManager::dispatchEvent(ServerManager::SOCKET_CLOSE, true);
    EXPECT_EQ(shownText(), LanguageConfig::getMsg(562));
    EXPECT_TRUE(onTop(SystemError::systemWarn()));
    // It answers on the press too, through a guide's tap filter.
    Touch::onlyClick = "guideTarget";
    press(OK_AT);
    EXPECT_TRUE(MainLogin::isShow);
    EXPECT_FALSE(SystemError::systemWarn());
    release(OK_AT);
    Touch::onlyClick.reset();
}

TEST_F(SystemErrorTest, ANoticeReplacesTheDisconnectionDialog) {
    playing();
    EventManager::dispatchEvent(ServerManager::SOCKET_CLOSE, true);
    auto warn = SystemError::systemWarn();
    EventManager::dispatchEvent("error_pack_recv2", true);
    // The open dialog is reused with a new text, not closed and replaced by another.
    EXPECT_EQ(SystemError::systemWarn(), warn);
    EXPECT_EQ(shownText(), LanguageConfig::getMsg(561));
    // It also has to be the last child of the root, so nothing lies over it.
    EXPECT_EQ(ViewManager::ALL_LAYER->getChildIndex(warn.get()), ViewManager::ALL_LAYER->numChildren() - 1);
    press(OK_AT);
    release(OK_AT);
    EXPECT_TRUE(MainLogin::isShow);
    EXPECT_FALSE(SystemError::systemWarn());
}

TEST_F(SystemErrorTest, OtherNoticeTypesChangeNothing) {
    playing();
    EXPECT_EQ(EventManager::dispatchEvent("error_pack_recv3", true), 0);
    EXPECT_FALSE(SystemError::systemWarn());
    EXPECT_FALSE(MainLogin::isShow);
}

TEST_F(SystemErrorTest, OnePayBackNoticeAtATimeBesideTheSystemDialog) {
    playing();
    EventManager::dispatchEvent(SystemError::PAY_BACK_EVENT, rt::Value::array({"返利一"}));
    // The second message arrives while the first is open and is dropped: the text stays the first
    // one's, and no dialog follows after OK.
    EventManager::dispatchEvent(SystemError::PAY_BACK_EVENT, rt::Value::array({"返利二"}));
    auto payBack = SystemError::payBackWarn();
    ASSERT_TRUE(payBack);
    EXPECT_EQ(payBack->questionText(), "返利一");
    EXPECT_TRUE(onTop(payBack));
    EXPECT_FALSE(SystemError::systemWarn());

    Touch::onlyClick = "guideTarget";
    press(OK_AT);
    EXPECT_FALSE(SystemError::payBackWarn());
    release(OK_AT);
    Touch::onlyClick.reset();
    EXPECT_FALSE(payBack->parent());
    // Unlike the system dialog, this OK does not lead back to the login.
    EXPECT_FALSE(MainLogin::isShow);

    // A notice without its text is dropped; the next proper one shows.
    for (const rt::Value& bad : {rt::Value(), rt::Value("bare"), rt::Value::array({3})}) {
        // Rejected are an empty value, a bare string outside an array, and an array whose first
        // element is a number.
        EventManager::dispatchEvent(SystemError::PAY_BACK_EVENT, bad);
        EXPECT_FALSE(SystemError::payBackWarn());
    }
    EventManager::dispatchEvent(SystemError::PAY_BACK_EVENT, rt::Value::array({"返利三"}));
    ASSERT_TRUE(SystemError::payBackWarn());
    EXPECT_EQ(SystemError::payBackWarn()->questionText(), "返利三");
}

}  // namespace
