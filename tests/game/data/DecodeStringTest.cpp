#include "game/data/DecodeString.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/system/QvConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ITableRow.h"

namespace {

// A row answering the fields it was given.
class Row : public ITableRow {
public:
    explicit Row(std::map<std::string, rt::Value, std::less<>> fields) : fields_(std::move(fields)) {}
    rt::Value field(std::string_view name) const override {
        auto it = fields_.find(name);
        return it == fields_.end() ? rt::Value() : it->second;
    }

private:
    std::map<std::string, rt::Value, std::less<>> fields_;
};

// A player named Wanderer at level 12 in sect 2 with 1234 experience.
class DecodeStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerData::setName("Wanderer");
        PlayerData::setLv(12);
        PlayerData::setGangId(2);
        PlayerData::setExp(1234);
        PlayerData::setBlock(0.5);
    }
    void TearDown() override {
        QvConfig::fonts = QvConfig::SIMPLIFIED;
        PlayerData::setName("");
    }
};

struct Case {
    const char* text;
    const char* expected;
};

TEST_F(DecodeStringTest, ExpandsPropertyReferencesThenKeyedChoices) {
    const Case cases[] = {
        {"&100& of level &1& {&101&|1,goes east;2,goes west}", "Wanderer of level 12 goes west"},
        {"no marks at all", "no marks at all"},
        {"", ""},
        // A pair that reads as 0 stays; its closing mark opens the next pair.
        {"Score &x& &5&", "Score &x& 1234"},
        {"&0& and &abc& then &5&", "&0& and &abc& then 1234"},
        {"&x&5&", "&x1234"},
        // Numbers read as the runtime reads them: blanks, hexadecimal,
        // fractions cut toward zero, 32-bit wrapping.
        {"& 5 &/&0x5&/&5.9&/&4294967301&", "1234/1234/1234/1234"},
        {"&22&", "0.5"},
        {"&108&", "天山"},
        {"&59& &103& &-4&", "0 0 0"},
        // An ampersand without a partner ends the references.
        {"&5& & left", "1234 & left"},
        // Several groups, each keyed by a reference.
        {"{&101&|1,a;2,b} and {&1&|11,eleven;12,twelve}", "b and twelve"},
        // A key built by an inner group.
        {"{{&101&|1,east;2,west}|east,E;west,W}", "W"},
        // Keys match exactly, blanks included; the value ends at the next comma.
        {"{2 |2,no;2 ,yes}", "yes"},
        {"{2|2,first,ignored}", "first"},
        // A key without a matching entry, or an entry without a value, gives nothing.
        {"[{3|1,a;2,b}]", "[]"},
        {"[{2|1,a;2}]", "[]"},
        // A first bar without a brace before it ends the expansion: the
        // references are expanded, every group stays as written.
        {"a|b {&101&|1,x;2,y}", "a|b {2|1,x;2,y}"},
        // A bar without a closing brace ends it too.
        {"&1& {2|2,x", "12 {2|2,x"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeString::decode(c.text), c.expected) << c.text;
}

// A player's name is typed by the player; whatever marks it holds, it shows
// as typed and never expands, loops or breaks the choices around it.
TEST_F(DecodeStringTest, InsertedValuesAreNeverScannedAgain) {
    struct NameCase {
        const char* name;
        const char* text;
        const char* expected;
    };
    const NameCase cases[] = {
        {"&100&", "Hi &100&", "Hi &100&"},
        {"&100&", "&100&&100&", "&100&&100&"},
        {"&5&", "&100& has &5&", "&5& has 1234"},
        {"&", "&100&&5&", "&1234"},
        {"{x|x,boom}", "&100& {&101&|2,ok}", "{x|x,boom} ok"},
        {"a|b", "&100& {&101&|1,x;2,y}", "a|b y"},
        // Two inserted values side by side stay two values, neither scanned.
        {"a|b", "&100&&5& {&101&|1,x;2,y}", "a|b1234 y"},
        {"x;2,y,z", "{&101&|2,&100&;3,q}", "x;2,y,z"},
        {"}{|", "{&101&|2,[&100&]}", "[}{|]"},
    };
    for (const NameCase& c : cases) {
        PlayerData::setName(c.name);
        EXPECT_EQ(DecodeString::decode(c.text), c.expected) << c.name << " in " << c.text;
    }
}

TEST_F(DecodeStringTest, ReplaceFieldFillsTheRowsFieldsAndLeavesOtherPairs) {
    const Row row({{"num", 50},
                   {"time", 3},
                   {"rate", 0.25},
                   {"attTarget", rt::Value::array({1, 4, 7})},
                   {"self", "#num#"},
                   {"", "empty name"}});
    const Case cases[] = {
        {"Restores #num# life for #time# rounds, #x# stays", "Restores 50 life for 3 rounds, #x# stays"},
        {"##", "empty name"},
        {"#rate#/#attTarget#", "0.25/1,4,7"},
        {"#self# once", "#num# once"},
        {"half #num", "half #num"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeString::replaceField(&row, c.text), c.expected) << c.text;

    const Row plain({{"num", 50}});
    EXPECT_EQ(DecodeString::replaceField(&plain, "##"), "##");
    // The closing mark of a pair that names no field opens the next pair.
    EXPECT_EQ(DecodeString::replaceField(&plain, "#x##num#"), "#x#50");
    EXPECT_EQ(DecodeString::replaceField(nullptr, "#num# #num#"), "#num# #num#");
}

TEST_F(DecodeStringTest, ReplaceColorMakesEachLineAnElementWithTheHeadingInGold) {
    auto line = [](const char* colour, const char* text) {
        return std::string("<FONT SIZE=\"20\" COLOR=\"") + colour + "\" LETTERSPACING=\"2\">" + text +
               "</FONT><br>";
    };
    EXPECT_EQ(DecodeString::replaceColor("one line only"), "one line only");
    EXPECT_EQ(DecodeString::replaceColor("获得效果：<br>外攻+10"),
              line("#FFC600", "获得效果：") + line("#1EFF2E", "外攻+10"));
    // The heading is recognised only as a whole line.
    EXPECT_EQ(DecodeString::replaceColor("获得效果<br>获得效果：x"),
              line("#1EFF2E", "获得效果") + line("#1EFF2E", "获得效果：x"));
    EXPECT_EQ(DecodeString::replaceColor("a<br>"), line("#1EFF2E", "a") + line("#1EFF2E", ""));

    QvConfig::fonts = QvConfig::TRADITIONAL;
    EXPECT_EQ(DecodeString::replaceColor("獲得效果：<br>x"),
              line("#FFC600", "獲得效果：") + line("#1EFF2E", "x"));
    EXPECT_EQ(DecodeString::replaceColor("获得效果：<br>x"),
              line("#1EFF2E", "获得效果：") + line("#1EFF2E", "x"));
}

}  // namespace
