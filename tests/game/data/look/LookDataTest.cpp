// Looking at another player: the request carries the uid, the reply is
// heard under the looked-at uid, the role and its pieces are filed by main
// type (a later piece of one type wins, a piece without a table row or
// with a main type outside 1 to 8 is left out), and a reply without a role
// empties the model, says message 12 and still ends the caller's wait.
#include "game/data/look/LookData.h"

#include <string>

#include "../../server/pack/PackLink.h"
#include "game/data/table/EquTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/LookPack.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;

void reply(const std::string& json) {
    rt::ByteArray bytes(json);
    LookPack::recvData(LookPack::LOOK, bytes);
}

std::string summary(int uid) {
    std::string s = "[" + std::to_string(uid) + ",\"甲\",\"\",1";
    for (int i = 4; i < 27; ++i) s += i == 19 || i == 26 ? ",\"\"" : ",0";
    return s + "]";
}

std::string role(int uid) {
    return "[[\"a\",0,1,0,1,0]," + summary(uid) +
           ",[100,0],[100,1,2,3,4,5,6,7,1234,500,0,0,0],[null,null,null,null,null,null],"
           "[null,null,null],[null,null,null]]";
}

std::string piece(int serverId, int tableId) {
    std::string s = "[" + std::to_string(serverId) + "," + std::to_string(tableId) + ",2";
    for (int i = 3; i < 29; ++i) s += i == 21 ? ",\"normal\"" : ",0";
    return s + "]";
}

class LookDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        LookData::init();
        // Table rows of main types 3 (weapon), 3 again and 9 (none).
        for (auto [id, mainType] : {std::pair{101, 3}, {102, 3}, {103, 9}, {104, 8}}) {
            auto row = std::make_shared<EquTableVO>();
            row->id = id;
            row->mainType = mainType;
            EquTable::data[id] = row;
        }
    }
    void TearDown() override {
        EquTable::data.clear();
        PackLinkTest::TearDown();
    }
};

TEST_F(LookDataTest, TheRequestCarriesTheUidAndTheReplyFilesPiecesByMainType) {
    Heard done(LookData::eventOf(42));
    LookData::look(42);
    const auto& frames = sent(1);
    EXPECT_EQ(frames.back().id, PackConfig::LOOK);
    EXPECT_EQ(frames.back().type, LookPack::LOOK);
    EXPECT_EQ(frames.back().text(), "42");

    reply("[42," + role(42) + ",[" + piece(1, 101) + "," + piece(2, 102) + "," + piece(3, 103) + "," +
          piece(4, 104) + "," + piece(5, 999) + "]]");
    ASSERT_EQ(done.values.size(), 1u);
    ASSERT_TRUE(LookData::fightRoleVO);
    EXPECT_EQ(LookData::fightRoleVO->uid(), 42);
    ASSERT_TRUE(LookData::equList[2]);
    EXPECT_EQ(LookData::equList[2]->serverId, 2);  // the later weapon
    ASSERT_TRUE(LookData::equList[7]);
    int filled = 0;
    for (const auto& slot : LookData::equList) filled += slot != nullptr;
    EXPECT_EQ(filled, 2);
}

TEST_F(LookDataTest, AReplyWithoutARoleEmptiesTheModelAndStillEndsTheWait) {
    LookData::look(42);
    reply("[42," + role(42) + ",[" + piece(1, 104) + "]]");
    ASSERT_TRUE(LookData::fightRoleVO);
    struct Case {
        int uid;
        std::string role;
        const char* why;
    };
    for (const Case& c : {Case{43, "0", "no such role"}, Case{44, "[1,2]", "a role that does not read"}}) {
        SCOPED_TRACE(c.why);
        Heard done(LookData::eventOf(c.uid));
        LookData::look(c.uid);
        reply("[" + std::to_string(c.uid) + "," + c.role + ",[" + piece(1, 104) + "]]");
        EXPECT_EQ(done.values.size(), 1u);
        EXPECT_FALSE(LookData::fightRoleVO);
        for (const auto& slot : LookData::equList) EXPECT_FALSE(slot);
    }
}

TEST_F(LookDataTest, RepliesAreHeardByTheirOwnUidAndMalformedOnesAreDropped) {
    Heard first(LookData::eventOf(1)), second(LookData::eventOf(2));
    LookData::look(1);
    LookData::look(2);
    reply("[2," + role(2) + ",[]]");
    EXPECT_TRUE(first.values.empty());
    EXPECT_EQ(second.values.size(), 1u);
    for (const char* bad : {"", "{", "7", "[\"x\",0,[]]", "[]"}) reply(bad);
    EXPECT_TRUE(first.values.empty());
    EXPECT_GE(logged.size(), 5u);
    reply("[1,0,7]");
    EXPECT_EQ(first.values.size(), 1u);
}

}  // namespace
