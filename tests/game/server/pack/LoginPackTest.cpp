/*
 * Covers the bug report from LoginPack's frame up to the LoginData model that waits for its
 * answer. Requests are read from the server's record, and answers are pushed from the server and
 * reach the listeners only while the loop runs.
 */
#include "game/server/pack/LoginPack.h"

#include "game/data/login/LoginData.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Heard;
using packtest::text;

class LoginPackTest : public packtest::PackLinkTest {};

TEST_F(LoginPackTest, ABugReportIsAOneTextJsonArrayWhateverItHolds) {
    // Mixes non-ASCII text, quotes, a backslash, markup and a newline. The body is parsed before
    // comparing, so the test fixes the content and not the way it is escaped.
    const std::string report = "闪退\"了\"\\ <b>x</b>\n";
    LoginPack::sendBugInfo(report);
    const auto& frames = sent(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, PackConfig::LOGIN);
    EXPECT_EQ(frames[0].type, LoginPack::SEND_BUG_INFO);
    const rt::Value body = frames[0].json();
    ASSERT_TRUE(body.isArray());
    EXPECT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].toString(), report);
}

TEST_F(LoginPackTest, EveryTypeIsAnnouncedAndUndecodablePayloadsAreDropped) {
    Heard bug("pack_login_recv9");
    Heard other("pack_login_recv4242");
    server.push({PackConfig::LOGIN, 9, text("[0]"), false, 0});
    server.push({PackConfig::LOGIN, 9, text("[1]"), false, 0});
    server.push({PackConfig::LOGIN, 9, text("[0"), false, 0});
    server.push({PackConfig::LOGIN, 4242, text("{}"), false, 0});
    // Type 4242 was pushed last, so hearing it means that the three type 9 frames, the broken one
    // included, have been dealt with.
    ASSERT_TRUE(loop.runUntil([&] { return other.values.size() == 1; }));
    ASSERT_EQ(bug.values.size(), 2u);
    EXPECT_EQ(bug.values[0][0].toInt(), 0);
    EXPECT_EQ(bug.values[1][0].toInt(), 1);
    EXPECT_EQ(logged.size(), 1u);
}

// Answers are matched by type only, so the first answer serves every report
// that was waiting, each callback once.
TEST_F(LoginPackTest, TheLoginModelHandsTheFirstBugAnswerToEveryWaitingSenderOnce) {
    std::vector<rt::Value> first, second;
    LoginData::sendBugInfo("a", [&](const rt::Value& v) { first.push_back(v); });
    LoginData::sendBugInfo("b", [&](const rt::Value& v) { second.push_back(v); });
    ASSERT_EQ(sent(2).size(), 2u);
    server.push({PackConfig::LOGIN, 9, text("[1]"), false, 0});
    server.push({PackConfig::LOGIN, 9, text("[0]"), false, 0});
    // Registered before the loop runs again, so it counts both answers. Waiting for the second
    // shows that it was announced, while the senders' lists still hold just the first one, [1].
    Heard after("pack_login_recv9");
    ASSERT_TRUE(loop.runUntil([&] { return after.values.size() == 2; }));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0][0].toInt(), 1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0][0].toInt(), 1);
}

}  // namespace
