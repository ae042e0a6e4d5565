/*
 * Runs the TableRows helpers on small literals: row walking, column checks, text and integer
 * reading, map filing and element access. Where a helper stands in for a standard operation, the
 * test runs that operation too and compares, so std::from_chars, map indexing and Value indexing
 * serve as the reference. Refused rows are seen through the log lines the fixture collects under
 * the "table" tag.
 */
#include "game/data/table/TableRows.h"

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/TableReading.h"

namespace {

using tabletest::rows;

class TableRowsTest : public tabletest::TableReadingTest {};

TEST_F(TableRowsTest, ForEachWalksListsAndObjectsAndLogsTheRefusedRowsAsOneCount) {
    for (const char* table : {R"([[1],[2],[3]])", R"({"a":[1],"b":[2],"c":[3]})"}) {
        // The log spans the whole test, so it is emptied for each table; otherwise the second
        // round would find two lines.
        logged.clear();
        std::vector<int> ids;
        // The callback's return value is the verdict on a row. Refusing id 2 must not stop the
        // walk, hence three ids but one refused row.
        TableRows::forEach(rows(table), "demo_table", [&](const rt::Value& row) {
            ids.push_back(row[0].toInt());
            return row[0].toInt() != 2;
        });
        EXPECT_EQ(ids.size(), 3u) << table;
        EXPECT_EQ(logged, (std::vector<std::string>{"demo_table left out 1 malformed rows"})) << table;
    }
}

TEST_F(TableRowsTest, RowChecksTellWellFormedRowsFromDamagedOnes) {
    struct Case {
        const char* row;
        bool isRow3;           // isRow(row, 3)
        bool numbersAt13;      // numbersAt(row, {1, 3})
        bool numbersFrom1To3;  // numbersFrom(row, 1, 3)
        bool numbers4;         // numbers(row, 4)
    };
    // The 3 given to isRow is a minimum, as rows of four columns pass. numbersAt looks at the
    // listed columns alone, so the text in column 2 of [1,2,"x",4] passes there and fails
    // numbersFrom, which covers that column.
    const Case cases[] = {
        {R"([1,2,3,4])", true, true, true, true},
        {R"([1,true,3,false])", true, true, true,
         false},  // flags count as numbers only where read one by one
        {R"([1,2,"x",4])", true, true, false, false},
        {R"([1,2])", false, false, false, false},      // too short: missing columns are no numbers
        {R"(["1",2,3,4])", false, true, true, false},  // the id must be an int
        {R"({"0":1})", false, false, false, false},
        {R"(7)", false, false, false, false},
    };
    for (const Case& c : cases) {
        const rt::Value row = rows(c.row);
        EXPECT_EQ(TableRows::isRow(row, 3), c.isRow3) << c.row;
        EXPECT_EQ(TableRows::numbersAt(row, {1, 3}), c.numbersAt13) << c.row;
        EXPECT_EQ(TableRows::numbersFrom(row, 1, 3), c.numbersFrom1To3) << c.row;
        EXPECT_EQ(TableRows::numbers(row, 4), c.numbers4) << c.row;
    }
}

TEST_F(TableRowsTest, TextColumnsReadNumbersAsTheirDecimalFormAndSplitAtCommas) {
    const rt::Value row = rows(R"(["ab",12,null,"a,,b",""])");
    EXPECT_EQ(TableRows::text(row[0]), "ab");
    EXPECT_EQ(TableRows::text(row[1]), "12");
    EXPECT_EQ(TableRows::text(row[2]), "");
    // The view reads the same text, a number's through the spare text.
    for (size_t i = 0; i < 3; ++i) {
        std::string spare;
        EXPECT_EQ(TableRows::textView(row[i], spare), TableRows::text(row[i])) << i;
    }
    // Empty pieces between separators are kept, yet a wholly empty text gives no pieces at all.
    EXPECT_EQ(TableRows::split(row[3]), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(TableRows::split(row[4]).empty());
    EXPECT_EQ(TableRows::split(rows(R"(["1,2;;3"])")[0], ';'), (std::vector<std::string>{"1,2", "", "3"}));
    // A piece that is no number still takes its place as 0, so the later numbers keep their
    // positions.
    EXPECT_EQ(TableRows::intList(rows(R"(["3,x,-2"])")[0]), (std::vector<int>{3, 0, -2}));
    EXPECT_EQ(TableRows::intList(rows("[41]")[0]), (std::vector<int>{41}));
    // The list {0} exempts column 0, so "ab" does no harm among the first two columns; with three
    // columns checked, the null in column 2 fails the row.
    EXPECT_TRUE(TableRows::numbers(row, 2, {0}));
    EXPECT_FALSE(TableRows::numbers(row, 3, {0}));
}

TEST_F(TableRowsTest, ReadIntReadsWhatFromCharsReads) {
    // The last two texts would wrap to small values, 4294967296 to 0 in 32 bits and
    // 18446744073709551626 to 10 in 64 bits, so an overflow check made too late would accept them.
    for (std::string_view text : {"0",
                                  "7",
                                  "-7",
                                  "007",
                                  "-0",
                                  "12,3",
                                  "12abc",
                                  "2147483647",
                                  "-2147483648",
                                  "2147483648",
                                  "-2147483649",
                                  "99999999999999999999",
                                  "",
                                  "-",
                                  "+1",
                                  " 1",
                                  "x1",
                                  "-x",
                                  "4294967296",
                                  "18446744073709551626"}) {
        const char* end = text.data() + text.size();
        // None of the texts reads as -99, so finding it afterwards shows that a failed read leaves
        // the output untouched, as std::from_chars does.
        int expected = -99;
        auto [stop, ec] = std::from_chars(text.data(), end, expected);
        int got = -99;
        const char* read = TableRows::readInt(text.data(), end, got);
        EXPECT_EQ(read != nullptr, ec == std::errc()) << text;
        EXPECT_EQ(got, expected) << text;
        // The returned pointer is the first unread character: "12,3" gives 12 and stops at the
        // comma.
        if (read) {
            EXPECT_EQ(read, stop) << text;
        }
    }
}

TEST_F(TableRowsTest, SlotFilesRowsAsIndexingDoesWhateverTheirOrder) {
    // Keys rise, repeat and fall back, with 0 last, so slot has to append, overwrite and insert
    // before existing keys.
    const std::vector<std::pair<int, int>> rowsIn = {{1, 10}, {3, 30}, {3, 31}, {2, 20}, {5, 50},
                                                     {1, 11}, {4, 40}, {5, 51}, {0, 1}};
    std::map<int, int> indexed, slotted;
    std::map<int, std::map<int, int>> nested;
    for (auto [key, value] : rowsIn) {
        indexed[key] = value;
        TableRows::slot(slotted, key) = value;
        // The inner call must return the stored map itself, creating it when missing; a copy would
        // lose the value written into it.
        TableRows::slot(TableRows::slot(nested, key % 2), key) = value;
    }
    EXPECT_EQ(slotted, indexed);
    EXPECT_EQ(nested[0], (std::map<int, int>{{0, 1}, {2, 20}, {4, 40}}));
    EXPECT_EQ(nested[1], (std::map<int, int>{{1, 11}, {3, 31}, {5, 51}}));
}

TEST_F(TableRowsTest, ARowViewReadsTheElementsIndexingReads) {
    for (const char* text : {R"([1,"two",[3],null])", "[]", R"({"0":1,"1":2})", "7", R"("ab")"}) {
        const rt::Value row = rows(text);
        const TableRows::Row cells(row);
        for (int i : {-1, 0, 1, 2, 3, 4, 100}) {
            // Addresses are compared, not values, so the view must lead to the same object even
            // for indexes that no element has, such as -1 and 100.
            EXPECT_EQ(&cells[i], &row[i]) << text << " " << i;
            // As size_t, -1 would become a huge index, so negative ones are tried as int alone.
            if (i >= 0) {
                EXPECT_EQ(&cells[static_cast<size_t>(i)], &row[static_cast<size_t>(i)]) << text << " " << i;
            }
        }
    }
}

}  // namespace
