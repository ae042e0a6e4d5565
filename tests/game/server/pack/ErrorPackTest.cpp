/*
 * Pushes error frames from the in-process server and checks that each type raises its own event
 * carrying plain true, with the body left unparsed.
 */
#include "game/server/pack/ErrorPack.h"

#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Heard;

class ErrorPackTest : public packtest::PackLinkTest {};

TEST_F(ErrorPackTest, EveryNoticeIsAnnouncedUnderItsTypeWhateverItsBody) {
    Heard otherLogin("error_pack_recv1");
    Heard maintain("error_pack_recv2");
    Heard other("error_pack_recv7");
    server.push({PackConfig::ERROR, ErrorPack::ERROR_OTHER_LOGIN, {}, false, 0});
    server.push({PackConfig::ERROR, ErrorPack::ERROR_MAINTAIN, packtest::text("not json {"), false, 0});
    server.push({PackConfig::ERROR, 7, packtest::text("[1,2]"), false, 0});
    // Frames arrive in the order pushed, so once the last one (type 7) is heard the two before it
    // have been handled too.
    ASSERT_TRUE(loop.runUntil([&] { return !other.values.empty(); }));
    ASSERT_EQ(otherLogin.values.size(), 1u);
    EXPECT_TRUE(otherLogin.values[0].strictEquals(true));
    EXPECT_EQ(maintain.values.size(), 1u);
    EXPECT_EQ(other.values.size(), 1u);
    EXPECT_TRUE(logged.empty());
}

}  // namespace
