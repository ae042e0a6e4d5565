/*
 * Checks that each YunYingPack query writes its type and JSON arguments, and that replies are
 * announced by type or dropped. The queries are kept as callables beside their expected frame, so
 * all are sent first and the frames are then compared by index.
 */
#include "game/server/pack/YunYingPack.h"

#include <functional>

#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Heard;

class YunYingPackTest : public packtest::PackLinkTest {};

TEST_F(YunYingPackTest, EachQueryWritesThePeriodPlatformAndServer) {
    struct Case {
        std::function<void()> send;
        int type;
        std::string payload;
    };
    // Queries called with three numbers end in 0, while getLvInfo puts its fourth argument, 12, in
    // that place. The times of getOnlineState do not fit in 32 bits and must arrive with every
    // digit.
    const Case cases[] = {
        {[] { YunYingPack::getPayInfo(1, 2, 2007); }, 1, "[1,2,2007,0]"},
        {[] { YunYingPack::getLvInfo(1, 2, 2007, 12); }, 3, "[1,2,2007,12]"},
        {[] { YunYingPack::getVipInfo(1, 2, 2007); }, 4, "[1,2,2007,0]"},
        {[] { YunYingPack::addIp("10.0.0.1"); }, 5, "\"10.0.0.1\""},
        {[] { YunYingPack::getUserStruct(1, 2, 2007); }, 6, "[1,2,2007,0]"},
        {[] { YunYingPack::getUserSurvive(1, 2, 2007); }, 7, "[1,2,2007,0]"},
        {[] { YunYingPack::getOnlineState(1700000000000, 1700000086400, 1, 3); }, 8,
         "[1700000000000,1700000086400,1,3]"},
        {[] { YunYingPack::login("stat", "pw"); }, 100, "[\"stat\",\"pw\"]"},
    };
    for (const Case& c : cases) c.send();
    const auto& frames = sent(std::size(cases));
    ASSERT_EQ(frames.size(), std::size(cases));
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::YUN_YING);
        EXPECT_EQ(frames[i].type, cases[i].type);
        EXPECT_EQ(frames[i].text(), cases[i].payload);
    }
}

TEST_F(YunYingPackTest, RepliesAreParsedOrDropped) {
    Heard pay("yun_ying_pack_recv1");
    // Only the first text is announced. The empty one counts as a failure here too, so three log
    // lines are expected.
    for (std::string_view text : {"[[1,2]]", "", "[[1,2]", "nope"}) {
        rt::ByteArray payload = bytes(text);
        YunYingPack::recvData(1, payload);
    }
    ASSERT_EQ(pay.values.size(), 1u);
    EXPECT_EQ(pay.values[0][0][1].toInt(), 2);
    EXPECT_EQ(logged.size(), 3u);
}

}  // namespace
