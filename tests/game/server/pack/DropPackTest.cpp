// Message 1016 over the link from the in-process server: the drop table's
// versioned fetch (type 1, the table reply form) and the pushes of further
// rows (type 2, JSON) that the table takes in once it is complete.
#include "game/server/pack/DropPack.h"

#include <string>

#include "game/data/table/DropTable.h"
#include "game/data/table/TableLink.h"
#include "game/server/PackConfig.h"

namespace {

using tabletest::Bytes;
using tabletest::bytesOf;
using tabletest::join;
using tabletest::version;

class DropPackTest : public tabletest::TableLinkTest {
protected:
    void SetUp() override {
        TableLinkTest::SetUp();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "pack" || tag == "table") logged.emplace_back(message);
        });
        DropTable::data.clear();
    }
    void TearDown() override {
        DropTable::data.clear();
        TableLinkTest::TearDown();
    }
    void push(int type, const Bytes& payload) {
        server.push({PackConfig::DROP, static_cast<uint16_t>(type), payload, false, 0});
        settle();
    }
    const devserver::ConnectionLog::Frame& request(size_t n) {
        EXPECT_TRUE(loop.runUntil([&] { return link().frames.size() >= n; }));
        return link().frames.at(n - 1);
    }
};

TEST_F(DropPackTest, TheTableIsFetchedByVersionAndLaterRowsJoinIt) {
    DropTable::init();
    const auto& first = request(1);
    EXPECT_EQ(first.id, PackConfig::DROP);
    EXPECT_EQ(first.type, DropPack::GET_DROP_TABLE);
    EXPECT_TRUE(first.payload.empty());  // nothing stored: no version

    // Rows pushed before the table is complete are not taken in.
    push(DropPack::GET_OTHER_DROP_TABLE, bytesOf("[[9,[[3,1003,1,10000,0]]]]"));
    EXPECT_TRUE(DropTable::data.empty());

    push(DropPack::GET_DROP_TABLE, join({{0}, version(0x21), bytesOf("[[7,[[3,1001,2,10000,0]]]]")}));
    ASSERT_EQ(DropTable::data.count(7), 1u);
    EXPECT_EQ(DropTable::data[7][0]->id, 1001);
    EXPECT_EQ(storedVersion(DropTable::SHARED_OBJ_KEY), version(0x21));

    // A push adds rows and replaces a row of the same drop id; a malformed
    // row is left out, a payload that is not JSON dropped whole.
    push(DropPack::GET_OTHER_DROP_TABLE,
         bytesOf("[[8,[[3,1002,1,10000,0]]],[7,[[1,3,50,10000,0]]],[\"x\"]]"));
    push(DropPack::GET_OTHER_DROP_TABLE, bytesOf("[[10,"));
    EXPECT_EQ(DropTable::data.size(), 2u);
    EXPECT_EQ(DropTable::data[8][0]->id, 1002);
    EXPECT_EQ(DropTable::data[7][0]->num, 50);
    EXPECT_EQ(logged, (std::vector<std::string>{"drop_table left out 1 malformed rows",
                                                "DropPack dropped type 2: payload does not decode"}));
}

// A later login asks with the stored version; the server's confirmation
// takes the stored copy.
TEST_F(DropPackTest, AConfirmedVersionTakesTheStoredCopy) {
    store(DropTable::SHARED_OBJ_KEY, entry(version(0x33), deflated("[[5,[[3,1005,4,10000,0]]]]")));
    DropTable::init();
    EXPECT_EQ(request(1).payload, version(0x33));
    push(DropPack::GET_DROP_TABLE, {1});
    ASSERT_EQ(DropTable::data.count(5), 1u);
    EXPECT_EQ(DropTable::data[5][0]->num, 4);
}

}  // namespace
