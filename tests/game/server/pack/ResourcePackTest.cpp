/*
 * Checks that ResourcePack's request body has one or two texts, and that replies are either parsed
 * and announced or dropped with a log entry.
 */
#include "game/server/pack/ResourcePack.h"

#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Heard;

class ResourcePackTest : public packtest::PackLinkTest {};

TEST_F(ResourcePackTest, TheSecondTextGoesOutOnlyWhenItIsNotEmpty) {
    // Leaving the second text out and passing an empty one must give the same one-element array;
    // only "v2" adds a second element.
    ResourcePack::getSource("ui/a.png");
    ResourcePack::getSource("ui/a.png", "");
    ResourcePack::getSource("ui/a.png", "v2");
    const auto& frames = sent(3);
    ASSERT_EQ(frames.size(), 3u);
    for (const auto& frame : frames) {
        EXPECT_EQ(frame.id, PackConfig::SOURCE);
        EXPECT_EQ(frame.type, ResourcePack::GET_SOURCE);
    }
    EXPECT_EQ(frames[0].text(), "[\"ui/a.png\"]");
    EXPECT_EQ(frames[1].text(), "[\"ui/a.png\"]");
    EXPECT_EQ(frames[2].text(), "[\"ui/a.png\",\"v2\"]");
}

TEST_F(ResourcePackTest, RepliesAreParsedOrDropped) {
    Heard source("pack_resource_recv1");
    // One whole reply, one empty and one cut short: a single event and two log entries.
    for (std::string_view text : {"[\"ui/a.png\",0]", "", "[\"ui/a.png\""}) {
        rt::ByteArray payload = bytes(text);
        ResourcePack::recvData(1, payload);
    }
    ASSERT_EQ(source.values.size(), 1u);
    EXPECT_EQ(source.values[0][0].toString(), "ui/a.png");
    EXPECT_EQ(logged.size(), 2u);
}

}  // namespace
