/*
 * Loads help tables through UiHelpTable::onTable and checks the map of all rows, the map of tips
 * and the ordered tip list that it fills, then getStrByNum, which answers from the tips. These
 * containers are static and each arrival rebuilds them, so a test loads its own table before
 * reading them. The last test takes the whole path instead: request, pushed answer, filled table
 * and stored copy.
 */
#include "game/data/table/UiHelpTable.h"

#include <map>
#include <set>

#include "game/data/table/TableLink.h"
#include "game/manager/store/TableManager.h"
#include "runtime/codec/Json.h"
#include "runtime/loop/Random.h"

namespace {

using namespace tabletest;

// The result is taken without a check, so the text must be valid JSON; even "not a table" is
// passed as a quoted JSON string.
rt::Value json(std::string_view text) {
    return rt::Json::parse(text).value();
}

// Needs an earlier onTable, since tipsArr is dereferenced unchecked.
std::vector<std::string> tipTexts() {
    std::vector<std::string> out;
    for (const auto& vo : *UiHelpTable::tipsArr) out.push_back(vo->txt);
    return out;
}

class UiHelpTableTest : public TableLinkTest {
protected:
    void SetUp() override {
        TableLinkTest::SetUp();
        // A fixed seed repeats the same draws on each run, so the tests that count or collect
        // random tips do not fail now and then.
        rt::Random::setSeed(140);
    }
};

TEST_F(UiHelpTableTest, RowsGoByIdAndTipsKeepTheirOrder) {
    struct Case {
        const char* body;
        std::vector<int> ids;
        std::vector<std::string> tips;
    };
    // Every well-formed row goes into data, but only those of type 3 become tips, so 101001 is
    // among the ids and missing from the tips. The short row [5,3] is kept too, as a tip with an
    // empty text.
    const Case cases[] = {
        {R"([[101001,1,"house","<b>help</b>"],[300002,3,"load","second"],[300001,3,"load","first"]])",
         {101001, 300001, 300002},
         {"second", "first"}},
        // An object body counts by its values, in the order written.
        {R"({"b":[300001,3,"","one"],"a":[300002,3,"","two"]})", {300001, 300002}, {"one", "two"}},
        // Values that are not [id, type, ...] rows are left out.
        {R"([null,7,[],["1",3,"","x"],[1.5,3,"","x"],[2,"3","","x"],[5,3],[6,3,"","ok"]])",
         {5, 6},
         {"", "ok"}},
        {"[]", {}, {}},
        {R"("not a table")", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        UiHelpTable::onTable(json(c.body));
        // Even an empty body, or one that is no table, must leave all three containers present, as
        // the checks below dereference them.
        ASSERT_TRUE(UiHelpTable::data && UiHelpTable::tipsData && UiHelpTable::tipsArr);
        std::set<int> ids;
        for (const auto& [id, vo] : *UiHelpTable::data) {
            EXPECT_EQ(vo->id, id);
            ids.insert(id);
        }
        EXPECT_EQ(ids, std::set<int>(c.ids.begin(), c.ids.end()));
        EXPECT_EQ(tipTexts(), c.tips);
        EXPECT_EQ(UiHelpTable::tipsData->size(), c.tips.size());
    }
    // Five bodies give five reports: the empty table and the one that is no table count as
    // complete too.
    EXPECT_EQ(TableManager::completeNum(), 5);
}

TEST_F(UiHelpTableTest, RowsKeepTheirFieldsAndANumberTextBecomesDigits) {
    UiHelpTable::onTable(json(R"([[123001,2,"sys","4008123"],[123002,2,"sys",800123456]])"));
    const auto& phone = *UiHelpTable::data->at(123001);
    EXPECT_EQ(phone.type, 2);
    EXPECT_EQ(phone.system, "sys");
    EXPECT_EQ(phone.txt, "4008123");
    EXPECT_EQ(UiHelpTable::data->at(123002)->txt, "800123456");
    EXPECT_TRUE(UiHelpTable::tipsData->empty());
}

TEST_F(UiHelpTableTest, AnArrivalReplacesTheWholeTable) {
    UiHelpTable::onTable(json(R"([[1,3,"","old tip"],[2,1,"","old help"]])"));
    UiHelpTable::onTable(json(R"([[3,3,"","new tip"]])"));
    EXPECT_EQ(UiHelpTable::data->size(), 1u);
    // The old tip must leave the map as well as the list, or asking for id 1 would still find it.
    EXPECT_FALSE(UiHelpTable::tipsData->contains(1));
    EXPECT_EQ(tipTexts(), std::vector<std::string>{"new tip"});
}

TEST_F(UiHelpTableTest, NoTipsGiveTheEmptyText) {
    // This must come before any onTable here: it covers the lookup while no table has arrived.
    EXPECT_FALSE(UiHelpTable::data.has_value());
    EXPECT_EQ(UiHelpTable::getStrByNum(), "");
    EXPECT_EQ(UiHelpTable::getStrByNum(1), "");
    // Now a table is present but holds no tip, so the random pick has an empty list to deal with.
    UiHelpTable::onTable(json(R"([[1,1,"","help only"]])"));
    EXPECT_EQ(UiHelpTable::getStrByNum(), "");
    EXPECT_EQ(UiHelpTable::getStrByNum(1), "");
}

TEST_F(UiHelpTableTest, AnAskedTipComesExactlyAndAnyOtherIdGivesARandomTip) {
    UiHelpTable::onTable(json(R"([[1,3,"","a"],[2,3,"","b"],[3,3,"","c"],[4,1,"","help"]])"));
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(UiHelpTable::getStrByNum(2), "b");
        EXPECT_EQ(UiHelpTable::getStrByNum(3), "c");
    }
    std::set<std::string> seen;
    // Id 4 exists but is a help row, and the other three match nothing; each must fall back to the
    // random pick.
    for (int id : {4, 99, -1, -5}) {
        for (int i = 0; i < 50; ++i) seen.insert(UiHelpTable::getStrByNum(id));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));

