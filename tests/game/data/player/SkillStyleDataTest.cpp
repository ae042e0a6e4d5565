/*
 * Checks the skill model: loading learned skills and unlearned books at login, seating skills in
 * the set, and studying or levelling them. Pushes go through SkillPack::recvData into
 * SkillStyleData's static lists and maps, and the events tell whether the learned list, the books
 * or the set changed. Message 11 brings the learned skills, 14 the books and 10 the set, and the
 * model reports itself loaded once all three have come. The checks before a request read
 * SkillTable, StyleTable, PlayerData and MyRegData, which the tests fill by hand.
 */
#include "game/data/player/SkillStyleData.h"

#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/SkillByData.h"
#include "game/data/player/SkillMagicData.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"
#include "game/server/pack/SkillPack.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;
using S = SkillStyleData;

void push(int type, const std::string& json) {
    rt::ByteArray bytes(json);
    SkillPack::recvData(type, bytes);
}

// Builds a record of eleven fields: 0, the id, the level, six style levels, the study progress and
// 0. Missing style levels are filled with 0. Level 0 marks a book that is held but not learned.
std::string record(int id, int lv, std::vector<int> styles = {}, int studyNum = 0) {
    rt::Value r = rt::Value::array({0, id, lv});
    for (size_t i = 0; i < 6; ++i) r.push(i < styles.size() ? styles[i] : 0);
    r.push(studyNum);
    r.push(0);
    return rt::Json::stringify(r);
}

std::shared_ptr<SkillTableVO> row(int id, int quality, int needRoomLv = 0) {
    auto vo = std::make_shared<SkillTableVO>();
    vo->id = id;
    vo->quality = quality;
    vo->needRoomLv = needRoomLv;
    vo->maxLv = 5;
    // Raising a learned skill's level asks for needLearn, 10 points, while learning a book asks
    // for getLearn, 20. They differ so that a test can tell which one was compared.
    vo->needLearn = 10;
    vo->getLearn = 20;
    vo->needPractice = 30;
    vo->styleList = {900, 901, 902, 0, 0, 0};
    vo->styleOpenList = {0, 0, 4, 0, 0, 0};
    SkillTable::data[id] = vo;
    return vo;
}

void styleRow(int id, int lv, std::string name, int needLearn = 5) {
    auto vo = std::make_shared<StyleTableVO>();
    vo->id = id;
    vo->lv = lv;
    vo->name = std::move(name);
    vo->needLearn = needLearn;
    StyleTable::data[id][lv] = vo;
}

// Lists the ids in the order of the list, so a comparison checks the sorting as well as the
// contents.
std::vector<int> ids(const std::vector<std::shared_ptr<SkillVO>>& list) {
    std::vector<int> out;
    for (const auto& vo : list) out.push_back(vo->tableId);
    return out;
}

class SkillStyleDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "data" || tag == "pack") logged.emplace_back(message);
        });
        // Must come before the three init calls, because each of those models registers itself for
        // the initial load and the first test expects exactly 3.
        DataManager::reset();
        PlayerData::reset();
        MyRegData::regVO->buildingLvList.clear();
        // Skills 51 to 53 differ in quality, and 61 and 62 in the retreat level they need, which
        // gives both lists a definite order.
        row(51, 3);
        row(52, 5);
        row(53, 1);
        row(61, 2, 4);
        row(62, 2, 1);
        S::init();
        SkillByData::init();
        SkillMagicData::init();
    }
    void TearDown() override {
        SkillTable::data.clear();
        StyleTable::data.clear();
        MyRegData::regVO->buildingLvList.clear();
        PlayerData::reset();
        DataManager::reset();
        S::init();
        PackLinkTest::TearDown();
    }
    // The login's three snapshots and a set push.
    void logIn(std::string seats = "[0,0,0,0,0,0,0,0,0,0,0,0]") {
        push(11, "[" + record(51, 1) + "," + record(52, 2) + "," + record(53, 1) + "]");
        push(14, "[" + record(61, 0) + "," + record(62, 0) + "]");
        push(10, seats);
    }
    // Reads the faces in the order 51, 52, 53, 61, 62, with -1 for a skill the model does not
    // hold.
    std::vector<int> dice() {
        std::vector<int> out;
        for (int id : {51, 52, 53, 61, 62})
            out.push_back(S::dataTableIdKey.count(id) ? S::dataTableIdKey[id]->dice : -1);
        return out;
    }
};

