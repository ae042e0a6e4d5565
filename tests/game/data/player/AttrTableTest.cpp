/*
 * Checks how AttrTable turns a JSON list of [level, experience] rows into its static map, first by
 * handing rows straight to onTable, then through the whole exchange of request frame, binary reply
 * and parsed rows. The managers and the map are static, so the fixture resets them before each
 * test, and a completeNum figure covers one test alone.
 */
#include "game/data/player/AttrTable.h"

#include <vector>

#include "game/data/table/ServerTableLoader.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"

namespace {

class AttrTableTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        rt::Folders::setStorage(dir.path() / "storage");
        DataManager::reset();
        TableManager::reset();
        AttrTable::data.clear();
    }
    void TearDown() override {
        ServerTableLoader::dropPending();
        AttrTable::data.clear();
        PackLinkTest::TearDown();
    }

    rt::FileTempFolder dir;
};

TEST_F(AttrTableTest, RowsReplaceTheLevelsAndMalformedRowsAreLeftOut) {
    // Level 99 is loaded only to be replaced: after the next table it must read 0.
    AttrTable::onTable(rt::Json::parse("[[99,1]]").value());
    // Levels 1 and 2 survive; the short row, the bare 5 and the rows holding a string are skipped.
    AttrTable::onTable(rt::Json::parse(R"([[1,100],[2,250],[3],["4",400],5,[6,"600"],[2,300]])").value());
    EXPECT_EQ(AttrTable::data.size(), 2u);
    EXPECT_EQ(AttrTable::expOf(1), 100);
    // Of two rows for one level the later wins.
    EXPECT_EQ(AttrTable::expOf(2), 300);
    EXPECT_EQ(AttrTable::expOf(99), 0);
    EXPECT_EQ(AttrTable::expOf(4), 0);
    // Not a list at all: no rows, and the table still counts itself in.
    AttrTable::onTable(rt::Value::object());
    EXPECT_TRUE(AttrTable::data.empty());
    EXPECT_EQ(TableManager::completeNum(), 3);
}

TEST_F(AttrTableTest, InitFetchesTheTableOnMessage1005Type100) {
    AttrTable::init();
    const auto& frames = sent(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, PackConfig::ATTR);
    EXPECT_EQ(frames[0].type, AttrPack::GET_TABLE);
    // Nothing stored yet, so no version goes with it.
    EXPECT_TRUE(frames[0].payload.empty());

    // The JSON text begins after 17 leading bytes, so the rows are appended behind them.
    std::vector<uint8_t> reply(17, 0);
    const std::string rows = "[[12,1200],[13,1500]]";
    reply.insert(reply.end(), rows.begin(), rows.end());
    rt::ByteArray payload(reply);
    AttrPack::recvData(AttrPack::GET_TABLE, payload);
    EXPECT_EQ(AttrTable::expOf(12), 1200);
    EXPECT_EQ(AttrTable::expOf(13), 1500);
    EXPECT_EQ(TableManager::completeNum(), 1);
}

}  // namespace
