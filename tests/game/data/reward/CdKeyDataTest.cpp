/*
 * Checks how a gift code is cleaned and sent, and how its reply finds the caller. removeBlanks
 * works on the typed text, getGiftBag sends the code and holds a callback for one reply, and the
 * callback itself turns the prize part into objects with getData.
 */
#include "game/data/reward/CdKeyData.h"

#include <string>
#include <vector>

#include "game/data/player/ModelLink.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/CdKeyPack.h"

namespace {

class CdKeyDataTest : public modeltest::ModelLinkTest {};

TEST_F(CdKeyDataTest, BlanksOfBothKindsGoWhereverTheyStand) {
    struct Case {
        std::string typed, sent;
    };
    // The literals are split because a hex escape takes in every hex digit after it, so "\x80AB"
    // would be read as one escape. A tab is not a blank here and stays.
    const Case cases[] = {{" AB 12 ", "AB12"},
                          {"\xE3\x80\x80"
                           "AB\xE3\x80\x80"
                           "12",
                           "AB12"},
                          {"   ", ""},
                          {"礼包\xE3\x80\x80码", "礼包码"},
                          {"A\tB", "A\tB"}};
    for (const Case& c : cases) EXPECT_EQ(CdKeyData::removeBlanks(c.typed), c.sent) << c.typed;
}

TEST_F(CdKeyDataTest, TheCodeGoesAsAJsonStringAndTheReplyReachesTheCallerWithItsPrizes) {
    std::vector<int> codes;
    CdKeyData::Prizes prizes;
    CdKeyData::getGiftBag("A\"B", [&](const rt::Value& reply) {
        codes.push_back(reply[0].toInt());
        prizes = CdKeyData::getData(reply[1]);
    });
    EXPECT_EQ(request(1), "1 \"A\\\"B\"");
    push(PackConfig::CD_KEY, 1, "[0,[[1,2,100],[3],[3,21,2]]]");
    push(PackConfig::CD_KEY, 1, "[2]");
    // The second reply finds no callback waiting, so its 2 is not recorded.
    EXPECT_EQ(codes, (std::vector<int>{0}));
    // The entry [3] is too short for a prize and is dropped.
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[1]->num, 2);
    // Nothing of the code is logged, not even of a reply that does not decode.
    push(PackConfig::CD_KEY, 1, "[SECRET");
    for (const auto& line : logged) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

}  // namespace
