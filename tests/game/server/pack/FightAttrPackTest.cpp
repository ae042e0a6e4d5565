/*
 * Hands payloads straight to FightAttrPack and checks the events they raise and the exact log text
 * of a dropped one.
 */
#include "game/server/pack/FightAttrPack.h"

#include "game/server/pack/PackLink.h"

namespace {

using packtest::Heard;

class FightAttrPackTest : public packtest::PackLinkTest {};

TEST_F(FightAttrPackTest, EveryTypeIsAnnouncedWithItsNumberEvenWithoutListeners) {
    Heard all("pack_fight_attr_recv1");
    Heard seventh("pack_fight_attr_recv7");
    // Type 1 comes twice, whole and then cut short, so one event and one log entry are expected
    // for it.
    for (auto [type, json] : {std::pair{1, "[900,1,2,3,4,100,6,7,0.1,0.2,0.3,8,9]"}, {7, "[1]"}, {1, "[1"}}) {
        rt::ByteArray payload(json);
        FightAttrPack::recvData(type, payload);
    }
    ASSERT_EQ(all.values.size(), 1u);
    EXPECT_EQ(all.values[0][0].toInt(), 900);
    EXPECT_EQ(seventh.values.size(), 1u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "FightAttrPack dropped type 1: payload is not JSON");
}

}  // namespace
