/*
 * Checks the bodies of PartnerPack's requests and the two forms of its replies. The fixture makes
 * each call, compares the recorded frame with the row's type and body, and then tries recvData
 * with table and JSON payloads.
 */
#include "game/server/pack/PartnerPack.h"

#include "game/server/PackConfig.h"
#include "game/server/pack/CodecCases.h"

namespace {

class PartnerPackTest : public packtest::CodecTest {};

TEST_F(PartnerPackTest, EveryRequestCarriesItsBody) {
    // Calls with one argument send it bare and calls with several send an array. Many rows share
    // the body "4", so there the type number alone tells the requests apart.
    expectSends(PackConfig::PARTNER,
                {
                    {[] { PartnerPack::aid(4, 5, 2); }, 3, "[4,5,2]"},
                    {[] { PartnerPack::cancelAid(4); }, 4, "4"},
                    {[] { PartnerPack::train(4); }, 5, "4"},
                    {[] { PartnerPack::saveTrain(4); }, 6, "4"},
                    {[] { PartnerPack::readyBattle(4); }, 7, "4"},
                    {[] { PartnerPack::cancelReady(4); }, 8, "4"},
                    {[] {
                         // The caller builds the whole body here: the nested array goes out
                         // exactly as passed, with no further wrapping.
                         PartnerPack::passOn(rt::Value::array({rt::Value::array({1, 2}), 4}));
                     },
                     9, "[[1,2],4]"},
                    {[] { PartnerPack::skillUp(4); }, 10, "4"},
                    // The style seat counted from 0 travels counted from 1.
                    {[] { PartnerPack::styleUp(4, 0); }, 11, "[4,1]"},
                    {[] { PartnerPack::washSkill(4); }, 12, "4"},
                    {[] { PartnerPack::saveSkill(4); }, 13, "4"},
                    {[] { PartnerPack::specialTrain(4); }, 14, "4"},
                    {[] { PartnerPack::especialTrain(4); }, 15, "4"},
                    {[] { PartnerPack::will(4); }, 17, "4"},
                    {[] { PartnerPack::chooseMyPartner(2); }, 20, "2"},
                    {[] { PartnerPack::getMateBringupTable(nullptr); }, 100, ""},
                    {[] { PartnerPack::getMateRelationTable(nullptr); }, 101, ""},
                    {[] { PartnerPack::getMateTypeTable(nullptr); }, 102, ""},
                });
}

TEST_F(PartnerPackTest, TableTypesAreTableRepliesAndTheRestJson) {
    // The table replies use the same numbers, 100 to 102, as the table requests above; TRAIN is
    // tried as a JSON type.
    expectDecoding(&PartnerPack::recvData, "pack_partner_recv", {100, 101, 102}, PartnerPack::TRAIN);
}

}  // namespace
