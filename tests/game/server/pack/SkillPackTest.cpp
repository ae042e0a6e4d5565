/*
 * Checks SkillPack's events and requests. Incoming types are pushed one at a time from the server
 * and so pass through the link, while the edge cases go directly to recvData. Outgoing requests
 * are read back from the server's record.
 */
#include "game/server/pack/SkillPack.h"

#include <memory>
#include <string>
#include <vector>

#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;

class SkillPackTest : public packtest::PackLinkTest {};

TEST_F(SkillPackTest, EveryTypeIsAnnouncedWithItsParsedPayload) {
    const int types[] = {1, 2, 3, 4, 6, 10, 11, 12, 13, 14, 100, 101, 103, 1000};
    std::vector<std::unique_ptr<Heard>> heards;
    for (int type : types) {
        // Held by pointer until the test ends, since the registered callback keeps the address of
        // its Heard.
        heards.push_back(std::make_unique<Heard>(SkillPack::eventOf(type)));
        Heard& heard = *heards.back();
        devserver::Scenario::Frame frame;
        frame.id = PackConfig::SKILL;
        frame.type = static_cast<uint16_t>(type);
        const std::string json = "[" + std::to_string(type) + "]";
        frame.payload.assign(json.begin(), json.end());
        server.push(frame);
        ASSERT_TRUE(loop.runUntil([&] { return !heard.values.empty(); })) << type;
        EXPECT_EQ(heard.values[0][0].toInt(), type);
    }
    // A bare value is a payload too; empty or broken text is not.
    Heard bare(SkillPack::eventOf(101));
    // "1" is announced although it is neither array nor object. This listener was made after the
    // pushed type 101 had been handled, so it counts only these three payloads.
    for (std::string_view payload : {"1", "", "[1"}) {
        rt::ByteArray bytes(payload);
        SkillPack::recvData(101, bytes);
    }
    EXPECT_EQ(bare.values.size(), 1u);
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(SkillPackTest, RequestsCarryTheirTypeAndPayload) {
    SkillPack::getSkillTable({});
    SkillPack::styleLvUp(51, 6);
    SkillPack::setSkill({1, 2, 3, 4, 5, 6});
    const auto& frames = sent(3);
    ASSERT_EQ(frames.size(), 3u);
    // An empty list still sends "[]" and not an empty body. Type 2000 is sent only; it is not
    // among the incoming types above.
    const std::pair<int, std::string> expected[] = {{6, "[]"}, {100, "[51,6]"}, {2000, "[1,2,3,4,5,6]"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::SKILL);
        EXPECT_EQ(frames[i].type, expected[i].first);
        EXPECT_EQ(frames[i].text(), expected[i].second);
    }
}

}  // namespace
