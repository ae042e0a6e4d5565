/*
 * Resolves dotted text paths against a registry of named classes, reading values at their end or
 * calling functions with arguments parsed from the text. SetUp() fills the registry through
 * StaticPath, and the tests then go through DebugUtil, which looks up the class first and walks
 * its members from there. Calls to T.f land in a shared list, so a test can tell both what was
 * passed and that nothing was called. Failed lookups give null or no call.
 */
#include "engine/util/DebugUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/util/StaticPath.h"
#include "support/world/EngineWorld.h"

namespace {

// A small registry: a player record with a live level and an object member,
// a class whose name is another's plus one segment, and a function that
// records every call.
class DebugUtilTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        // Members are registered as getters that run at lookup, so a later change of lv is seen
        // without registering again.
        StaticPath::registerMember("game.PlayerData.lv", [this] { return rt::Value(lv); });
        StaticPath::registerMember("game.PlayerData.info", [this] { return info; });
        StaticPath::registerMember("game.PlayerData.none", [] { return rt::Value::null(); });
        StaticPath::registerFunction("game.PlayerData.reset", [](const auto&) {});
        // The last segment is the member and the rest is the class: this gives class a.B a member
        // C, while the next line gives class a.B.C a member y.
        StaticPath::registerMember("a.B.C", [] { return rt::Value(7); });
        StaticPath::registerMember("a.B.C.y", [] { return rt::Value(8); });
        StaticPath::registerFunction("T.f",
                                     [this](const std::vector<rt::Value>& args) { calls.push_back(args); });
        // The member returns its own class, so a path can pass through a class value any number of
        // times, as T.inner.inner.f does.
        StaticPath::registerMember("T.inner", [] { return rt::Value(StaticPath::find("T")); });
    }

    // The arguments of the one call the path made, as an array.
    rt::Value callWith(const std::string& path) {
        // Dropping earlier calls makes the front entry belong to this path. A wrong count is
        // reported without ending the function, which is why the list is checked for being empty
        // before front() is read.
        calls.clear();
        DebugUtil::executionStaticFun(path);
        EXPECT_EQ(calls.size(), 1u) << path;
        rt::Value list = rt::Value::array();
        if (!calls.empty())
            for (const auto& v : calls.front()) list.push(v);
        return list;
    }

    int lv = 12;
    rt::Value info = rt::Value::object({{"name", "a"}, {"list", rt::Value::array({5, 6})}});
    std::vector<std::vector<rt::Value>> calls;
};

TEST_F(DebugUtilTest, ReadsRegisteredValuesAlongThePath) {
    const struct {
        const char* path;
        rt::Value expected;
    } cases[] = {
        {"game.PlayerData.lv", 12},
        {" game . PlayerData . lv ", 12},
        {"game.PlayerData.lv;", 12},
        {"game.PlayerData.lv;;", nullptr},  // the second ";" stays in the name
        {"game.PlayerData.info.name", "a"},
        {"game.PlayerData.info.list.1", 6},
        {"game.PlayerData.info.list.2", nullptr},
        {"game.PlayerData.info.list.01", nullptr},
        {"game.PlayerData.info.name.length", nullptr},
        {"game.PlayerData.none.x", nullptr},
        {"game.PlayerData.missing", nullptr},
        {"game.PlayerData.reset", nullptr},  // a function is no value
        {"game.Unknown.lv", nullptr},
        {"PlayerData.lv", nullptr},
        {"", nullptr},
        // "a.B" is found before "a.B.C", so C is read as a member of a.B.
        {"a.B.C", 7},
        {"a.B.C.y", nullptr},
    };
    // Paths that lead nowhere are expected to equal null, so hits and misses share one table.
    for (const auto& c : cases) {
        EXPECT_TRUE(DebugUtil::executionStaticValue(c.path).deepEquals(c.expected)) << c.path;
    }
    lv = 13;
    EXPECT_EQ(DebugUtil::executionStaticValue("game.PlayerData.lv").toInt(), 13);
}

TEST_F(DebugUtilTest, APathThatNamesOnlyAClassGivesTheClass) {
    auto value = DebugUtil::executionStaticValue("game.PlayerData");
    // Compares pointers: the value wraps the registered class itself, not a copy of it.
    EXPECT_EQ(value.native<StaticPathClass>(), StaticPath::find("game.PlayerData"));
    // Classes are found by their full name, so a mere prefix such as "game" is none.
    EXPECT_EQ(StaticPath::find("game"), nullptr);
}

