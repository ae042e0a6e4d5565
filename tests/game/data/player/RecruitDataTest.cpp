/*
 * Checks recruiting partners at numbered desks: the ready times and the training count pushed by
 * the server, the free and paid requests, and the limit on the roster. A reply names a partner id,
 * which the model looks up in PartnerData before it hands the id to the waiting callbacks, so
 * tests push the partner first. SetUp loads a roster cap and the initial desk times that later
 * checks compare with.
 */
#include "game/data/player/RecruitData.h"

#include <string>
#include <vector>

#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ModelLink.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PartnerForms.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/partner/MateRecruitNumTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/PartnerPack.h"
#include "game/server/pack/RecruitPack.h"

namespace {

using packtest::Heard;

class RecruitDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        PartnerData::init();
        RecruitData::init();
        // Room for ten partners at the player's level.
        auto cap = std::make_shared<MateRecruitNumTableVO>();
        cap->num = 10;
        // The cap is looked up by player level, and a level without a row counts as a full roster.
        MateRecruitNumTable::data[PlayerData::lv()] = cap;
        // Three ready times for desks 1 to 3, then the training count.
        push(PackConfig::RECRUIT, RecruitPack::INIT, "[1700000100,1700000200,1700000300,3]");
    }
    void TearDown() override {
        RecruitData::reset();
        PartnerData::reset();
        MateRecruitNumTable::data.clear();
        ModelLinkTest::TearDown();
    }
};

TEST_F(RecruitDataTest, ThePushesFillTheDesksAndTheTrainingCount) {
    EXPECT_EQ(RecruitData::time[2], 1700000200);
    EXPECT_EQ(RecruitData::count, 3);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    // The third time is a text, so the whole push is dropped and desk 3 keeps its old time.
    push(PackConfig::RECRUIT, RecruitPack::INIT, "[1,2,\"3\",4]");
    EXPECT_EQ(RecruitData::time[3], 1700000300);

    Heard heard{std::string(RecruitData::UPDATE_TRAIN_NUM)};
    push(PackConfig::RECRUIT, RecruitPack::MATE_TRAIN_NUM, "4");
    EXPECT_EQ(RecruitData::getTrainNum(), 4);
    EXPECT_EQ(heard.values.size(), 1u);

    // Half a second before desk 2 is ready. The remaining 0.5 s and 100.5 s are cut to 0 and 100.
    TimeUtils::setServerTime(1700000199500);
    EXPECT_EQ(RecruitData::getTime(2), 0);
    EXPECT_EQ(RecruitData::getTime(3), 100);
}

TEST_F(RecruitDataTest, RecruitsUpdateTheirDeskAndAnUnknownPartnerIsARefusal) {
    // Makes partner 8 known to the model; partner 9, used below, is left unknown.
    push(PackConfig::PARTNER, PartnerPack::UPDATE_ONE, partnertest::json(partnertest::partnerForm(8, 10)));
    std::vector<int> cards;
    RecruitData::recruit(2, [&](int id) { cards.push_back(id); });
    RecruitData::rmbRecruit(1, [&](int id) { cards.push_back(id); });
    RecruitData::recruit(1, [&](int id) { cards.push_back(id); });
    RecruitData::recruit(4, [&](int id) { cards.push_back(id); });  // no such desk: nothing sent
    EXPECT_EQ(request(1), "1 2");
    EXPECT_EQ(request(2), "2 1");
    EXPECT_EQ(request(3), "1 1");
    EXPECT_EQ(requestCount(), 3u);

    // The free recruit on desk 2 completes both free waits.
    push(PackConfig::RECRUIT, RecruitPack::RECRUIT, "[8,1700000900,0]");
    EXPECT_EQ(RecruitData::time[2], 1700000900);
    EXPECT_EQ(RecruitData::time[1], 1700000900);
    EXPECT_EQ(RecruitData::count, 0);
    push(PackConfig::RECRUIT, RecruitPack::RMB_RECRUIT, "[9,100]");
    // The first 0 comes at once from desk 4, which does not exist. Then both free waits get 8, and
    // the paid one gets 0 because partner 9 is unknown, with no spending reported.
    EXPECT_EQ(cards, (std::vector<int>{0, 8, 8, 0}));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(691));
    EXPECT_TRUE(spending->spent.empty());
}

TEST_F(RecruitDataTest, ThePaidRecruitLeavesTheDeskAndReportsTheIngots) {
    push(PackConfig::PARTNER, PartnerPack::UPDATE_ONE, partnertest::json(partnertest::partnerForm(8, 10)));
    RecruitData::count = 0;
    int card = -1;
    RecruitData::rmbRecruit(1, [&](int id) { card = id; });
    push(PackConfig::RECRUIT, RecruitPack::RMB_RECRUIT, "[8,100]");
    EXPECT_EQ(card, 8);
    EXPECT_EQ(RecruitData::count, 0);
    // A paid recruit leaves the ready time from SetUp in place.
    EXPECT_EQ(RecruitData::time[1], 1700000100);
    EXPECT_EQ(spending->spent, (std::vector<std::string>{LanguageConfig::getMsg(206) + " 1 100"}));
}

TEST_F(RecruitDataTest, TheRosterIsFullAtTheCapOfThePlayersLevel) {
    auto cap = std::make_shared<MateRecruitNumTableVO>();
    cap->lv = 10;
    cap->num = 2;
    MateRecruitNumTable::data[10] = cap;
    PlayerData::setLv(10);
    push(PackConfig::PARTNER, PartnerPack::UPDATE_ONE, partnertest::json(partnertest::partnerForm(1, 10)));
    EXPECT_FALSE(RecruitData::getError().has_value());
    push(PackConfig::PARTNER, PartnerPack::UPDATE_ONE, partnertest::json(partnertest::partnerForm(2, 10)));
    EXPECT_EQ(RecruitData::getError().value_or(""), LanguageConfig::getMsg(207));
    // A level without a cap row counts as full.
    PlayerData::setLv(11);
    // With the roster emptied, only the missing cap row can cause the error.
    PartnerData::data.clear();
    EXPECT_TRUE(RecruitData::getError().has_value());
}

}  // namespace
