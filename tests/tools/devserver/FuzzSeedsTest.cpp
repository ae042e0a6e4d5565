/*
 * Builds a Scenario from JSON, takes its frames as fuzz seeds with FuzzSeeds::of and checks the
 * bytes. A seed is a big-endian id, type and payload length of two bytes each, then the payload,
 * so the payload starts at offset 6. The tests pin the order, the dropping of repeats, the length
 * cut and the table-reply check, which takes the payload without those six bytes.
 */
#include "devserver/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace devserver {
namespace {

using Bytes = std::vector<uint8_t>;

Scenario parse(const std::string& json) {
    auto parsed = Scenario::parse(json, std::filesystem::temp_directory_path());
    EXPECT_TRUE(parsed) << parsed.error();
    return parsed ? std::move(parsed.value()) : Scenario{};
}

// The connect frames come first, then the replies; a frame sent twice is one
// seed; the compressed flag does not change the payload the codec gets.
TEST(FuzzSeedsTest, EachDistinctFrameIsOneMessageInTheScenariosOrder) {
    const Scenario scenario = parse(R"({
        "onConnect": [{"id": 1001, "type": 1, "text": "hi"}],
        "rules": [
            {"id": 1000, "reply": [{"id": 1001, "type": 1, "text": "hi"}, {"id": 1002, "type": 258, "u8": 7}]},
            {"id": 1003, "reply": [{"id": 1024, "type": 1, "deflate": true,
                                    "parts": [{"u8": 0}, {"hex": "00112233445566778899aabbccddeeff"}, {"json": [1]}]}]}
        ]})");
    const auto seeds = FuzzSeeds::of(scenario);
    ASSERT_EQ(seeds.size(), 3u);
    // 1001 is 0x03E9, the type is 0x0001 and the length 2 covers "hi".
    EXPECT_EQ(seeds[0], (Bytes{0x03, 0xE9, 0, 1, 0, 2, 'h', 'i'}));
    EXPECT_EQ(seeds[1], (Bytes{0x03, 0xEA, 0x01, 0x02, 0, 1, 7}));
    // One u8, sixteen hex bytes and the three characters of "[1]" follow the header.
    ASSERT_EQ(seeds[2].size(), 6u + 1 + 16 + 3);
    EXPECT_FALSE(FuzzSeeds::isTableReply(std::span(seeds[0]).subspan(6)));
    EXPECT_TRUE(FuzzSeeds::isTableReply(std::span(seeds[2]).subspan(6)));
}

TEST(FuzzSeedsTest, APayloadBeyondALengthIsCutToIt) {
    const Scenario scenario =
        parse(R"({"onConnect": [{"id": 5, "type": 1, "text": ")" + std::string(70000, 'x') + R"("}]})");
    const auto seeds = FuzzSeeds::of(scenario);
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_EQ(seeds[0].size(), 6 + FuzzSeeds::MAX_PAYLOAD);
    // 70000 does not fit the two-byte length field, so it reads 0xFFFF after the cut.
    EXPECT_EQ(seeds[0][4], 0xFF);
    EXPECT_EQ(seeds[0][5], 0xFF);
}

}  // namespace
}  // namespace devserver
