// The rules the partner screens compute for themselves: the training cap,
// the pass-on gain and its warnings, the summed aid bonuses and the gate of
// each aider, the daily trainings left, and the locked-function toast.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/TxtMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/AttrTable.h"
#include "game/data/player/AttrTableVO.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/RecruitData.h"
#include "game/data/player/TraitData.h"
#include "game/data/player/VipData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/table/partner/MateRelationTable.h"
#include "game/data/table/partner/MateRelationTableVO.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/data/table/tableVO/VipTableVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/active/partnerFrame/PartnerFunGate.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/aidFrame/AidFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnList.h"
#include "game/view/ui/active/partnerFrame/trainFrame/TrainAttributeBar.h"
#include "game/view/ui/active/partnerFrame/trainFrame/TrainFrame.h"
#include "runtime/display/Sprite.h"
#include "support/world/ViewWorld.h"

namespace {

class PartnerScreensTest : public ViewWorldTest {
protected:
    // The world does not put the VIP level back; this test does.
    void TearDown() override {
        VipData::lv = vipBefore_;
        ViewWorldTest::TearDown();
    }
    // Read when gtest constructs the fixture, a new one per test, and so before SetUp or a test
    // body can change the level.
    int vipBefore_ = VipData::lv;

    // Makes a kind row with id 200 + serverId, so partner 5 is of kind 205 and partners with
    // different ids do not share a quality. The partner is returned without joining PartnerData's
    // roster.
    static std::shared_ptr<PartnerVO> partner(int serverId, int quality, int lv = 1) {
        auto row = std::make_shared<MateRecruitTableVO>();
        row->id = 200 + serverId;
        row->name = "kind" + std::to_string(serverId);
        row->quality = quality;
        MateRecruitTable::data[row->id] = row;
        auto vo = std::make_shared<PartnerVO>();
        vo->serverId = serverId;
        vo->tableId = row->id;
        vo->fightPlayerVO->baseRoleVO->lv = lv;
        vo->aidArr.resize(PartnerVO::AID_SEATS);
        return vo;
    }
    static void expRow(int lv, int exp) {
        auto row = std::make_shared<AttrTableVO>();
        row->lv = lv;
        row->exp = exp;
        AttrTable::data[lv] = row;
    }
    static void vipRow(int lv, int mateCulture) {
        auto row = std::make_shared<VipTableVO>();
        row->lv = lv;
        row->mateCulture = mateCulture;
        VipTable::data[lv] = row;
    }
};

TEST_F(PartnerScreensTest, TheTrainingCapDividesTheWeightFirstAndCutsTheProduct) {
    struct Case {
        int base, weight, cap;
    };
    // The first case shows why the order matters: 2900 / 10000 is 0.29, and 0.29 * 100 in doubles
    // falls just below 29 and is cut to 28, while multiplying first would give 29. In the last, 7
    // * 1.5 is 10.5 and becomes 10.
    for (const Case& c : {Case{100, 2900, 28}, Case{850, 10000, 850}, Case{100, 0, 0},
                          Case{1000, 12000, 1200}, Case{7, 15000, 10}})
        EXPECT_EQ(TrainAttributeBar::capOf(c.base, c.weight), c.cap) << c.base << " at " << c.weight;
}

TEST_F(PartnerScreensTest, ThePassOnGainSumsTheCutHalvesOfEachVictimsLevelExperience) {
    expRow(3, 101);
    expRow(4, 203);
    // Halving comes before summing: 101 gives 50 and 203 gives 101, together 151, where half of
    // the sum 304 would be 152.
    EXPECT_EQ(PassOnFrame::gainOf({{1, partner(1, 2, 3)}, {2, partner(2, 2, 4)}}), 50 + 101);
    EXPECT_EQ(PassOnFrame::gainOf({}), 0);
    // A level the table lacks gives nothing.
    EXPECT_EQ(PassOnFrame::gainOf({{1, partner(3, 2, 60)}}), 0);
}

TEST_F(PartnerScreensTest, APassOnCandidateGetsTheFirstWarningThatApplies) {
    // Quality 5 and a place in readyArr both apply to partner 1, so it shows that the combined
    // warning wins over the two single ones.
    auto highReady = partner(1, 5);
    auto high = partner(2, 4);
    auto ready = partner(3, 3);
    auto aiding = partner(4, 3);
    aiding->aidServerId = 9;
    auto aided = partner(5, 3);
    // Seat 2 alone is taken, so the check has to look past the first seat.
    aided->aidArr[2].serverId = 9;
    auto plain = partner(6, 2);
    PartnerData::readyArr = {1, 3};
    // Message 877 follows the warnings on quality and on being ready; the two on aiding stand
    // alone.
    const std::string lost = LanguageConfig::getMsg(877);
    EXPECT_EQ(PassOnList::warning(*highReady), LanguageConfig::getMsg(878) + lost);
    EXPECT_EQ(PassOnList::warning(*high), LanguageConfig::getMsg(879) + lost);
    EXPECT_EQ(PassOnList::warning(*ready), LanguageConfig::getMsg(880) + lost);
    EXPECT_EQ(PassOnList::warning(*aiding), LanguageConfig::getMsg(881));
    EXPECT_EQ(PassOnList::warning(*aided), LanguageConfig::getMsg(882));
    EXPECT_EQ(PassOnList::warning(*plain), "");
}

// Traits are refused before partner equipment: a candidate wearing both
// hears of its traits; one wearing neither is offered without a toast.
TEST_F(PartnerScreensTest, APassOnCandidateWearingTraitsHearsOfThemBeforeItsEquipment) {
    auto layer = std::make_shared<rt::Sprite>();
    Message::init(layer);
    PassOnList list(nullptr);
    std::shared_ptr<PartnerVO> offered;
    // The listener writes to a local by reference, so its handle is kept and removed at the end of
    // the test.
    auto onAdd = rt::listener([&](const rt::Value& vo) { offered = vo.native<PartnerVO>(); });
    EventManager::addEventListener(PassOnList::ADD_ROLE, onAdd);
    struct Case {
        const char* what;
        bool traits, equipment;
        int toast;
    };
    const Case cases[] = {
        {"both", true, true, 875},
        {"traits", true, false, 875},
        {"equipment", false, true, 876},
        {"neither", false, false, 0},
    };
    int serverId = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new id per case, 31 to 34, keeps the traits entered for an earlier case from counting
        // for a later partner.
        auto vo = partner(++serverId, 2);
        // Set 7 of the partner, its first groove holding trait 501.
        if (c.traits)
            TraitData::mateEquipTrait[serverId] = rt::Value::array({7, serverId, 501, 0, 0, 0, 0, 0, 0, 0});
        if (c.equipment) {
            auto piece = std::make_shared<MateEquVO>();
            piece->mateId = serverId;
            MateEquipData::data = {piece};
        }
        // Clears both results of the previous case, or an old toast or partner could pass for this
        // one's.
        offered.reset();
        Message::txtMessage()->setText("");
        list.take(vo);
        EXPECT_EQ(Message::txtMessage()->text(), c.toast ? LanguageConfig::getMsg(c.toast) : "");
        // With a toast nothing may be offered; without one the very same object has to arrive.
        EXPECT_EQ(offered, c.toast ? nullptr : vo);
        MateEquipData::data.clear();
    }
    EventManager::removeEventListener(PassOnList::ADD_ROLE, onAdd);
}

