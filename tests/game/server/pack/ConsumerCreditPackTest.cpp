#include "game/server/pack/ConsumerCreditPack.h"

#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Bytes;
using packtest::Heard;
using packtest::join;
using packtest::text;

const Bytes VERSION = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                       0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

class ConsumerCreditPackTest : public packtest::PackLinkTest {};

TEST_F(ConsumerCreditPackTest, TheTableRequestCarriesTheVersionOrNothing) {
    ConsumerCreditPack::getTable(nullptr);
    const rt::ByteArray version(VERSION);
    ConsumerCreditPack::getTable(&version);
    const auto& frames = sent(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].id, PackConfig::CONSUMER_CREDIT);
    EXPECT_EQ(frames[0].type, ConsumerCreditPack::GET_DATA);
    EXPECT_TRUE(frames[0].payload.empty());
    EXPECT_EQ(frames[1].payload, VERSION);
}

TEST_F(ConsumerCreditPackTest, TableRepliesAndOtherTypesAreDecodedOrDropped) {
    Heard table("pack_consumer_credit_recv1");
    Heard other("pack_consumer_credit_recv2");
    const Bytes rows = text("[[7,\"world\",1,30]]");
    const Bytes cases[] = {
        {0x01},                                                       // the stored copy is current
        join({{0x00}, VERSION, rows}),                                // a fresh table
        join({{0x00}, VERSION}),                                      // a fresh, empty table
        {},                                                           // dropped: no first byte
        join({{0x00}, Bytes(VERSION.begin(), VERSION.begin() + 5)}),  // dropped: short version
    };
    for (const Bytes& c : cases) {
        rt::ByteArray payload(c);
        ConsumerCreditPack::recvData(1, payload);
    }
    ASSERT_EQ(table.values.size(), 3u);
    EXPECT_TRUE(table.values[0]["effect"].strictEquals(true));
    EXPECT_FALSE(table.values[0].has("version"));
    EXPECT_TRUE(table.values[1]["effect"].strictEquals(false));
    EXPECT_EQ(table.values[1]["version"].asBytes()->vector(), VERSION);
    EXPECT_EQ(table.values[1]["byte"].asBytes()->vector(), rows);
    EXPECT_EQ(table.values[2]["byte"].asBytes()->length(), 0u);

    for (std::string_view json : {"[1]", "[1"}) {
        rt::ByteArray payload(json);
        ConsumerCreditPack::recvData(2, payload);
    }
    ASSERT_EQ(other.values.size(), 1u);
    EXPECT_EQ(other.values[0][0].toInt(), 1);
    EXPECT_EQ(logged.size(), 3u);
}

}  // namespace