    // With one tip the index is r * 0 = 0, whatever the draw.
    UiHelpTable::onTable(json(R"([[7,3,"","only"]])"));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(UiHelpTable::getStrByNum(), "only");
}

TEST_F(UiHelpTableTest, TwoTipsUnderOneIdStayInTheRandomPick) {
    // Both maps keep the later row while the list keeps the two, so "earlier" can be drawn at
    // random but not asked for by id.
    UiHelpTable::onTable(json(R"([[5,3,"","earlier"],[5,3,"","later"]])"));
    EXPECT_EQ(UiHelpTable::data->at(5)->txt, "later");
    EXPECT_EQ(UiHelpTable::tipsData->at(5)->txt, "later");
    EXPECT_EQ(tipTexts(), (std::vector<std::string>{"earlier", "later"}));
    EXPECT_EQ(UiHelpTable::getStrByNum(5), "later");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(UiHelpTable::getStrByNum());
    EXPECT_TRUE(seen.contains("earlier"));
}

// The pick rounds r * (n - 1): the outer tips come up half as often as an
// inner one, where truncation would never give the last.
TEST_F(UiHelpTableTest, TheRandomPickRoundsItsIndex) {
    UiHelpTable::onTable(json(R"([[1,3,"","a"],[2,3,"","b"],[3,3,"","c"]])"));
    std::map<std::string, int> counts;
    constexpr int DRAWS = 8000;
    for (int i = 0; i < DRAWS; ++i) ++counts[UiHelpTable::getStrByNum()];
    // With three tips the index is round(r * 2): r below 0.25 gives a, up to 0.75 b, and above
    // that c. Of 8000 draws that is about 2000, 4000 and 2000, each allowed to be off by 200.
    EXPECT_NEAR(counts["a"], DRAWS / 4, DRAWS / 40);
    EXPECT_NEAR(counts["b"], DRAWS / 2, DRAWS / 40);
    EXPECT_NEAR(counts["c"], DRAWS / 4, DRAWS / 40);
}

TEST_F(UiHelpTableTest, InitFetchesTheTableAndCountsItIn) {
    UiHelpTable::init();
    // The frame is there only once the loop has run, and the assertion keeps frames[0] from being
    // read when none came.
    ASSERT_TRUE(loop.runUntil([&] { return link().frames.size() >= 1; }));
    EXPECT_EQ(link().frames[0].id, PackConfig::UI_HELP);
    EXPECT_EQ(link().frames[0].type, 100);
    EXPECT_TRUE(link().frames[0].payload.empty());

    // The body is a leading 0, the version and the JSON text; the latter two must end up in the
    // store under the table's name.
    server.push({PackConfig::UI_HELP, 100, join({{0}, version(0x31), bytesOf(R"([[300001,3,"","tip"]])")}),
                 false, 0});
    ASSERT_TRUE(loop.runUntil([] { return UiHelpTable::data.has_value(); }));
    EXPECT_EQ(UiHelpTable::getStrByNum(), "tip");
    EXPECT_EQ(TableManager::completeNum(), 1);
    EXPECT_EQ(storedVersion("ui_help_table"), version(0x31));
    EXPECT_EQ(storedText("ui_help_table"), R"([[300001,3,"","tip"]])");
}

}  // namespace
