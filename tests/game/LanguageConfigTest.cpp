/*
 * Checks the game's text table in the simplified and the traditional script. getMsg takes its
 * script from the static QvConfig::fonts, so a test sets that before it compares such texts, while
 * find gets the script as an argument and messages() carries both texts in each entry. Single
 * lookups and the gaps between ids come first, then the complete list of ids, and last the marks
 * and spaces inside the texts that calling code depends on.
 */
#include "game/LanguageConfig.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/system/QvConfig.h"

namespace {

// Each test picks the script it needs; the process default is restored after.
class LanguageConfigTest : public ::testing::Test {
public:
    void TearDown() override { QvConfig::fonts = QvConfig::SIMPLIFIED; }

    // Takes value() of the lookup straight away, so it is meant for ids the table holds; getMsg
    // answers an absent id with an empty text instead.
    static std::string text(int id, int script) {
        return std::string(LanguageConfig::find(id, script).value());
    }
};

TEST_F(LanguageConfigTest, GetMsgAnswersInTheChosenScript) {
    struct Case {
        int id;
        int fonts;
        const char* expected;
    };
    const Case cases[] = {
        {99999, QvConfig::SIMPLIFIED, "级"},
        {99999, QvConfig::TRADITIONAL, "級"},
        {3, QvConfig::SIMPLIFIED, "正在更新数据..."},
        {3, QvConfig::TRADITIONAL, "正在更新資料..."},
        {1213, QvConfig::TRADITIONAL, "正在解壓資源"},
        // A choice the install configuration should never give reads as 1.
        {99999, 0, "级"},
        {99999, 3, "级"},
    };
    for (const Case& c : cases) {
        QvConfig::fonts = c.fonts;
        EXPECT_EQ(LanguageConfig::getMsg(c.id), c.expected) << c.id << " in script " << c.fonts;
    }
}

TEST_F(LanguageConfigTest, IdsInTheGapsHaveNoTextInEitherScript) {
    // 536 and 539, like 1289 and 1298, are the two ends of a gap, and 844 and 911 are gaps of one.
    // The rest lie outside the ranges 1 to 1302 and 99987 to 99999, four of them directly beside
    // an end.
    for (int id : {536, 539, 844, 911, 1289, 1298, 0, -1, 1303, 99986, 100000}) {
        EXPECT_FALSE(LanguageConfig::hasMsg(id)) << id;
        for (int fonts : {QvConfig::SIMPLIFIED, QvConfig::TRADITIONAL}) {
            QvConfig::fonts = fonts;
            EXPECT_EQ(LanguageConfig::getMsg(id), "") << id;
            EXPECT_FALSE(LanguageConfig::find(id, fonts)) << id;
        }
    }
}

// Both maps hold 1 to 1302 without the gaps, and 99987 to 99999: nothing more,
// nothing less, and no id with an empty text in either script.
TEST_F(LanguageConfigTest, BothMapsHoldExactlyTheTableIds) {
    std::vector<int> expected;
    for (int id = 1; id <= 1302; ++id) {
        bool gap = (id >= 536 && id <= 539) || id == 844 || id == 911 || (id >= 1289 && id <= 1298);
        if (!gap) expected.push_back(id);
    }
    for (int id = 99987; id <= 99999; ++id) expected.push_back(id);
    // Checks the expected list itself first: 1302 ids less 4 + 1 + 1 + 10 in the gaps leave 1286,
    // and the 13 common words make 1299.
    ASSERT_EQ(expected.size(), 1299u);

    std::vector<int> ids;
    for (const auto& m : LanguageConfig::messages()) {
        ids.push_back(m.id);
        EXPECT_FALSE(m.simplified.empty()) << m.id;
        EXPECT_FALSE(m.traditional.empty()) << m.id;
        EXPECT_TRUE(LanguageConfig::hasMsg(m.id)) << m.id;
    }
    // Comparing whole vectors also fixes the order: messages() has to run by ascending id without
    // duplicates.
    EXPECT_EQ(ids, expected);
}

TEST_F(LanguageConfigTest, CommonWordsAreTheSharedFragments) {
    const std::pair<int, const char*> words[] = {
        {99987, "天"},        {99988, "钥匙不足"},   {99989, "功能暂未完成"}, {99990, "场"},
        {99991, "获得"},      {99992, "至"},         {99993, "日"},           {99994, "月"},
        {99995, "元宝不足"},  {99996, "功能未开放"}, {99997, "银两不足"},     {99998, "使用"},
        {99999, "级"},        {428, "是否花费"},     {430, "是否充值"},       {1248, "完成"},
        {1252, "任务后开启"},
    };
    for (const auto& [id, word] : words) EXPECT_EQ(text(id, QvConfig::SIMPLIFIED), word) << id;
}

// The few characters that are not plain text, in both scripts: callers
// append values after them or show them as they stand.
TEST_F(LanguageConfigTest, SpecialCharactersStayWhereCallersExpectThem) {
    const std::set<int> percent = {299, 301, 305, 306, 317, 318};
    for (const auto& m : LanguageConfig::messages()) {
        for (std::string_view t : {m.simplified, m.traditional}) {
            // The comparison works both ways: a listed id without a percent sign fails, and so
            // does a percent sign under an unlisted id.
            EXPECT_EQ(t.find('%') != std::string_view::npos, percent.count(m.id) == 1) << m.id;
            EXPECT_EQ(t.find('\n') != std::string_view::npos, m.id == 1114) << m.id;
            EXPECT_EQ(t.find_first_of("<>&{}\r\t"), std::string_view::npos) << m.id;
            EXPECT_NE(t.front(), ' ') << m.id;
            EXPECT_EQ(t.back() == ' ', m.id == 205) << m.id;
        }
    }
    for (int script : {QvConfig::SIMPLIFIED, QvConfig::TRADITIONAL}) {
        EXPECT_EQ(text(305, script).back(), '%');
        // The queue text breaks its line before the caller's position number.
        std::string queue = text(1114, script);
        // With no newline both searches give npos and agree, so this line rules out a second
        // break, while the loop above requires the first.
        EXPECT_EQ(queue.find('\n'), queue.rfind('\n'));
        EXPECT_LT(queue.find('\n') + 1, queue.size());
        std::string done = text(660, script);
        EXPECT_NE(done.find(' '), std::string::npos);
        for (int id : {864, 930}) {
            std::string question = text(id, script);
            size_t open = question.find('*');
            // Stops the test here, since open + 1 would wrap to 0 if no asterisk were found.
            ASSERT_NE(open, std::string::npos) << id;
            EXPECT_NE(question.find('*', open + 1), std::string::npos) << id;
        }
    }
}

}  // namespace
