/*
 * Checks UiHelpPack in both directions. Requests are read back as the frames that arrived, and
 * replies go to recvData as raw bytes, with Heard objects collecting what is announced under an
 * event name ending in the reply type. A payload that does not decode must reach no listener and
 * leave a log line.
 */
#include "game/server/pack/UiHelpPack.h"

#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Bytes;
using packtest::Heard;
using packtest::join;
using packtest::text;

const Bytes VERSION = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                       0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f};

class UiHelpPackTest : public packtest::PackLinkTest {};

TEST_F(UiHelpPackTest, TheTableRequestCarriesTheVersionOrNothing) {
    // Null gives an empty payload; a version is sent as its 16 raw bytes, with nothing ahead of
    // them.
    UiHelpPack::getUiHelpTable(nullptr);
    const rt::ByteArray version(VERSION);
    UiHelpPack::getUiHelpTable(&version);
    const auto& frames = sent(2);
    ASSERT_EQ(frames.size(), 2u);
    for (const auto& frame : frames) {
        EXPECT_EQ(frame.id, PackConfig::UI_HELP);
        EXPECT_EQ(frame.type, UiHelpPack::RECV_UIHELP_TABLE);
    }
    EXPECT_TRUE(frames[0].payload.empty());
    EXPECT_EQ(frames[1].payload, VERSION);
}

TEST_F(UiHelpPackTest, TableRepliesAndOtherTypesAreDecodedOrDropped) {
    Heard table("pack_uihelp_recv100");
    Heard other("pack_uihelp_recv7");
    const Bytes rows = text(R"([[300001,3,"x","tip"]])");
    // A lone 1 announces effect true; a 0 needs 16 version bytes before the rows. The empty
    // payload and the one with 15 version bytes are dropped, so four inputs give two events.
    const Bytes cases[] = {
        {0x01},
        join({{0x00}, VERSION, rows}),
        {},
        join({{0x00}, Bytes(VERSION.begin(), VERSION.begin() + 15)}),
    };
    for (const Bytes& c : cases) {
        rt::ByteArray payload(c);
        UiHelpPack::recvData(UiHelpPack::RECV_UIHELP_TABLE, payload);
    }
    ASSERT_EQ(table.values.size(), 2u);
    EXPECT_TRUE(table.values[0]["effect"].strictEquals(true));
    EXPECT_TRUE(table.values[1]["effect"].strictEquals(false));
    EXPECT_EQ(table.values[1]["version"].asBytes()->vector(), VERSION);
    EXPECT_EQ(table.values[1]["byte"].asBytes()->vector(), rows);

    // A table reply under another type is plain JSON, and fails as JSON.
    for (const Bytes& c : {text(R"({"a":1})"), join({{0x01}})}) {
        rt::ByteArray payload(c);
        UiHelpPack::recvData(7, payload);
    }
    ASSERT_EQ(other.values.size(), 1u);
    EXPECT_EQ(other.values[0]["a"].toInt(), 1);
    // Two dropped table replies plus the byte 0x01 read as JSON make three.
    EXPECT_EQ(logged.size(), 3u);
}

}  // namespace
