// The bug report form on a stage, linked to the scripted server: the
// placeholder and the focus, what is refused before sending, and the report
// as the server receives it and answers it.
#include "game/view/ui/popup/systemFrame/BugBackFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "../../../ViewFixture.h"
#include "devserver/DevServer.h"
#include "game/LanguageConfig.h"
#include "game/server/PackConfig.h"
#include "game/server/ServerManager.h"
#include "game/server/pack/LoginPack.h"
#include "runtime/text/TextField.h"

namespace {

using rt::PointerPhase;

// With the skin at the stage centre (480, 320): the field spans stage
// (280, 220) to (680, 340), the send button (530, 380) to (590, 420), the
// close button (730, 120) to (770, 160).
const char* const SKIN = R"(<skins>
<sprite class="asset.ui.active.bugMc">
  <shape name="panel"><rect x="-320" y="-220" width="640" height="440" fill="#1C2330"/></shape>
  <text name="infoTxt" x="-200" y="-100" width="400" height="120" type="input" wordWrap="true" multiline="true"/>
  <sprite name="sendBtn" x="50" y="60"><shape><rect width="60" height="40" fill="#996600"/></shape></sprite>
  <sprite name="closeBtn" x="250" y="-200"><shape><rect width="40" height="40" fill="#990000"/></shape></sprite>
</sprite>
</skins>
)";

// Runs the form against a server in the same process over a real TCP link, so a test sees both
// what the player sees and the frames that arrived.
class BugBackFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        stage = worldStage();
        writeSkin(BugBackFrame::skinUrl(), SKIN);
        ServerManager::init();
        devserver::DevServer::Options options;
        // Only the TCP side is needed. The port is asked of the server after start(), so
        // connecting has to come second.
        options.http = false;
        ASSERT_TRUE(server.start(options));
        ServerManager::connect("127.0.0.1", server.tcpPort());
        // The connection count is tested first because log() reads connection 0, which exists only
        // once the client is linked. Waiting for the handshake as well means every test starts on
        // a finished link.
        ASSERT_TRUE(
            loop().runUntil([&] { return server.connectionCount() == 1 && log().handshakeReceived; }));
    }
    void TearDown() override {
        ServerManager::closeConnect();
        ViewFixture::TearDown();
    }
    static rt::RunLoop& loop() { return rt::RunLoop::instance(); }
    const devserver::ConnectionLog& log() { return server.connection(0); }

    // Showing the form starts loading its skin, so the load is waited out and two frames run
    // before the form is tapped. Callers check the result, which is null if the cast fails.
    std::shared_ptr<BugBackFrame> open() {
        auto form = std::dynamic_pointer_cast<BugBackFrame>(PopupLayer::show(FrameClass::of<BugBackFrame>()));
        loop().runUntil([] { return !UiLoader::isLoading(); });
        frames(2);
        return form;
    }
    void tap(double x, double y) { tapOn(*stage, x, y); }
    // Each point lies 10 to 20 pixels inside its part: (300, 240) in the field from (280, 220),
    // (540, 390) in the send button from (530, 380), (740, 130) in the close button from (730,
    // 120).
    void tapField() { tap(300, 240); }
    void tapSend() { tap(540, 390); }
    void tapClose() { tap(740, 130); }
    // The reports the server has, once it has n of them.
    size_t reportsAfter(size_t n) {
        // The wait ends at n or more, and the count is then read afresh, so comparing the result
        // with n also catches a report sent twice.
        loop().runUntil([&] { return reports() >= n; });
        return reports();
    }
    size_t reports() {
        size_t n = 0;
        // The log holds whatever frames the client sent, so reports are picked out by both pack id
        // and type.
        for (const auto& frame : log().frames)
            if (frame.id == PackConfig::LOGIN && frame.type == LoginPack::SEND_BUG_INFO) ++n;
        return n;
    }
    // Pushes the reply as raw JSON bytes without the terminating zero, then waits for the busy
    // cover to go. A report must be pending, or the cover is already gone and the wait ends at
    // once.
    void answer(const char* json) {
        server.push({PackConfig::LOGIN, LoginPack::SEND_BUG_INFO,
                     std::vector<uint8_t>(json, json + strlen(json)), false, 0});
        loop().runUntil([] { return !SmallLoading::isShow(); });
        frames(2);
    }
    static bool showing() { return PopupLayer::isShowing(FrameClass::of<BugBackFrame>()); }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }

    std::shared_ptr<rt::Stage> stage;
    devserver::DevServer server;
};

TEST_F(BugBackFrameTest, ThePlaceholderGivesWayToTheFocusAndComesBackOnAnEmptyField) {
    auto form = open();
    ASSERT_TRUE(form && form->infoTxt);
    const auto& field = *form->infoTxt;
    EXPECT_EQ(form->STR, LanguageConfig::getMsg(1231));
    EXPECT_EQ(field.text(), form->STR);
    // The placeholder is told from typed text by its colour and by having no filter; a focused
    // field carries one filter.
    EXPECT_NE(field.htmlText().find("#625D50"), std::string::npos);
    EXPECT_EQ(field.textColor(), 0x625D50u);
    EXPECT_TRUE(field.filters().empty());
    EXPECT_EQ(field.maxChars(), BugBackFrame::MAX_CHARS);

    tapField();
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(field.length(), 0u);
    EXPECT_EQ(field.filters().size(), 1u);

    // Taking the focus away with the field empty brings the placeholder back.
    stage->setFocus(nullptr);
    EXPECT_EQ(field.text(), form->STR);
    EXPECT_TRUE(field.filters().empty());

    // Typed text stays when the focus leaves.
    tapField();
    stage->injectText("卡住了");
    stage->setFocus(nullptr);
    EXPECT_EQ(field.text(), "卡住了");
}

