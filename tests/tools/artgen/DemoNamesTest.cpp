// The art's names come from the demo world's scenario files: a malformed
// row is dropped without losing its neighbours, and an id the table does
// not name keeps its number.
#include "artgen/DemoNames.h"

#include <gtest/gtest.h>

namespace {

using artgen::DemoNames;

// A rule's reply whose rows sit in its "json" part, as the partner table's do.
constexpr const char* SCENARIO = R"({
  "onConnect": [{"id": 1012, "type": 2, "json": [[5101, 1, "揽雀尾"], [5101, 2, "揽雀尾二"]]}],
  "rules": [{"id": 1101, "type": 100, "reply": [{"id": 1101, "type": 100, "parts": [
    {"u8": 0},
    {"json": [[201, "林冲"], "not a row", [202.5, "半"], [203, 7], [204], [205, "扈娘"], [206, ""]]}
  ]}]}]
})";

TEST(DemoNamesTest, NamesTheWellFormedRowsAndKeepsTheIdOfTheRest) {
    const DemoNames names = DemoNames::parse(SCENARIO, {"partners.json", 1101, 100, 0, 1});
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(names.of(201), "林冲");
    EXPECT_EQ(names.of(205), "扈娘");
    // Dropped rows (a text, a fractional key, a number for a name, a short
    // row), an empty name and an id of no row.
    for (int id : {202, 203, 204, 206, 999}) EXPECT_EQ(names.of(id), std::to_string(id));
}

TEST(DemoNamesTest, ReadsPushesAndKeepsTheFirstRowOfAKey) {
    const DemoNames names = DemoNames::parse(SCENARIO, {"skills.json", 1012, 2, 0, 2});
    EXPECT_EQ(names.of(5101), "揽雀尾");
}

TEST(DemoNamesTest, AnUnreadableScenarioOrAMissingTableNamesNothing) {
    EXPECT_EQ(DemoNames::parse("{\"rules\": [", {"x.json", 1, 1, 0, 1}).size(), 0u);
    EXPECT_EQ(DemoNames::parse(SCENARIO, {"x.json", 1101, 101, 0, 1}).size(), 0u);
    EXPECT_EQ(DemoNames::read({{"no_such_file.json", 1, 1, 0, 1}}).size(), 0u);
}

TEST(DemoNamesTest, TheDemoPartnerTableNamesItsPortraits) {
    const DemoNames names = DemoNames::read({{"partners.json", 1101, 100, 3, 1}});
    EXPECT_EQ(names.of(201), "林冲");
}

}  // namespace
