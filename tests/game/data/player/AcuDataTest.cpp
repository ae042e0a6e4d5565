/*
 * Checks the meridian levels: how they arrive, how their table is read, and what stands in the way
 * of the next step. Messages go straight into AcuPack::recvData, so their effects are visible as
 * soon as push returns. The requests at the end do travel over the link and are read back from the
 * server's log.
 */
#include "game/data/player/AcuData.h"

#include <string>

#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/AcuTable.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/AcuPack.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;

void push(int type, std::string_view json) {
    rt::ByteArray bytes(json);
    AcuPack::recvData(type, bytes);
}

class AcuDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        AcuData::init();
        // Kind 1 layer 3 needs level 30 and 50 learn points a point; the later
        // duplicate row replaces the earlier.
        AcuTable::onTable(rt::Json::parse("[[3,1,99,1,2,3,4,5,6,7,8,9,100,50,0,1],"
                                          "[3,1,30,10,20,30,40,50,60,70,80,90,100,50,25,50],"
                                          "[1,2,5,1,1,1,1,1,1,1,1,1,0,0,0,10],[2,\"x\"]]")
                              .value());
    }
    // AcuData::init keeps the levels it finds, so they have to be zeroed by hand or they would
    // leak into the next test.
    void TearDown() override {
        AcuTable::data.reset();
        for (int* f :
             {&AcuData::gangMainLv, &AcuData::gangMinorLv, &AcuData::footMainLv, &AcuData::footMinorLv,
              &AcuData::hideMainLv, &AcuData::hideMinorLv, &AcuData::magicMainLv, &AcuData::magicMinorLv})
            *f = 0;
        PackLinkTest::TearDown();
    }
};

TEST_F(AcuDataTest, TheTablePlacesRowsByKindAndLayer) {
    // A row starts with its layer and then its kind, while getVO takes the kind first: the row
    // [1,2,5,...] is found as getVO(2, 1).
    auto row = AcuTable::getVO(1, 3);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->needLv, 30);
    EXPECT_EQ(row->acuObj.at(9), 90);
    // The sum of 100 + 50 + 25 from the columns after the nine attributes.
    EXPECT_EQ(row->allChain, 175);
    EXPECT_TRUE(AcuTable::getVO(2, 1));
    EXPECT_FALSE(AcuTable::getVO(1, 4));
    // The table counts as complete although its last row, [2,"x"], cannot be used.
    EXPECT_EQ(TableManager::completeNum(), 1);
}

TEST_F(AcuDataTest, TheFullMessageIsTakenOnceAMeridianMessageAnnouncesItsLayer) {
    Heard gang(std::string(AcuData::GANG_UPDATE));
    Heard foot(std::string(AcuData::FOOT_UPDATE));
    push(0, "[1,2,3]");  // short: waited past
    // Four pairs of main and minor level, starting with gang and ending with magic. This message
    // reports to the loading barrier; the next full one is ignored, and neither raises
    // GANG_UPDATE.
    push(0, "[3,9,2,4,1,1,1,0]");
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    push(0, "[7,9,7,9,7,9,7,9]");
    EXPECT_EQ(AcuData::gangMainLv, 3);
    EXPECT_EQ(AcuData::magicMinorLv, 0);
    EXPECT_TRUE(gang.values.empty());

    push(1, "[4,0]");
    EXPECT_EQ(AcuData::gangMainLv, 4);
    EXPECT_EQ(AcuData::gangMinorLv, 0);
    ASSERT_EQ(gang.values.size(), 1u);
    // The event carries the new main level.
    EXPECT_EQ(gang.values[0].toInt(), 4);
    EXPECT_TRUE(foot.values.empty());
    push(3, "[2,5]");
    push(4, "[6,1]");
    EXPECT_EQ(AcuData::hideMinorLv, 5);
    EXPECT_EQ(AcuData::magicMainLv, 6);
    // A new login keeps the levels until its full message.
    AcuData::init();
    EXPECT_EQ(AcuData::gangMainLv, 4);
    push(1, "[5,0]");
    EXPECT_EQ(gang.values.size(), 2u);  // one listener however many logins
}

TEST_F(AcuDataTest, StepChecksRunTopThenLevelThenLearnPoints) {
    struct Case {
        int lv, learn, main, minor;
        std::optional<std::string> answer;
    };
    // Each case fails at the first check that applies: at level 29 with no learn points the answer
    // is the level message, not the one for points. No answer means that the step is allowed.
    const Case cases[] = {
        {1, 0, 7, 9, LanguageConfig::getMsg(21)},   {29, 0, 3, 2, LanguageConfig::getMsg(22)},
        {30, 49, 3, 2, LanguageConfig::getMsg(23)}, {30, 50, 3, 2, std::nullopt},
        {30, 50, 4, 0, LanguageConfig::getMsg(21)},  // no row: no further step
    };
    for (const Case& c : cases) {
        PlayerData::setLv(c.lv);
        PlayerData::setLearn(c.learn);
        EXPECT_EQ(AcuData::getRushAcuInfo(1, c.main, c.minor), c.answer) << c.lv << " " << c.main;
    }
    EXPECT_EQ(AcuData::getLimitLv(1, 3), 30);
    // With no row for the layer the limit is -1.
    EXPECT_EQ(AcuData::getLimitLv(1, 8), -1);
    AcuData::gangUp();
    AcuData::footLvUp();
    AcuData::hideLvUp();
    AcuData::magicLvUp();
    const auto& frames = sent(4);
    // The four requests use types 1 to 4 in the order of the calls and carry no payload.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::ACU);
        EXPECT_EQ(frames[i].type, static_cast<int>(i + 1));
        EXPECT_EQ(frames[i].text(), "");
    }
}

}  // namespace
