// TraitData's grooves and swallowing against the scripted server: the
// groove sets it mirrors, wearing into the first empty groove, taking off
// into a chosen or the first free cell, unlocking the lowest locked groove,
// the swallow candidates and their pages, a swallow by quality and the
// worth and over-level rules.
#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/player/ModelLink.h"
#include "game/data/player/TraitData.h"
#include "game/data/table/TraitTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/TraitBagPack.h"
#include "game/server/pack/TraitEquipPack.h"
#include "game/server/pack/TraitPack.h"

namespace {

constexpr int EQUIP = PackConfig::MATE_TRAIT_EQUIP;

// The rate is in ten-thousandths: 10000 counts a victim's experience in full and 5000 counts half
// of it.
void traitRow(int type, int lv, int quality, int needExp, int expRate) {
    auto row = std::make_shared<TraitTableVO>();
    row->type = type;
    row->lv = lv;
    row->quality = quality;
    row->needExp = needExp;
    row->expRate = expRate;
    TraitTable::dataByTypeAndLv[{type, lv}] = row;
}

rt::Value record(int id, int type, int lv, int exp, int total) {
    return rt::Value::array({id, type, lv, exp, total});
}

// Lists the grooves of a set, which start at index 2 behind the two ids. A positive number is the
// id of the worn trait, 0 is an open empty groove and -1 a locked one.
std::string grooves(const rt::Value& set) {
    std::string out;
    for (size_t i = 2; i < set.size(); ++i) out += (i > 2 ? "," : "") + std::to_string(set[i].toInt());
    return out;
}

// Holds the last report as the flags all, equip and bag, then a space and the message, so an empty
// message leaves a trailing space as in "111 ".
struct Calls {
    std::string last;
    TraitData::EquipCallBack callBack() {
        return [this](const std::string& msg, bool all, bool equip, bool bag) {
            last = std::to_string(all) + std::to_string(equip) + std::to_string(bag) + " " + msg;
        };
    }
};

class TraitGroovesTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        TraitData::init();
        // Bag traits 1 to 3 in the first three of 20 open cells of 32.
        push(PackConfig::MATE_TRAIT, TraitPack::LOGIN_BAG_TRAIT,
             "[[[1,1,1,0,0],[2,1,1,0,0],[3,1,1,0,0]],[],[[5,1,2,10,110]],0,0,20,32,[1]]");
        // The first set wears trait 5 and has one empty groove, the second has three empty grooves
        // and wears nothing. Requests name a set by its first number, 7 or 8, while mateEquipTrait
        // is keyed by the second, 1001 or 1002.
        push(EQUIP, TraitEquipPack::LOGIN_EQUIP_TRAIT,
             "[[7,1001,5,0,-1,-1,-1,-1,-1,-1],[8,1002,0,0,0,-1,-1,-1,-1,-1]]");
    }
    void TearDown() override {
        TraitData::reset();
        TraitTable::dataByTypeAndLv.clear();
        ModelLinkTest::TearDown();
    }
    static const rt::Value& set(int mateId) { return TraitData::mateEquipTrait.at(mateId); }
    Calls calls;
};

TEST_F(TraitGroovesTest, TheLoginSetsAndTheirUpdatesTellWhoWearsATrait) {
    // The answer is -1 when the set wears something, the set's first id when no groove holds a
    // trait, and 0 when no set is known for that mate.
    EXPECT_EQ(TraitData::checkIsEmptyTrait(1001), -1);
    EXPECT_EQ(TraitData::checkIsEmptyTrait(1002), 8);
    EXPECT_EQ(TraitData::checkIsEmptyTrait(1003), 0);
    push(EQUIP, TraitEquipPack::UPDATE_EQUIP_TRAIT, "[7,1001,0,0,-1,-1,-1,-1,-1,-1]");
    EXPECT_EQ(TraitData::checkIsEmptyTrait(1001), 7);
    // A later login list is not taken twice, and a malformed set is dropped.
    push(EQUIP, TraitEquipPack::LOGIN_EQUIP_TRAIT, "[[7,1001,5,0,-1,-1,-1,-1,-1,-1]]");
    push(EQUIP, TraitEquipPack::UPDATE_EQUIP_TRAIT, "[9,1003,\"x\"]");
    // Had the second login list been taken, trait 5 would be back in its groove and the answer
    // would be -1 again.
    EXPECT_EQ(TraitData::checkIsEmptyTrait(1001), 7);
    EXPECT_EQ(TraitData::mateEquipTrait.count(1003), 0u);
}

