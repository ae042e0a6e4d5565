/*
 * Checks both directions of EquPack: the frame each request call sends, and the way incoming
 * payloads are decoded. The shared fixture does the work. It runs a list of calls and compares
 * each with an expected type and body, then feeds payloads to recvData and listens on the hub
 * events. Only the tables of calls, type numbers and body texts live here.
 */
#include "game/server/pack/EquPack.h"

#include "game/server/PackConfig.h"
#include "game/server/pack/CodecCases.h"

namespace {

class EquPackTest : public packtest::CodecTest {};

TEST_F(EquPackTest, EveryRequestCarriesItsBody) {
    // Both locals are declared ahead of the table because its [&] lambdas refer to them, so they
    // must outlive the expectSends call.
    const rt::Value locks = rt::Value::array({0, 0, 0, 0, 0});
    const rt::ByteArray version(packtest::text("0123456789abcdef"));
    // A lone argument travels bare ("4") and several travel as a JSON array in call order
    // ("[61001,4]"). A table request sends its 16 version bytes raw and unquoted, or an empty body
    // for a null pointer.
    expectSends(PackConfig::EQU, {
                                     {[] { EquPack::wear(4); }, 2, "4"},
                                     {[] { EquPack::unload(4); }, 3, "4"},
                                     {[] { EquPack::inlay(61001, 4); }, 4, "[61001,4]"},
                                     {[&] { EquPack::succinct(4, locks); }, 5, "[4,[0,0,0,0,0]]"},
                                     {[&] { EquPack::rmbSuccinct(4, locks); }, 50, "[4,[0,0,0,0,0]]"},
                                     {[] { EquPack::bigRmbSuccinct(4); }, 51, "4"},
                                     {[] { EquPack::succinctTrue(4); }, 6, "4"},
                                     {[] { EquPack::unGem(61001, 4); }, 7, "[61001,4]"},
                                     {[] { EquPack::openSocket(4); }, 8, "4"},
                                     {[] { EquPack::qualityUp(4); }, 9, "4"},
                                     {[] { EquPack::equAdd(4); }, 10, "4"},
                                     {[&] { EquPack::getTable(&version); }, 11, "0123456789abcdef"},
                                     {[] { EquPack::getAddTable(nullptr); }, 12, ""},
                                     {[] { EquPack::getMakeTable(nullptr); }, 13, ""},
                                     {[] { EquPack::getQualityUptable(nullptr); }, 14, ""},
                                     {[] { EquPack::inlayUpValue(61001, 4); }, 24, "[61001,4]"},
                                     {[] { EquPack::inlayDownValue(61001, 4); }, 25, "[61001,4]"},
                                     {[] { EquPack::getEqu(4); }, 200, "4"},
                                     {[] { EquPack::addTime(); }, 1001, ""},
                                     {[] { EquPack::delWashCd(); }, 1002, ""},
                                 });
}

TEST_F(EquPackTest, TableTypesAreTableRepliesAndTheRestJson) {
    // Types 11 to 14 are the same numbers that the table requests above send.
    expectDecoding(&EquPack::recvData, "pack_equ_data_recv", {11, 12, 13, 14}, EquPack::SUCCINCT);
}

}  // namespace