TEST_F(SkillStyleDataTest, SnapshotsFillTheSortedListsAndReportOnceAllThreeHaveCome) {
    EXPECT_EQ(DataManager::initDataNum(), 3);
    push(11, "[" + record(53, 1) + "," + record(51, 1) + "," + record(99, 1) + "," + record(52, 2) +
                 ",[0,\"x\",1]]");
    push(14, "[" + record(61, 0) + "," + record(62, 0) + "]");
    EXPECT_EQ(DataManager::currentInitDataNum(), 0);
    push(10, "[0,0,51,0,0,0,0,0,0,0,0,0]");
    // The set is pushed twice, yet the model reports its initial load only once.
    push(10, "[0,0,51,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);

    // Highest quality first, a skill without a row last; books by retreat level.
    EXPECT_EQ(ids(S::data), (std::vector<int>{52, 51, 53, 99}));
    EXPECT_EQ(ids(S::noUseData), (std::vector<int>{62, 61}));
    // The id map covers the four learned skills and the two books, while styleData holds only the
    // learned ones.
    EXPECT_EQ(S::dataTableIdKey.size(), 6u);
    EXPECT_EQ(S::skillSetVO->styleData.size(), 4u);
    EXPECT_EQ(S::noUseObj.size(), 2u);
    EXPECT_EQ(logged.size(), 1u);  // the record without an id

    // Later snapshots of the login are not read.
    push(14, "[" + record(63, 0) + "]");
    push(11, "[" + record(54, 1) + "]");
    EXPECT_EQ(S::noUseData.size(), 2u);
    EXPECT_EQ(S::data.size(), 4u);

    push(12, "[[0,301,2],[0,302,3]]");
    push(13, "[[0,401,1]]");
    EXPECT_EQ(SkillByData::data.size(), 2u);
    EXPECT_EQ(S::skillSetVO->byData.at(302)->lv, 3);
    EXPECT_EQ(S::skillSetVO->magicData.size(), 1u);
    // The reports of SkillByData and SkillMagicData, brought by messages 12 and 13, raise the
    // count from 1 to 3.
    EXPECT_EQ(DataManager::currentInitDataNum(), 3);
}

TEST_F(SkillStyleDataTest, SetPushesGiveEachSeatedSkillItsFace) {
    Heard set(std::string(S::SET_UPDATE));
    logIn("[0,0,51,0,0,0,301,0,0,401,0,0]");
    // The first six ids are the style seats, and a skill's face is its seat index plus one. Skill
    // 51 sits at index 2 and shows 3; a skill without a seat shows 0.
    EXPECT_EQ(dice(), (std::vector<int>{3, 0, 0, 0, 0}));
    push(10, "[51,0,0,0,77,0,0,0,0,0,0,0]");
    EXPECT_EQ(dice(), (std::vector<int>{1, 0, 0, 0, 0}));
    // Id 77 is not a skill the model holds, but the seat still keeps it.
    EXPECT_EQ(S::skillSetVO->styleSet[4], 77);
    EXPECT_EQ(S::skillSetVO->bySet[0], 0);
    // Not twelve ids: dropped.
    push(10, "[51,0,0]");
    push(10, "[\"51\",0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(set.values.size(), 2u);
    EXPECT_EQ(S::dataTableIdKey[51]->dice, 1);
}

TEST_F(SkillStyleDataTest, SetSkillMovesWithoutSwappingAndSendsTheSix) {
    logIn("[0,0,51,0,52,0,0,0,0,0,0,0]");
    Heard set(std::string(S::SET_UPDATE));
    // Skill 51 leaves seat 2 and pushes 52 out of seat 4. Skill 52 does not get seat 2 in return,
    // so it ends without a seat and with face 0.
    S::setSkill(4, 51);
    EXPECT_EQ(S::skillSetVO->styleSet, (std::array<int, 6>{0, 0, 0, 0, 51, 0}));
    EXPECT_EQ(S::dataTableIdKey[52]->dice, 0);
    EXPECT_EQ(S::dataTableIdKey[51]->dice, 5);
    S::setSkill(1, 53);
    // Id 0 empties the seat, and the skill that sat there loses its face.
    S::setSkill(1, 0);
    EXPECT_EQ(S::dataTableIdKey[53]->dice, 0);
    S::setSkill(6, 51);  // no such seat
    // The call for seat 6 raises no event and sends no frame, as the seats run from 0 to 5.
    EXPECT_EQ(set.values.size(), 3u);
    const auto& frames = sent(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].id, PackConfig::SKILL);
    EXPECT_EQ(frames[0].type, 2000);
    // Only the six style seats are sent, although a set push carries twelve ids.
    EXPECT_EQ(frames[0].text(), "[0,0,0,0,51,0]");
    EXPECT_EQ(frames[1].text(), "[0,53,0,0,51,0]");
    EXPECT_EQ(frames[2].text(), "[0,0,0,0,51,0]");
}

TEST_F(SkillStyleDataTest, SingleRecordPushesAddUpdateAndLearn) {
    logIn("[0,0,0,0,0,0,0,0,0,0,0,0]");
    // Given by hand, so that the check below can see the face survive the move from book to
    // learned skill.
    S::dataTableIdKey[61]->dice = 2;
    Heard update(std::string(S::UPDATE));
    Heard noUse(std::string(S::NO_USE_UPDATE));

    // A held book learned: it moves to the learned list, keeps its face.
    push(1000, record(61, 1));
    EXPECT_EQ(ids(S::noUseData), (std::vector<int>{62}));
    EXPECT_FALSE(S::noUseObj.count(61));
    EXPECT_EQ(S::dataTableIdKey[61]->dice, 2);
    EXPECT_TRUE(S::skillSetVO->styleData.count(61));
    // The learned book is placed by quality, between 51 with 3 and 53 with 1.
    EXPECT_EQ(ids(S::data), (std::vector<int>{52, 51, 61, 53}));
    // Learning a held book raises only NO_USE_UPDATE, even though the learned list grows too.
    EXPECT_EQ(update.values.size(), 0u);
    EXPECT_EQ(noUse.values.size(), 1u);

    // A new learned skill goes at the end, however high its quality.
    row(70, 6);
    push(1000, record(70, 2));
    EXPECT_EQ(S::data.back()->tableId, 70);
    EXPECT_EQ(update.values.size(), 1u);
    // A new book joins the sorted books; a book's progress changes in place.
    push(1000, record(63, 0));
    push(1000, record(62, 0, {}, 2));
    EXPECT_EQ(S::noUseObj[62]->studyNum, 2);
    // One event each for the book that was learned, the new book and the changed progress.
    EXPECT_EQ(noUse.values.size(), 3u);
    // A learned skill's new level.
    push(1000, record(51, 3, {1}));
    EXPECT_EQ(S::dataTableIdKey[51]->lv, 3);
    EXPECT_EQ(update.values.size(), 2u);
    // The id is a text, so the record is ignored and no further event follows.
    push(1000, "[0,\"51\",3]");
    EXPECT_EQ(update.values.size(), 2u);
}

TEST_F(SkillStyleDataTest, ChecksAnswerTheFirstFailingConditionInOrder) {
    SkillVO book;
    book.tableId = 61;  // needs retreat level 4, 20 learn points, 30 practice
    SkillVO top;
    top.tableId = 51;
    top.lv = 5;
    struct Case {
        const char* what;
        int retreat, learn, practice;
        std::optional<std::string> study, main;
    };
    // Study tests the retreat level first, then learn points, then practice, so with all three
    // short only the retreat message comes. The main check tests learn points before the level
    // cap: with 0 points the skill at top level still gets message 23, and from 19 on it gets 210.
    const Case cases[] = {
        {"all short", 3, 0, 0, LanguageConfig::getMsg(208), LanguageConfig::getMsg(23)},
        {"retreat enough", 4, 19, 0, LanguageConfig::getMsg(23), LanguageConfig::getMsg(210)},
        {"learn enough", 4, 20, 29, LanguageConfig::getMsg(209), LanguageConfig::getMsg(210)},
        {"all enough", 4, 20, 30, std::nullopt, LanguageConfig::getMsg(210)},
    };
    for (const Case& c : cases) {
        // Entry 6 of the building levels is the retreat level that needRoomLv is compared with.
        MyRegData::regVO->buildingLvList[6] = c.retreat;
        PlayerData::setLearn(c.learn);
        PlayerData::setPractice(c.practice);
        EXPECT_EQ(S::getStudyError(book), c.study) << c.what;
        EXPECT_EQ(S::testLvUpMain(top), c.main) << c.what;
        // The skill at level 5 gets no study error, even in the first case with no points at all.
        EXPECT_EQ(S::getStudyError(top), std::nullopt) << c.what;
    }
}

TEST_F(SkillStyleDataTest, StyleChecksNameTheTopStyleAndTheOpeningLevel) {
    styleRow(900, 1, "一式");
    styleRow(900, 2, "二式");
    styleRow(900, 3, "三式");
    styleRow(902, 1, "甲");
    styleRow(902, 2, "乙", 40);
    SkillVO skill;
    skill.tableId = 51;
    skill.lv = 4;
    // Style 900 is at its highest row, 901 has no rows, and 902 at level 1 can still rise to 2.
    skill.styleLvList = {3, 0, 1, 0, 0, 0};
    PlayerData::setLearn(10);
    EXPECT_EQ(S::testLvUpStyle(skill, 0), "三式" + LanguageConfig::getMsg(211));
    EXPECT_EQ(S::testLvUpStyle(skill, 1), LanguageConfig::getMsg(211));  // no rows at all
    // Style 902 has an opening level of 4 and stands at level 1, so its next level needs skill
    // level 4 + 1 = 5.
    EXPECT_EQ(S::testLvUpStyle(skill, 2), LanguageConfig::getMsg(212));  // 4 is below 4 + 1
    skill.lv = 5;
    // The skill level now suffices, so the cost decides: row 2 of style 902 asks for 40 points and
    // the player has 10.
    EXPECT_EQ(S::testLvUpStyle(skill, 2), LanguageConfig::getMsg(23));
    PlayerData::setLearn(40);
    EXPECT_EQ(S::testLvUpStyle(skill, 2), std::nullopt);
}

TEST_F(SkillStyleDataTest, RequestsSendTheirPayloadsAndHandTheRepliesBack) {
    SkillVO skill;
    skill.tableId = 51;
    std::vector<std::string> heard;
    S::study(skill, [&](int result) { heard.push_back("study " + std::to_string(result)); });
    S::lvUpMain(skill, [&](const rt::Value& r) { heard.push_back("main " + rt::Json::stringify(r)); });
    // The style index counts from 0 here and from 1 in the request, so the payload is [51,1].
    S::lvUpStyle(skill, 0, [&](const rt::Value& r) { heard.push_back("style " + rt::Json::stringify(r)); });
    S::addStudyRate(51);
    SkillPack::getSkillTable({51, 52});
    const auto& frames = sent(5);
    ASSERT_EQ(frames.size(), 5u);
    const std::pair<int, std::string> expected[] = {
        {101, "51"}, {103, "51"}, {100, "[51,1]"}, {102, "51"}, {6, "[51,52]"}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(frames[i].type, expected[i].first);
        EXPECT_EQ(frames[i].text(), expected[i].second);
    }
    push(101, "[1]");
    // A reply uses up its callback, so this second one adds nothing to heard.
    push(101, "[0]");  // nobody waits any more
    push(103, "[1,2]");
    push(100, "[3]");
    EXPECT_EQ(heard, (std::vector<std::string>{"study 1", "main [1,2]", "style [3]"}));
}

TEST_F(SkillStyleDataTest, PayloadsThatAreNotJsonAreDroppedWithoutAnEvent) {
    Heard anyType(SkillPack::eventOf(11));
    push(11, "");
    push(11, "[1,");
    // The event is not raised even with a null value, and each dropped payload leaves one log
    // entry.
    EXPECT_TRUE(anyType.values.empty());
    EXPECT_EQ(logged.size(), 2u);
    EXPECT_FALSE(S::isRecvData);
}

}  // namespace
