/*
 * Runs four codecs through the shared fixture: partner equipment, traits, the trait bag and the
 * trait grooves. Each gets its own fixture class and event base. A list of calls is checked
 * against expected types and bodies, and recvData is checked for which types it reads as table
 * replies and which as JSON. The body conventions differ between the codecs, so a row cannot be
 * copied from one to another unchanged.
 */
#include "game/server/pack/MateEquipPack.h"

#include "game/server/PackConfig.h"
#include "game/server/pack/CodecCases.h"
#include "game/server/pack/TraitBagPack.h"
#include "game/server/pack/TraitEquipPack.h"
#include "game/server/pack/TraitPack.h"

namespace {

// Partner equipment and the three trait codecs.
class MateEquipPackTest : public packtest::CodecTest {};

TEST_F(MateEquipPackTest, EveryRequestCarriesItsBody) {
    // This codec sends a lone argument bare ("4") and a call without arguments as an empty body.
    // The text argument of clickSellBtn is quoted inside its array.
    expectSends(PackConfig::MATE_EQUIP,
                {
                    {[] { MateEquipPack::clickUnfixBtn(4); }, 4, "4"},
                    {[] { MateEquipPack::clickfixBtn(7, 4); }, 6, "[7,4]"},
                    {[] { MateEquipPack::clickSellBtn(4, "temporary"); }, 7, "[4,\"temporary\"]"},
                    {[] {
                         // The list stays one nested element after the id, giving [4,[5,6]] and
                         // not [4,5,6].
                         MateEquipPack::mateEquEater(4, rt::Value::array({5, 6}));
                     },
                     9, "[4,[5,6]]"},
                    {[] { MateEquipPack::getMateEquOfTemp(4); }, 10, "4"},
                    {[] { MateEquipPack::mateEquStrengthen(4); }, 11, "4"},
                    {[] { MateEquipPack::clearCD(); }, 12, ""},
                    {[] { MateEquipPack::getEquipTable(nullptr); }, 100, ""},
                    {[] { MateEquipPack::getEquipAddTable(nullptr); }, 101, ""},
                });
}

TEST_F(MateEquipPackTest, TableTypesAreTableRepliesAndTheRestJson) {
    // Types 100 and 101 carry tables in both directions: the requests above send them and the
    // replies come back under them.
    expectDecoding(&MateEquipPack::recvData, "pack_mate_equip_recv", {100, 101}, MateEquipPack::GET_MATE_EQU);
}

class TraitPackTest : public packtest::CodecTest {};

TEST_F(TraitPackTest, EveryRequestCarriesItsBody) {
    const rt::ByteArray version(packtest::text("0123456789abcdef"));
    // Unlike the equipment codec, these requests wrap even a single argument ("[3]") and send "[]"
    // when there is none. The table requests are the exception: raw version bytes, or nothing for
    // a null pointer.
    expectSends(PackConfig::MATE_TRAIT,
                {
                    {[] { TraitPack::clickTypeTrait(3); }, 2, "[3]"},
                    {[] { TraitPack::pickTrait(60); }, 3, "[60]"},
                    {[] { TraitPack::saleTrait(60, 2); }, 4, "[60,2]"},
                    {[] { TraitPack::sellTrait(); }, 5, "[]"},
                    {[] { TraitPack::allPickTrait(); }, 6, "[]"},
                    {[] { TraitPack::openHouseArr(4); }, 7, "[4]"},
                    {[&] { TraitPack::getTraitTable(&version); }, 100, "0123456789abcdef"},
                    {[] { TraitPack::getTraitTypeTable(nullptr); }, 101, ""},
                    {[] { TraitPack::getTraitGrooveTable(nullptr); }, 102, ""},
                });
}

TEST_F(TraitPackTest, TableTypesAreTableRepliesAndTheRestJson) {
    expectDecoding(&TraitPack::recvData, "pack_trait_recv", {100, 101, 102}, TraitPack::CLICK_TYPE_TRAIT);
}

class TraitBagPackTest : public packtest::CodecTest {};

TEST_F(TraitBagPackTest, BagAndGrooveRequestsCarryTheirBodiesAndRepliesAreJson) {
    // Captured by reference in the selectEat row, so it has to live until expectSends has run the
    // calls.
    const rt::Value ids = rt::Value::array({61, 62});
    expectSends(PackConfig::MATE_TRAIT_BAG,
                {
                    {[] { TraitBagPack::openBagCell(); }, 1, "[]"},
                    {[] { TraitBagPack::openEatFrame(60); }, 2, "[60]"},
                    {[] { TraitBagPack::oneKeyEat(60, 1, 0, 1); }, 3, "[60,1,0,1]"},
                    {[&] { TraitBagPack::selectEat(60, ids); }, 4, "[60,[61,62]]"},
                });
    // The empty list means that this codec has no table types. Sending and decoding are checked in
    // one test because a single reply type is left to try.
    expectDecoding(&TraitBagPack::recvData, "pack_trait_bag_recv", {}, TraitBagPack::OPEN_EAT_FRAME);
}

class TraitEquipPackTest : public packtest::CodecTest {};

TEST_F(TraitEquipPackTest, GrooveRequestsCarryTheirBodiesAndRepliesAreJson) {
    const rt::Value ids = rt::Value::array({61});
    // The groove comes first and the trait second in every row that has both, and flags travel as
    // the numbers 1 and 0. The type numbers jump from 7 to 11, so a row's type cannot be taken
    // from its position.
    expectSends(PackConfig::MATE_TRAIT_EQUIP,
                {
                    {[] { TraitEquipPack::unlockEquipGroove(3); }, 1, "[3]"},
                    {[] { TraitEquipPack::fixTrait(3, 60); }, 2, "[3,60]"},
                    {[] { TraitEquipPack::unFixTrait(3, 60); }, 3, "[3,60]"},
                    {[] { TraitEquipPack::moveTrait(3, 60, 0); }, 4, "[3,60,0]"},
                    {[] { TraitEquipPack::eatTrait(3, 60); }, 5, "[3,60]"},
                    {[] { TraitEquipPack::quickEatTrait(3, 60, 1, 1, 0); }, 6, "[3,60,1,1,0]"},
                    {[&] { TraitEquipPack::selectEatTrait(3, 60, ids); }, 7, "[3,60,[61]]"},
                    {[] { TraitEquipPack::moveEquipToBagTrait(3, 60, 61); }, 11, "[3,60,61]"},
                    {[] { TraitEquipPack::moveBagToEquipTrait(3, 60, 61); }, 12, "[3,60,61]"},
                });
    // Type 8 is dispatched though nothing listens.
    expectDecoding(&TraitEquipPack::recvData, "pack_trait_equip_recv", {}, TraitEquipPack::UPDATE_BAG_TRAIT);
}

}  // namespace