TEST_F(PartnerScreensTest, AidBonusesAddTendenciesAndFatesByTheFatesProperty) {
    auto fate = std::make_shared<MateRelationTableVO>();
    fate->relationId = 1;
    fate->attrId = 11;
    MateRelationTable::data[1] = fate;
    auto host = partner(1, 3);
    // A seat holds the aider's id, then tendencies as property and amount, then fates as fate id
    // and amount. Fate 1 belongs to property 11, so 11 sums to 30 + 20 = 50 across two seats, and
    // 8 stays at 120.
    host->aidArr[1] = {7, {{11, 30}, {8, 120}}, {}};
    host->aidArr[2] = {8, {}, {{1, 20}}};
    // An empty seat counts nothing, whatever it still lists.
    host->aidArr[4] = {0, {{12, 99}}, {}};
    const auto sums = AidFrame::bonuses(*host);
    EXPECT_EQ(sums.at(8), 120);
    EXPECT_EQ(sums.at(11), 50);
    // at() needs the key to exist, so property 12 must be listed with 0 although no counted seat
    // adds to it.
    EXPECT_EQ(sums.at(12), 0);
    EXPECT_EQ(sums.size(), 5u);
    EXPECT_EQ(AidFrame::gateOf(1), 0);
    EXPECT_EQ(AidFrame::gateOf(3), FunOpenConfig::AID3);
    EXPECT_EQ(AidFrame::gateOf(5), FunOpenConfig::AID5);
}

TEST_F(PartnerScreensTest, TrainingsLeftFollowTheVipAllowanceAndDigitsCountTheNumber) {
    vipRow(0, 5);
    vipRow(3, 2);
    VipData::lv = 0;
    RecruitData::trainNum = 2;
    EXPECT_EQ(TrainFrame::getLeftTrainNum(), 3);
    VipData::lv = 3;
    RecruitData::trainNum = 6;
    // The expected 1 is level 0's 5 plus level 3's 2, less 6 used: the allowances add up rather
    // than replace each other.
    EXPECT_EQ(TrainFrame::getLeftTrainNum(), 1);
    // Zero still counts as one digit, and the size stops at six: 9999999 has seven digits and
    // gives 6.
    for (const auto& [n, size] :
         {std::pair{0, 1}, {9, 1}, {10, 2}, {999, 3}, {99999, 5}, {100000, 6}, {9999999, 6}})
        EXPECT_EQ(TrainFrame::getNumSize(n), size) << n;
}

TEST_F(PartnerScreensTest, TheLockedToastNamesTheOpeningTaskEscaped) {
    auto task = std::make_shared<TaskTableVO>();
    // The angle brackets would read as a tag in marked-up text, so the toast must carry them as
    // entities.
    task->name = "<初入>江湖";
    TaskTable::dataByFunCode[FunOpenConfig::PARTNER_TRAIN] = task;
    EXPECT_EQ(PartnerFunGate::lockedText(FunOpenConfig::PARTNER_TRAIN),
              LanguageConfig::getMsg(1248) + " &lt;初入&gt;江湖 " + LanguageConfig::getMsg(1252));
}

}  // namespace
