/*
 * Checks how the type text of a link row is split into a main and a sub number.
 */
#include "game/data/table/LinkTable.h"

#include "game/data/table/TableReading.h"

namespace {

using namespace tabletest;

class LinkTableTest : public TableReadingTest {
protected:
    void TearDown() override {
        LinkTable::data.clear();
        TableReadingTest::TearDown();
    }
};

TEST_F(LinkTableTest, TypesSplitAtTheCommaAndMissingPartsReadZero) {
    LinkTable::onComplete(rows(R"([[1,"a","0,105"],[2,"b","18"],[3,"c","x,2"],[4,"d",13],["e"]])"));
    struct Case {
        int id, main, sub;
    };
    // Unreadable or missing halves become 0, so "x,2" gives 0 and 2; row 4 has the plain number 13
    // and gives 13 and 0.
    for (const Case& c : {Case{1, 0, 105}, Case{2, 18, 0}, Case{3, 0, 2}, Case{4, 13, 0}}) {
        ASSERT_TRUE(LinkTable::getTableVO(c.id)) << c.id;
        EXPECT_EQ(LinkTable::getTableVO(c.id)->mainnType, c.main) << c.id;
        EXPECT_EQ(LinkTable::getTableVO(c.id)->subType, c.sub) << c.id;
    }
    EXPECT_FALSE(LinkTable::getTableVO(5));
    EXPECT_EQ(TableManager::completeNum(), 1);
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
