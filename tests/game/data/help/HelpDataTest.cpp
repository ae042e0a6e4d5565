/*
 * Builds the static help catalogue and checks its numbering, its texts and its rebuilding when the
 * script setting changes. Goals hold their ways under "info", and getWay finds a way by an id that
 * runs on across the goals.
 */
#include "game/data/help/HelpData.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"

namespace {

TEST(HelpDataTest, TheCatalogueHoldsElevenGoalsAndTwentySevenWaysInTheChosenScript) {
    HelpData::init();
    ASSERT_EQ(HelpData::helpInfo.size(), size_t(HelpData::GOAL_COUNT));
    std::vector<int> ids;
    for (size_t g = 0; g < HelpData::helpInfo.size(); ++g) {
        const rt::Value& goal = HelpData::helpInfo[g];
        EXPECT_EQ(goal["type"].toInt(), int(g) + 1);
        for (size_t w = 0; w < goal["info"].size(); ++w) ids.push_back(goal["info"][w]["id"].toInt());
    }
    // The ids, gathered goal by goal, must be 1 to WAY_COUNT in order, so a gap, a repeat or a
    // swapped way fails here.
    std::vector<int> expected(HelpData::WAY_COUNT);
    for (int i = 0; i < HelpData::WAY_COUNT; ++i) expected[i] = i + 1;
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(HelpData::helpInfo[0]["name"].toString(), "我要升级");
    EXPECT_EQ(HelpData::getWay(17)["name"].toString(), "VIP");
    // One name, five hints: the dungeon way under five goals.
    EXPECT_EQ(HelpData::getWay(23)["name"].toString(), HelpData::getWay(1)["name"].toString());
    EXPECT_EQ(HelpData::getWay(23)["info"].toString(), LanguageConfig::getMsg(148));
    // One past the last id yields null.
    EXPECT_TRUE(HelpData::getWay(28).isNull());
}

// Each login builds it afresh, in the script chosen by then.
TEST(HelpDataTest, InitRebuildsTheCatalogueInTheCurrentScript) {
    QvConfig::fonts = QvConfig::TRADITIONAL;
    HelpData::init();
    QvConfig::fonts = QvConfig::SIMPLIFIED;
    HelpData::init();
    // Still one set of goals after a second init: the list is replaced, not extended.
    EXPECT_EQ(HelpData::helpInfo.size(), size_t(HelpData::GOAL_COUNT));
    QvConfig::fonts = QvConfig::TRADITIONAL;
    HelpData::init();
    EXPECT_EQ(HelpData::helpInfo.size(), size_t(HelpData::GOAL_COUNT));
    EXPECT_EQ(HelpData::helpInfo[0]["name"].toString(), "我要升級");
    EXPECT_EQ(HelpData::getWay(1)["name"].toString(), "副本通關");
    // The setting is global, so it is put back for the tests that follow.
    QvConfig::fonts = QvConfig::SIMPLIFIED;
}

}  // namespace
