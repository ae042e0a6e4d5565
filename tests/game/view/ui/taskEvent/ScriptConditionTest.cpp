/*
 * Checks the text rules that task event scripts rely on: conditions written as
 * "name,operator,value:type", file paths held under a base folder, and hub events limited to a
 * list. Each test feeds literal texts to the static entry points and compares the result with a
 * table or a recorded list. The fixture collects log messages, so a test can tell a condition that
 * is merely false from a text that is rejected with a report.
 */
#include "game/view/ui/taskEvent/ScriptCondition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/util/StaticPath.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/taskEvent/ScriptEvents.h"
#include "game/view/ui/taskEvent/ScriptPath.h"
#include "runtime/io/Log.h"
#include "support/world/ViewWorld.h"

namespace {

class ScriptConditionTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        ScriptCondition::registerStatics();
        // A string value rather than a number, so the int and Number cases also have to convert
        // the registered side.
        StaticPath::registerMember("game.Test.text", [] { return rt::Value("5"); });
        rt::setLogSink([this](std::string_view, std::string_view message) { logged.emplace_back(message); });
    }
    std::vector<std::string> logged;
};

TEST_F(ScriptConditionTest, ConditionsCompareARegisteredValueAsTheirTypeSays) {
    PlayerData::setLv(5);
    auto reg = std::make_shared<RegVO>();
    reg->uid = 77;
    RegData::setReg(reg);
    // The world position must match the region's coordinates, so that region 77 is the current
    // one. The currRegUid case then holds with 77 on both sides, although its text says 0.
    MapData::worldXY.regX = reg->regX;
    MapData::worldXY.regY = reg->regY;
    StaticPath::registerMember("game.Test.uid", [] { return rt::Value(77); });
    struct Case {
        const char* text;
        bool holds;
    } cases[] = {
        {"game.data.player.PlayerData.lv,=,5:int", true},
        {"game.data.player.PlayerData.lv,=,5:String", true},  // 5 == "5"
        {"game.Test.text,=,5:int", true},
        {"game.Test.text,!=,5:Number", false},
        {"game.data.player.PlayerData.lv,>,4:uint", true},
        {"game.data.player.PlayerData.lv,<,5:int", false},
        {"game.data.player.PlayerData.lv,<,10:int", true},
        {"game.data.player.PlayerData.lv,>=,5:int", false},  // not an operator
        {"game.data.player.PlayerData.lv,=,abc", false},
        {"game.data.player.PlayerData.lv,=,5", true},  // no type: the text
        {"game.data.player.PlayerData.sex,=,false:Boolean", true},
        {"game.Test.uid,=,0:currRegUid", true},
        {" game.data.player.PlayerData.lv ;,=,5:int", true},  // spaces and ";" go
    };
    for (const Case& c : cases) EXPECT_EQ(ScriptCondition::check(c.text), c.holds) << c.text;
    // The false results, the ">=" and "abc" cases among them, come back without a message.
    EXPECT_TRUE(logged.empty());
}

TEST_F(ScriptConditionTest, UnknownNamesAndMalformedTextsAreLoggedAndFail) {
    // An unknown name fails even under "!=", where a missing value might otherwise count as
    // different.
    for (const char* text :
         {"game.data.player.PlayerData.rmb,=,0:int", "Config.VERSION,!=,x", "a,=", "", ",,"}) {
        EXPECT_FALSE(ScriptCondition::check(text)) << text;
    }
    EXPECT_EQ(logged.size(), 5u);
}

TEST_F(ScriptConditionTest, ScriptPathsStayInsideTheirFolder) {
    struct Case {
        const char* path;
        const char* resolved;  // null: refused
    } cases[] = {
        {"movie/a.skn", "taskEvent/movie/a.skn"},
        {"./movie//b/../a.skn", "taskEvent/movie/a.skn"},
        {"../a.skn", nullptr},
        {"movie/../../a.skn", nullptr},
        {"/etc/passwd", nullptr},
        {"C:/a.skn", nullptr},
        {"http://host/a.skn", nullptr},
        {"movie\\a.skn", nullptr},
        {"", nullptr},
        {"movie/..", nullptr},
    };
    // Dot and empty segments collapse before the base is prefixed: "./movie//b/../a.skn" loses "b"
    // to the ".." and gives "movie/a.skn".
    for (const Case& c : cases) {
        auto resolved = ScriptPath::resolve("taskEvent/", c.path);
        if (c.resolved) {
            EXPECT_EQ(resolved.value_or("refused"), c.resolved) << c.path;
        } else {
            EXPECT_FALSE(resolved) << c.path;
        }
    }
    // The explicit length 3 keeps the embedded null in the view; without it the text would end at
    // "a".
    EXPECT_FALSE(ScriptPath::resolve("", std::string_view("a\0b", 3)));
}

TEST_F(ScriptConditionTest, ScriptsRaiseOnlyTheHubEventsOnTheList) {
    std::vector<std::string> heard;
    // "exiting" gets a listener too, so its absence from heard shows that the refused event was
    // never raised.
    for (const char* event : {"main_bar_fun_open_over", "task_event_main_bag_tidy", "exiting"}) {
        EventManager::addEventListener(
            event, rt::listener([&heard, event](const rt::Value&) { heard.push_back(event); }));
    }
    EXPECT_TRUE(ScriptEvents::dispatch("main_bar_fun_open_over", true));
    EXPECT_TRUE(ScriptEvents::dispatch("task_event_main_bag_tidy", true));
    EXPECT_FALSE(ScriptEvents::dispatch("exiting", true));
    EXPECT_EQ(heard, (std::vector<std::string>{"main_bar_fun_open_over", "task_event_main_bag_tidy"}));
    // Three dispatches leave one message, as the two accepted events add none.
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