// Brackets nest into arrays, and hex and exponent forms are numbers: 0x1F gives 31 and -2e3 gives
// -2000. Two results are easy to break: "[]" arrives as an array holding 0, and a stray "]" ends
// the list, so "1],2,3" passes just 1.
TEST_F(DebugUtilTest, ArgumentListsAreReadAsLiterals) {
    using V = rt::Value;
    const struct {
        const char* path;
        rt::Value expected;
    } cases[] = {
        {"T.f(1,'a',[2,3],true)", V::array({1, "a", V::array({2, 3}), true})},
        {"T.f()", V::array()},
        {"T.f([])", V::array({V::array({0})})},
        {"T.f(1],2,3)", V::array({1})},
        {"T.f(null,false,\"t\",0x1F,-2e3)", V::array({nullptr, false, "t", 31, -2000})},
        {"T.f([1,[2,3]],4)", V::array({V::array({1, V::array({2, 3})}), 4})},
        {"T.f([[1]],'')", V::array({V::array({V::array({1})}), ""})},
        {"T.f(1,2,3,4,5)", V::array({1, 2, 3, 4, 5})},
        {" T . f ( 1 , 2 ) ; ", V::array({1, 2})},
        {"T.inner.inner.f(9)", V::array({9})},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(callWith(c.path).deepEquals(c.expected)) << c.path;
    }
    // Text that is no literal still takes an argument position: the blank before the comma
    // converts to 0 and x to NaN.
    rt::Value odd = callWith("T.f(,x)");
    EXPECT_EQ(odd[0].toNumber(), 0);
    EXPECT_TRUE(std::isnan(odd[1].toNumber()));
}

TEST_F(DebugUtilTest, CallsNothingWhenAnythingIsMissingOrTooMany) {
    // Five arguments are accepted in the table above, so six is the first count refused, and
    // refused whole rather than cut to five.
    for (const char* path : {
             "T.f(1,2,3,4,5,6)",
             "T.f(1.5)",  // split at the "." before the call is read
             "T.f",
             "T.g(1)",
             "Nope.f(1)",
             "T.missing.f(1)",
             "game.PlayerData.info.f(1)",
             "T",
             "",
         }) {
        DebugUtil::executionStaticFun(path);
        EXPECT_TRUE(calls.empty()) << path;
    }
}

TEST_F(DebugUtilTest, FunToTargetWalksFromTheGivenObject) {
    rt::Value holder = rt::Value::object({{"t", rt::Value(StaticPath::find("T"))}});
    DebugUtil::executionFunToTarget("t.f(1)", holder);
    // This overload takes segments that are already split, and here the walk starts at the class,
    // so the single segment is the call itself.
    DebugUtil::executionFunToTarget(std::vector<std::string_view>{"f(2)"}, rt::Value(StaticPath::find("T")));
    DebugUtil::executionFunToTarget("f(3)", holder);  // the holder has no functions
    DebugUtil::executionFunToTarget("t.f(4)", rt::Value::null());
    // Just the first two calls arrive; a target without the function and a null target are passed
    // over quietly.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0][0].toInt(), 1);
    EXPECT_EQ(calls[1][0].toInt(), 2);
}

TEST_F(DebugUtilTest, OnlyWellFormedNamesRegister) {
    EXPECT_FALSE(StaticPath::registerMember("NoClass", [] { return rt::Value(1); }));
    EXPECT_FALSE(StaticPath::registerMember("a..b", [] { return rt::Value(1); }));
    EXPECT_FALSE(StaticPath::registerFunction(".a.f", [](const auto&) {}));
    EXPECT_FALSE(StaticPath::registerFunction("a.f.", [](const auto&) {}));
    // A refused name leaves no class behind. The class a.B from SetUp() does not answer to "a".
    EXPECT_EQ(StaticPath::find("a"), nullptr);
    EXPECT_TRUE(StaticPath::registerMember("X.v", [] { return rt::Value(1); }));
    // Registering a name again succeeds and replaces the getter, so the later value 2 is read.
    EXPECT_TRUE(StaticPath::registerMember("X.v", [] { return rt::Value(2); }));
    EXPECT_EQ(DebugUtil::executionStaticValue("X.v").toInt(), 2);
}

}  // namespace
