// The gift-code road: the activity NPC's dialog leads to the gift-code
// window; blanks only and a text no code has go to the server and are
// refused there, a used code is refused too, and a good code typed with
// blanks around it closes the window with its prizes.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/server/pack/TicketPack.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/cdKeyFrame/CdKeyFrame.h"
#include "game/view/ui/reward/Reward.h"
#include "road/LoginRoad.h"
#include "runtime/text/TextField.h"

namespace {

class CdKeyRoadTest : public tovan::test::LoginRoad {
protected:
    int sent(const std::string& frame) { return static_cast<int>(heardCount(frame)); }
};

TEST_F(CdKeyRoadTest, TheNpcDialogLeadsToGiftCodesThatTheServerJudges) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    // As the activity NPC's tap asks whether its dialog may open.
    TicketPack::isShow();
    ASSERT_TRUE(road.runUntil([&] { return road.find("cdKeyBtn") != nullptr; }, 3000)) << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("cdKeyBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("cdKeyMc.getBtn") != nullptr; }, 5000)) << logged();
    road.runFor(500);
    EXPECT_EQ(text("cdKeyMc.txt"), LanguageConfig::getMsg(CdKeyFrame::MSG_PLACEHOLDER));
    EXPECT_TRUE(road.matches("cd-key"));

    // Nothing typed: the placeholder says what to do.
    ASSERT_TRUE(road.tap("cdKeyMc.getBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(CdKeyFrame::MSG_PLACEHOLDER)));
    road.runFor(2500);

    // Blanks only, and a text no code has: both go to the server, which
    // refuses them.
    retype("cdKeyMc.txt", " 　 ");
    ASSERT_TRUE(road.tap("cdKeyMc.getBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(CdKeyFrame::refusalOf(1)); }, 3000)) << logged();
    EXPECT_TRUE(heardWith("1042/1", "\"\""));
    EXPECT_FALSE(toasted(LanguageConfig::getMsg(CdKeyFrame::MSG_PLACEHOLDER)));
    road.runFor(2500);
    retype("cdKeyMc.txt", "<b>x</b>");
    ASSERT_TRUE(road.tap("cdKeyMc.getBtn"));
    ASSERT_TRUE(road.runUntil([&] { return sent("1042/1") == 2; }, 3000)) << logged();
    EXPECT_TRUE(heardWith("1042/1", "\"<b>x</b>\""));
    road.runFor(300);
    EXPECT_TRUE(toasted(CdKeyFrame::refusalOf(1)));
    road.runFor(2500);

    retype("cdKeyMc.txt", "USED2025");
    ASSERT_TRUE(road.tap("cdKeyMc.getBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(CdKeyFrame::refusalOf(2)); }, 3000)) << logged();
    EXPECT_TRUE(ActiveLayer::childFrame);
    road.runFor(300);
    EXPECT_TRUE(road.matches("cd-key-used"));
    road.runFor(2500);

    retype("cdKeyMc.txt", " TOVAN　2026 ");
    ASSERT_TRUE(road.tap("cdKeyMc.getBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000)) << logged();
    EXPECT_EQ(sent("1042/1"), 4);
    ASSERT_TRUE(road.runUntil([] { return Reward::waiting() > 0; }, 3000)) << logged();
}

}  // namespace