TEST_F(TraitGroovesTest, WearingFillsTheFirstEmptyGrooveAndFreesOnlyItsCell) {
    // This copy shares its contents with the stored set, so the groove checks below see the
    // changes that the reply makes.
    const rt::Value partner = set(1002);
    TraitData::fixTrait(partner, 2, calls.callBack());
    EXPECT_EQ(request(1), "2 [8,2]");
    push(EQUIP, TraitEquipPack::FIX_TRAIT, "[0]");
    EXPECT_EQ(calls.last, "111 ");
    EXPECT_EQ(grooves(partner), "2,0,0,-1,-1,-1,-1,-1");
    EXPECT_EQ(TraitData::traitBagDataPack[0][1].state, 0);
    // The cell of trait 2 is emptied in place. Trait 3 keeps index 2, so positions on the page
    // stay valid after wearing.
    EXPECT_EQ(TraitData::traitBagDataPack[0][2].record[0].toInt(), 3);
    // A trait is in one index at a time: wearing moves its record from the bag index to the worn
    // one.
    EXPECT_TRUE(TraitData::traitEquipData.count(2));
    EXPECT_FALSE(TraitData::traitBagDataById.count(2));

    TraitData::fixTrait(partner, 3, calls.callBack());
    push(EQUIP, TraitEquipPack::FIX_TRAIT, "[-1]");
    EXPECT_EQ(calls.last, "000 " + LanguageConfig::getMsg(226));
    EXPECT_EQ(grooves(partner), "2,0,0,-1,-1,-1,-1,-1");
}

