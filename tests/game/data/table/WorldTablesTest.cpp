/*
 * Loads the map, building, building level and region tables with partly damaged data. The rule
 * they share is that damage stays local: a bad entry is left out or emptied, its neighbours stay
 * readable, and a log line tells of it. Map rows are assembled from Values because their masks
 * hold byte arrays, which JSON text cannot carry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/table/BuildingAttrTable.h"
#include "game/data/table/BuildingTable.h"
#include "game/data/table/MapTable.h"
#include "game/data/table/RegInfoTable.h"
#include "game/manager/store/TableManager.h"
#include "runtime/codec/Json.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "support/world/ModelWorld.h"

namespace {

rt::Value json(std::string_view text) {
    return rt::Json::parse(text).value();
}

// The byte count is separate from w and h so that a mask can be made too small for its cells.
rt::Value mask(int w, int h, size_t bytes) {
    return rt::Value::array(
        {w, h, rt::Value(std::make_shared<rt::ByteArray>(std::vector<uint8_t>(bytes, 0xff)))});
}

class WorldTablesTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "table") logged.emplace_back(message);
        });
    }
    void TearDown() override {
        MapTable::data.clear();
        ModelWorldTest::TearDown();
    }
    std::vector<std::string> logged;
};

TEST_F(WorldTablesTest, MapsKeepWhatIsWellFormedAndEmptyTheRest) {
    // Outer keys are x, inner keys y, and each value is id, reverse flag and index. The keys "x"
    // and "y" and the value "no" are damage, which leaves the buildings at (-3, 7) and (4, -2).
    rt::Value building =
        json(R"({"-3":{"7":[1001,1,40],"x":[1,0,0],"8":"no"},"y":{"1":[2,0,0]},"4":{"-2":[1002,0,-5]}})");
    // At one bit a cell, 16 x 8 cells take 128 / 8 = 16 bytes, so the first mask just fits and the
    // second is one byte short.
    rt::Value table = rt::Value::object({
        {"1", rt::Value::array({building, mask(16, 8, 16), mask(16, 8, 15), 1536, 1024, 1, 2})},
        {"11", rt::Value::array({rt::Value(), "walk", mask(0, 8, 16)})},
        {"12", "not layers"},
    });
    MapTable::onTable(table);
    EXPECT_EQ(TableManager::completeNum(), 1);

    auto sect = MapTable::getEntry(1);
    ASSERT_TRUE(sect);
    ASSERT_EQ(sect->building.size(), 2u);
    EXPECT_EQ(sect->building[0].x, -3);
    EXPECT_EQ(sect->building[0].y, 7);
    EXPECT_EQ(sect->building[0].id, 1001);
    EXPECT_TRUE(sect->building[0].reverse);
    EXPECT_EQ(sect->building[0].index, 40);
    EXPECT_EQ(sect->building[1].index, -5);
    // A kept mask has three parts, width, height and bytes; a refused one is an empty list.
    EXPECT_EQ(sect->walk.size(), 3u);
    // 15 bytes cannot hold 16 x 8 cells.
    EXPECT_EQ(sect->alpha.size(), 0u);
    EXPECT_EQ(sect->centerX.toInt(), 1536);

    auto guild = MapTable::getEntry("11");
    ASSERT_TRUE(guild);
    EXPECT_TRUE(guild->building.empty());
    EXPECT_EQ(guild->walk.size(), 0u);
    EXPECT_EQ(guild->alpha.size(), 0u);
    // A map whose value is no array still gets an entry, so a null result is left for ids the
    // table does not name, such as 3.
    ASSERT_TRUE(MapTable::getEntry("12"));
    EXPECT_FALSE(MapTable::getEntry(3));
    EXPECT_EQ(logged.size(), 3u);  // one line per map with damage
}

TEST_F(WorldTablesTest, BuildingRowsByArtId) {
    BuildingTable::onTable(
        json(R"({"1001":[10,2,true],"1002":[0,0,0],"x":[1,1,1],"1003":"row","1004":[0,"2",0]})"));
    ASSERT_EQ(BuildingTable::data.size(), 2u);
    EXPECT_EQ(BuildingTable::getVO(1001)->layer, 10);
    EXPECT_EQ(BuildingTable::getVO(1001)->type, 2);
    EXPECT_TRUE(BuildingTable::getVO(1001)->isPlayer);
    // A row of zeros is valid: 0 is a type like others, not the sign of a missing row.
    EXPECT_EQ(BuildingTable::getVO(1002)->type, 0);
    EXPECT_FALSE(BuildingTable::getVO(1003));
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(TableManager::completeNum(), 1);
}

TEST_F(WorldTablesTest, LevelRowsByTypeAndLevel) {
    // The row with "x" and the bare 7 are both refused and share one log line.
    BuildingAttrTable::onTable(json(R"([[2,1,100,60],[2,2,200,120],[2,2,250,130],[3,1,"x",1],7])"));
    ASSERT_TRUE(BuildingAttrTable::getVO(2, 2));
    EXPECT_EQ(BuildingAttrTable::getVO(2, 2)->prize, 250);  // the later row wins
    EXPECT_EQ(BuildingAttrTable::getVO(2, 1)->time, 60);
    EXPECT_FALSE(BuildingAttrTable::getVO(2, 3));  // above the highest level
    EXPECT_FALSE(BuildingAttrTable::getVO(3, 1));  // a type without rows
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(WorldTablesTest, RegionInfoRowsAndTheirWildSpots) {
    // Region 3 has six columns where the others have seven, so it is refused.
    RegInfoTable::onTable(json(R"([[1,10,20,300,400,2,"120,340;800,96"],[2,0,0,0,0,0,""],[3,0,0,0,0,0]])"));
    ASSERT_TRUE(RegInfoTable::getVO(1));
    EXPECT_EQ(RegInfoTable::getVO(1)->mineX, 300);
    // The text is split at semicolons into spots and each spot at its comma; the coordinates stay
    // text.
    EXPECT_EQ(RegInfoTable::getVO(1)->wild,
              (std::vector<std::vector<std::string>>{{"120", "340"}, {"800", "96"}}));
    // An empty text still gives one spot holding one empty string, unlike TableRows::split, which
    // gives no pieces. A list that is not empty therefore does not prove that there are
    // coordinates.
    EXPECT_EQ(RegInfoTable::getVO(2)->wild, (std::vector<std::vector<std::string>>{{""}}));
    EXPECT_FALSE(RegInfoTable::getVO(3));
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