TEST_F(BugBackFrameTest, ThePlaceholderOrAnEmptyFieldIsNeverSent) {
    auto form = open();
    ASSERT_TRUE(form && form->infoTxt);
    const std::string empty = LanguageConfig::getMsg(1232);

    tapSend();  // the placeholder on show
    EXPECT_EQ(lastToast(), empty);
    tapField();
    tapSend();  // focused and empty
    EXPECT_EQ(lastToast(), empty);
    // Focusing again clears the field before the words are injected; the check below makes sure
    // they stand there once, as typed text. The form still refuses them, since it cannot be told
    // to send its own placeholder.
    tapField();
    stage->injectText(form->STR);  // the placeholder's words, typed
    ASSERT_EQ(form->infoTxt->text(), form->STR);
    tapSend();
    EXPECT_EQ(lastToast(), empty);

    // No busy cover means no request was started, and the five frames give a stray report time to
    // reach the server before the count is read.
    EXPECT_FALSE(SmallLoading::isShow());
    loop().runFrames(5);
    EXPECT_EQ(reports(), 0u);
    EXPECT_TRUE(showing());
}

TEST_F(BugBackFrameTest, AReportTravelsAsDataAndARefusalKeepsItForAnotherTry) {
    auto form = open();
    ASSERT_TRUE(form && form->infoTxt);
    tapField();
    // Markup and quotes typed by the player are text, here and on the wire.
    const std::string report = "商店\"卡死\" <font color='#FF0000'>x</font>";
    stage->injectText(report);
    tapSend();
    EXPECT_TRUE(SmallLoading::isShow());
    ASSERT_EQ(reportsAfter(1), 1u);
    // The report is the latest frame at this point, so the last entry of the log is the one to
    // check. Its payload is an array holding just the text.
    const auto& sent = log().frames.back();
    EXPECT_TRUE(sent.json().isArray());
    EXPECT_EQ(sent.json()[0].toString(), report);
    EXPECT_EQ(sent.json().size(), 1u);

    // While the server answers, the busy backdrop takes the taps.
    tapClose();
    tapSend();
    EXPECT_TRUE(showing());
    loop().runFrames(5);
    EXPECT_EQ(reports(), 1u);

    // A first element of 1 is a refusal: message 1233, with the form and its text left as they
    // were. With 0, further down, message 855 appears, the form closes and the field is emptied.
    answer("[1]");
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1233));
    EXPECT_TRUE(showing());
    EXPECT_EQ(form->infoTxt->text(), report);

    // Sent again without typing, which works only because the refusal kept the text. The count
    // runs over the whole connection, so the second report makes it 2.
    tapSend();
    ASSERT_EQ(reportsAfter(2), 2u);
    answer("[0]");
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(855));
    EXPECT_FALSE(showing());
    // The backdrop must go together with the skin, or it would stay on the layer after the form
    // has closed.
    EXPECT_EQ(PopupLayer::instance->numChildren(), 0);
    EXPECT_EQ(form->infoTxt->length(), 0u);

    // The next opening starts with the placeholder again.
    PopupLayer::show(FrameClass::of<BugBackFrame>());
    EXPECT_EQ(form->infoTxt->text(), form->STR);
}

TEST_F(BugBackFrameTest, OneHundredAndFiftyCharactersGoNoFurther) {
    auto form = open();
    ASSERT_TRUE(form && form->infoTxt);
    tapField();
    std::string typed;
    // The limit counts characters, not bytes: each of these takes 3 bytes in UTF-8, so 151 of them
    // are 453 bytes, and the 150 kept are the first 450.
    for (int i = 0; i < 151; ++i) typed += "错";
    stage->injectText(typed);
    EXPECT_EQ(form->infoTxt->length(), 150u);
    tapSend();
    ASSERT_EQ(reportsAfter(1), 1u);
    EXPECT_EQ(log().frames.back().json()[0].toString(), typed.substr(0, 150 * 3));

    // An answer that is no result array is a refusal, and the form stays.
    answer("\"ok\"");
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1233));
    EXPECT_TRUE(showing());
}

TEST_F(BugBackFrameTest, TheCloseButtonEmptiesTheForm) {
    auto form = open();
    ASSERT_TRUE(form && form->infoTxt);
    tapField();
    // Unsent text is dropped on closing, so the next opening shows the placeholder and not the old
    // words.
    stage->injectText("掉线");
    tapClose();
    EXPECT_FALSE(showing());
    EXPECT_EQ(form->infoTxt->length(), 0u);
    PopupLayer::show(FrameClass::of<BugBackFrame>());
    EXPECT_EQ(form->infoTxt->text(), form->STR);
    EXPECT_TRUE(showing());
}

TEST_F(BugBackFrameTest, TheInstalledSkinIsAWorkingForm) {
    auto bytes = rt::fs::readAll(TOVAN_SOURCE_DIR "/assets/ui/bug.skn");
    ASSERT_TRUE(bytes);
    // Overwrites the small skin from SetUp, and has to do so before open() loads it.
    writeSkin(BugBackFrame::skinUrl(), std::string(bytes.value().begin(), bytes.value().end()));
    auto form = open();
    ASSERT_TRUE(form && form->skin && form->infoTxt);
    EXPECT_EQ(form->infoTxt->type(), rt::TextFieldType::Input);
    EXPECT_TRUE(form->skin->getChildByName("sendBtn"));
    EXPECT_TRUE(form->skin->getChildByName("closeBtn"));
    EXPECT_EQ(form->infoTxt->text(), form->STR);
}

}  // namespace
