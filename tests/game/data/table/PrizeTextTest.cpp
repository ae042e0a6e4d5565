/*
 * Runs prize texts through PrizeText::parse and compares the entries kept, in order, as arrays of
 * five numbers.
 */
#include "game/data/table/PrizeText.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "game/data/table/TableReading.h"

namespace {

class PrizeTextTest : public tabletest::TableReadingTest {};

// module, id, number, rate, sect
using Prize = std::array<int, 5>;

TEST_F(PrizeTextTest, EntriesOfThreeOrFiveWholeNumbersAreKeptAndTheRestLeftOut) {
    struct Case {
        std::string_view text;
        std::vector<Prize> prizes;
    };
    // An entry of three numbers gets the rate 10000 and sect 0. One comma at the end is allowed,
    // two are not; four or six numbers, blanks, a plus sign and values beyond a 32-bit int drop
    // the entry, but its neighbours stay.
    const Case cases[] = {
        {"", {}},
        {";;", {}},
        {"3,7,2", {{3, 7, 2, 10000, 0}}},
        {"3,7,2,", {{3, 7, 2, 10000, 0}}},
        {"3,7,2,50,1,", {{3, 7, 2, 50, 1}}},
        {";3,7,-2;", {{3, 7, -2, 10000, 0}}},
        {"3,7;3,7,2,50;3,7,2,50,1,9;3,,2", {}},
        {"3,7,2,,", {}},
        {"3, 7,2;3,7,2x;+3,7,2", {}},
        {"3,7,2147483648;3,7,2147483647", {{3, 7, 2147483647, 10000, 0}}},
        {"1,2,100;3,21,1,5000,2", {{1, 2, 100, 10000, 0}, {3, 21, 1, 5000, 2}}},
    };
    for (const Case& c : cases) {
        std::vector<Prize> got;
        for (const auto& p : PrizeText::parse(c.text))
            got.push_back({p->moduleId, p->id, p->num, p->rate, p->gangId});
        EXPECT_EQ(got, c.prizes) << c.text;
    }
}

}  // namespace
