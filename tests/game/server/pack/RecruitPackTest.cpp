/*
 * Checks three codecs with few requests, each through its own fixture class: the frames their
 * calls send, then the table and JSON forms that recvData tells apart. The layer and formation
 * codecs do both in a single test, with the log record emptied between the halves.
 */
#include "game/server/pack/RecruitPack.h"

#include "game/server/PackConfig.h"
#include "game/server/pack/CodecCases.h"
#include "game/server/pack/LayerPack.h"
#include "game/server/pack/LineupPack.h"

namespace {

// Recruiting, layers and formations: the three small partner codecs.
class RecruitPackTest : public packtest::CodecTest {};

TEST_F(RecruitPackTest, EveryRequestCarriesItsBody) {
    // The two recruiting calls send the same kind of body, a bare number, and differ only in type,
    // 1 against 2. A null version gives a table request without a body.
    expectSends(PackConfig::RECRUIT, {
                                         {[] { RecruitPack::recruit(2); }, 1, "2"},
                                         {[] { RecruitPack::rmbRecruit(3); }, 2, "3"},
                                         {[] { RecruitPack::getMateRecruitTable(nullptr); }, 100, ""},
                                         {[] { RecruitPack::getPayTable(nullptr); }, 101, ""},
                                         {[] { RecruitPack::getNumTable(nullptr); }, 102, ""},
                                     });
}

TEST_F(RecruitPackTest, TableTypesAreTableRepliesAndTheRestJson) {
    expectDecoding(&RecruitPack::recvData, "pack_recruit_recv", {100, 101, 102}, RecruitPack::INIT);
}

class LayerPackTest : public packtest::CodecTest {};

TEST_F(LayerPackTest, EveryRequestCarriesItsBodyAndTablesDecodeApart) {
    // Only table 101 has a request here, yet type 100 is also decoded as a table below, so the
    // reply list is longer than the request list.
    expectSends(PackConfig::MATE_LAYER, {
                                            {[] { LayerPack::lookMateLayer(70); }, 1, "70"},
                                            {[] { LayerPack::upgradeMateLayer(70); }, 2, "70"},
                                            {[] { LayerPack::getMateLayerTable(nullptr); }, 101, ""},
                                        });
    // The record only grows during a test, so it is emptied to keep entries from the sending half
    // out of the decoding half.
    logged.clear();
    expectDecoding(&LayerPack::recvData, "pack_layer_recv", {100, 101}, LayerPack::INIT_MATE_LAYER);
}

class LineupPackTest : public packtest::CodecTest {};

TEST_F(LineupPackTest, EveryRequestCarriesItsBodyAndTheTableDecodesApart) {
    expectSends(PackConfig::LINEUP, {
                                        {[] { LineupPack::getTable(nullptr); }, 2, ""},
                                        {[] { LineupPack::useLineup(7); }, 4, "7"},
                                        {[] {
                                             // Zero and negative entries are kept in place; the
                                             // array goes out as it was given.
                                             LineupPack::update(rt::Value::array({7, 50, 0, -1}));
                                         },
                                         6, "[7,50,0,-1]"},
                                    });
    logged.clear();
    // The table type is 2 here, where the other two codecs use 100 and up, so a table cannot be
    // recognised by a high type number.
    expectDecoding(&LineupPack::recvData, "pack_lineup_recv", {2}, LineupPack::FIGHT_ROLE_BASE);
}

}  // namespace
