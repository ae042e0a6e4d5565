/*
 * Checks that realm pushes update the player's main and minor level, and that the model finds the
 * next step and what still blocks it. SetUp loads a small RealmTable with three steps in main
 * level 1 and one in main level 2; the checks compare its rows with PlayerData.
 */
#include "game/data/player/RealmData.h"

#include <string>

#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/RealmTable.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"
#include "game/server/pack/RealmPack.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;

void push(int type, std::string_view json) {
    rt::ByteArray bytes(json);
    RealmPack::recvData(type, bytes);
}

class RealmDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        RealmData::init();
        // The last two numbers of a row are the learn points and the player level it asks for. The
        // short final row is malformed.
        RealmTable::onTable(rt::Json::parse("[[1,1,10,1,1,1,1,100,5],[1,2,20,2,2,2,2,200,10],"
                                            "[1,3,30,3,3,3,3,300,40],[2,1,40,4,4,4,4,400,50],[2,\"x\"]]")
                                .value());
    }
    void TearDown() override {
        RealmTable::data.reset();
        RealmData::mainLv = RealmData::minorLv = 0;
        PackLinkTest::TearDown();
    }
};

TEST_F(RealmDataTest, EveryRealmMessageAnnouncesAndTheFirstReports) {
    Heard update(std::string(RealmData::UPDATE));
    // Too short to be a realm message, so only the two pushes after it raise UPDATE.
    push(2, "[1]");
    push(2, "[1,0]");
    push(2, "[1,1]");
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(update.values.size(), 2u);
    EXPECT_EQ(RealmData::minorLv, 1);
    RealmData::lvUp();
    const auto& frames = sent(1);
    EXPECT_EQ(frames[0].id, PackConfig::REALM);
    EXPECT_EQ(frames[0].type, 2);
}

TEST_F(RealmDataTest, TheNextStepAndItsChecks) {
    EXPECT_EQ(RealmTable::getNext(1, 0)->lv, 1);
    // After the last minor level of main level 1 comes the first of main level 2. Nothing follows
    // 2,1, so the result there is empty.
    EXPECT_EQ(RealmTable::getNext(1, 3)->layer, 2);
    EXPECT_FALSE(RealmTable::getNext(2, 1));
    struct Case {
        int main, minor, lv, learn;
        std::optional<std::string> answer;
    };
    const Case cases[] = {
        {1, 1, 1, 199, LanguageConfig::getMsg(23)},
        // Within a main level the model does not test the player's level.
        {1, 1, 1, 200, std::nullopt},
        {1, 3, 49, 400, LanguageConfig::getMsg(205) + " 50"},
        {1, 3, 50, 400, std::nullopt},
        {2, 1, 99, 9999, LanguageConfig::getMsg(211)},
    };
    for (const Case& c : cases) {
        RealmData::mainLv = c.main;
        RealmData::minorLv = c.minor;
        PlayerData::setLv(c.lv);
        PlayerData::setLearn(c.learn);
        EXPECT_EQ(RealmData::testLvUp(), c.answer) << c.main << "," << c.minor;
    }
    EXPECT_EQ(RealmData::getRealmName(42), "");
}

}  // namespace
