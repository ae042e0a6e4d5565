/*
 * Checks that SystemPack's requests are frames without a body, down to their bytes, and that a
 * reply is announced only when it holds a finite number under type 1.
 */
#include "game/server/pack/SystemPack.h"

#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Heard;

class SystemPackTest : public packtest::PackLinkTest {};

TEST_F(SystemPackTest, TheClockRequestAndTheNoticesAreBareFrames) {
    // Four calls but three frames: types 1 to 3 follow the order of the first three calls.
    SystemPack::getServerTime();
    SystemPack::pass24();
    SystemPack::pass7();
    SystemPack::sendData();
    const auto& frames = sent(3);
    ASSERT_EQ(frames.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::SYSTEM);
        EXPECT_EQ(frames[i].type, static_cast<int>(i) + 1);
        EXPECT_TRUE(frames[i].payload.empty());
    }
    // The 8-byte frames: a length of 4, the id and the type.
    const auto& bytes = log().bytes;
    ASSERT_GE(bytes.size(), 8u);
    const std::vector<uint8_t> last(bytes.end() - 8, bytes.end());
    // Big-endian fields: length 4 in four bytes, then id 1 and type 3 in two bytes each.
    EXPECT_EQ(last, (std::vector<uint8_t>{0, 0, 0, 4, 0, 1, 0, 3}));
}

TEST_F(SystemPackTest, OnlyAFiniteServerTimeIsPassedOn) {
    Heard time("pack_system_server_time_recv");
    Heard generic("pack_system_recv");
    // Of eight cases two are announced, types 2 and 3 pass without event or log entry, and four
    // are logged: a quoted number, an array, 1e999, which is beyond the range of a double, and
    // empty text.
    const std::pair<int, std::string_view> cases[] = {
        {1, "1700000000"},     {1, "1700000000.5"}, {2, "1"},     {3, "1"},
        {1, "\"1700000000\""}, {1, "[1700000000]"}, {1, "1e999"}, {1, ""},
    };
    for (const auto& [type, json] : cases) {
        rt::ByteArray payload(json);
        SystemPack::recvData(type, payload);
    }
    ASSERT_EQ(time.values.size(), 2u);
    EXPECT_EQ(time.values[0].toNumber(), 1700000000);
    EXPECT_EQ(time.values[1].toNumber(), 1700000000.5);
    EXPECT_TRUE(generic.values.empty());
    EXPECT_EQ(logged.size(), 4u);
}

}  // namespace
