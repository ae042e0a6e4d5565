/*
 * Feeds server pushes to the mate layer and will stone models and checks what they store, send and
 * call back. A pushed JSON payload crosses the scripted link into a model; a call on the model
 * leaves a request in the server's log, and a pushed reply ends the wait. Requests are numbered
 * from 1 through a whole test, so a call added in the middle shifts the numbers after it.
 */
#include "game/data/player/MateLayerData.h"

#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/player/MateWillData.h"
#include "game/data/player/ModelLink.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/LayerPack.h"
#include "game/server/pack/PartnerPack.h"

namespace {

using packtest::Heard;

class MateLayerDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        MateLayerData::init();
        MateWillData::init();
    }
};

TEST_F(MateLayerDataTest, LayerRecordsAreKeptByPartnerAndUpgradedInPlace) {
    // The login does not wait for this model.
    EXPECT_EQ(DataManager::initDataNum(), 0);
    push(PackConfig::MATE_LAYER, LayerPack::INIT_MATE_LAYER, "[[[70,1,1,0],[71,2,1,3],[\"x\",3,1,0]]]");
    // Field 1 is the partner and the key, so row 72 takes the place of row 71 for partner 2. The
    // row with a text id is dropped, which leaves partners 1 and 2.
    push(PackConfig::MATE_LAYER, LayerPack::INIT_MATE_LAYER, "[[[72,2,1,4]]]");
    ASSERT_EQ(MateLayerData::mateLayerDataByMateId.size(), 2u);
    // This handle shares its array with the store: the checks below see the upgrade without
    // fetching the record again.
    const rt::Value record = MateLayerData::getRecord(2);
    EXPECT_EQ(record[0].toInt(), 72);

    std::vector<std::string> results;
    auto note = [&](const std::string& msg, bool ok) { results.push_back(msg + (ok ? " ok" : " no")); };
    MateLayerData::upgradeMateLayer(2, note);
    MateLayerData::upgradeMateLayer(9, note);  // no record: refused at once, nothing sent
    EXPECT_EQ(request(1), "2 72");
    push(PackConfig::MATE_LAYER, LayerPack::UPGRADE_MATE_LAYER, "[2,1]");
    EXPECT_EQ(record[2].toInt(), 2);
    EXPECT_EQ(record[3].toInt(), 1);
    MateLayerData::upgradeMateLayer(2, note);
    // A lone negative number is a refusal: the layer stays at 2 and the callback gets false.
    push(PackConfig::MATE_LAYER, LayerPack::UPGRADE_MATE_LAYER, "[-1]");
    EXPECT_EQ(record[2].toInt(), 2);
    // Partner 9's refusal comes first because it is given inside the call, while partner 2 still
    // waits for its reply.
    EXPECT_EQ(results, (std::vector<std::string>{LanguageConfig::getMsg(192) + " no",
                                                 LanguageConfig::getMsg(193) + " ok",
                                                 LanguageConfig::getMsg(192) + " no"}));

    rt::Value looked;
    MateLayerData::lookMateLayer(72, [&](const rt::Value& reply) { looked = reply; });
    EXPECT_EQ(request(3), "1 72");
    push(PackConfig::MATE_LAYER, LayerPack::LOOK_MATE_LAYER, "[5]");
    EXPECT_EQ(looked[0].toInt(), 5);
}

TEST_F(MateLayerDataTest, WillStonePushesReplaceTheirColoursAndAResignationAlwaysCallsBack) {
    Heard heard{std::string(MateWillData::UPDATE_SOUL_LIST)};
    push(PackConfig::PARTNER, PartnerPack::SOUL_LIST, "[[2,5],[3,6],[4,7]]");
    // A later push overwrites just the colours it names: 3 drops from 6 to 1 while 2 keeps its 5.
    push(PackConfig::PARTNER, PartnerPack::SOUL_LIST, "[[3,1]]");
    EXPECT_EQ(MateWillData::getSoulNum(2), 5);
    EXPECT_EQ(MateWillData::getSoulNum(3), 1);
    EXPECT_EQ(MateWillData::getSoulNum(6), 0);
    EXPECT_EQ(heard.values.size(), 2u);

    std::vector<std::string> results;
    auto note = [&](bool ok, int colour, int count) {
        results.push_back(std::to_string(ok) + " " + std::to_string(colour) + " " + std::to_string(count));
    };
    MateWillData::mateWill(4, note);
    EXPECT_EQ(request(1), "17 4");
    // A leading 0 means success, and colour 3 and count 12 are passed on; the leading 1 below
    // still ends the wait, with false.
    push(PackConfig::PARTNER, PartnerPack::WILL, "[0,3,12]");
    MateWillData::mateWill(4, note);
    push(PackConfig::PARTNER, PartnerPack::WILL, "[1,0,0]");
    EXPECT_EQ(results, (std::vector<std::string>{"1 3 12", "0 0 0"}));
}

}  // namespace