TEST_F(TraitGroovesTest, TakingOffLandsInTheChosenFreeCellOrTheFirstFreeOneAndNamesAnOccupant) {
    // The last two arguments choose page 0, cell 10. They are not part of the request, which names
    // only the set and the trait, so the placement is made on this side when the reply arrives.
    TraitData::unFixTrait(7, 5, calls.callBack(), 0, 10);
    EXPECT_EQ(request(1), "3 [7,5]");
    push(EQUIP, TraitEquipPack::UNFIX_TRAIT, "[0]");
    EXPECT_EQ(grooves(set(1001)), "0,0,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(TraitData::traitBagDataPack[0][10].record[0].toInt(), 5);
    EXPECT_FALSE(TraitData::traitEquipData.count(5));

    // Worn again by the server's word, then taken off without a cell.
    TraitData::fixTrait(set(1001), 5, calls.callBack());
    push(EQUIP, TraitEquipPack::FIX_TRAIT, "[0]");
    TraitData::unFixTrait(7, 5, calls.callBack());
    push(EQUIP, TraitEquipPack::UNFIX_TRAIT, "[0]");
    // Traits 1 to 3 fill indexes 0 to 2, so the first free cell is index 3.
    EXPECT_EQ(TraitData::traitBagDataPack[0][3].record[0].toInt(), 5);

    // Trait 9 is not worn by this set. The refusal code 1 brings the message and changes nothing.
    TraitData::unFixTrait(7, 9, calls.callBack());
    push(EQUIP, TraitEquipPack::UNFIX_TRAIT, "[1]");
    EXPECT_EQ(calls.last, "000 " + LanguageConfig::getMsg(225));
}

TEST_F(TraitGroovesTest, UnlockingOpensTheLowestLockedGrooveWhicheverWasTouched) {
    TraitData::unlockEquipGroove(8, calls.callBack());
    EXPECT_EQ(request(1), "1 [8]");
    push(EQUIP, TraitEquipPack::UNLOCK_EQUIP_GROOVE_TRAIT, "[0]");
    // Three grooves were open, so the fourth turns from -1 to 0. The request names only the set
    // and no groove.
    EXPECT_EQ(grooves(set(1002)), "0,0,0,0,-1,-1,-1,-1");
    EXPECT_EQ(calls.last, "110 " + LanguageConfig::getMsg(227));
    TraitData::unlockEquipGroove(8, calls.callBack());
    push(EQUIP, TraitEquipPack::UNLOCK_EQUIP_GROOVE_TRAIT, "[-1]");
    EXPECT_EQ(calls.last, "000 " + LanguageConfig::getMsg(228));
    EXPECT_EQ(grooves(set(1002)), "0,0,0,0,-1,-1,-1,-1");
}

TEST_F(TraitGroovesTest, CandidatesArePagedByEighteenAndAQualitySwallowTakesTheMarkedOnes) {
    traitRow(1, 1, 2, 100, 10000);
    traitRow(2, 1, 3, 100, 10000);
    traitRow(3, 1, 4, 100, 10000);
    std::string list = "[";
    // 40 candidates make pages of 18, 18 and 4. The last page holds only what is left and is not
    // filled up.
    for (int i = 0; i < 40; ++i) list += (i ? "," : "") + ("[" + std::to_string(100 + i) + ",1,1,0,0]");
    TraitData::openEatFrame(1, calls.callBack());
    EXPECT_EQ(request(1), "2 [1]");
    push(PackConfig::MATE_TRAIT_BAG, TraitBagPack::OPEN_EAT_FRAME, list + "]");
    ASSERT_EQ(TraitData::traitEatFrameBagDataPack.size(), 3u);
    EXPECT_EQ(TraitData::traitEatFrameBagDataPack[2].size(), 4u);

    const rt::Value eater = TraitData::traitBagDataById.at(1);
    TraitData::eatFrameDoor(7, 5, calls.callBack());
    // This list replaces the 40 earlier candidates. By the rows above, traits 2, 3 and 4 have
    // qualities 2, 3 and 4, one for each mark of the swallow.
    push(EQUIP, TraitEquipPack::EQUIP_EAT_TRAIT, "[[2,1,1,0,0],[3,2,1,0,0],[4,3,1,0,0]]");
    // The marks 1, 0, 1 stand for qualities 2, 3 and 4. Traits 2 and 4 are swallowed and trait 3,
    // of the unmarked quality, is the one candidate left.
    TraitData::bagOneKeyEat(eater, 1, 1, 0, 1, calls.callBack());
    EXPECT_EQ(request(3), "3 [1,1,0,1]");
    push(PackConfig::MATE_TRAIT_BAG, TraitBagPack::ONE_KEY_EAT, "[0,0,0,3,20,320]");
    EXPECT_EQ(toast(), LanguageConfig::getMsg(1227));
    ASSERT_EQ(TraitData::traitEatFrameBagData.size(), 1u);
    EXPECT_EQ(TraitData::traitEatFrameBagData[0][0].toInt(), 3);
    EXPECT_FALSE(TraitData::traitBagDataById.count(2));
    // The reply's fourth and last numbers become the level and the total experience. They are
    // written into the shared record, so the copy taken before the swallow shows them too.
    EXPECT_EQ(eater[2].toInt(), 3);
    EXPECT_EQ(eater[4].toInt(), 320);
    EXPECT_EQ(calls.last, "111 ");

    TraitData::bagSelectEat(eater, 1, {3}, calls.callBack());
    push(PackConfig::MATE_TRAIT_BAG, TraitBagPack::SELECT_EAT, "[-1]");
    EXPECT_EQ(calls.last, "000 " + LanguageConfig::getMsg(222));
    EXPECT_EQ(TraitData::traitEatFrameBagData.size(), 1u);
}

TEST_F(TraitGroovesTest, AVictimsWorthIsCutAndOnlyTwoHundredPastTheTopAsks) {
    traitRow(1, 1, 2, 100, 5000);
    // The row's 100 and the record's total of 40 make 140, and a rate of 5000 halves that to 70.
    EXPECT_EQ(TraitData::getExpNumByOne(record(1, 1, 1, 0, 40)), 70);
    // Type 9 has no row in the table, so the victim is worth 0 instead of failing.
    EXPECT_EQ(TraitData::getExpNumByOne(record(1, 9, 1, 0, 40)), 0);

    // Level 10 is the top of type 4: 500 to fill it, then 200 to spare.
    traitRow(4, 1, 2, 699, 10000);
    traitRow(4, 10, 2, 500, 10000);
    const rt::Value eater = record(1, 4, 10, 0, 0);
    // The victim is worth 699, one short of the 500 + 200 = 700 at which the question is due. One
    // more point of total experience in the next line reaches 700, so the limit itself already
    // asks.
    EXPECT_FALSE(TraitData::checkOverLevel(eater, {record(2, 4, 1, 0, 0)}));
    EXPECT_TRUE(TraitData::checkOverLevel(eater, {record(2, 4, 1, 0, 1)}));
    EXPECT_FALSE(TraitData::checkOverLevel(eater, {}));
}

}  // namespace
