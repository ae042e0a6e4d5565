/*
 * Checks the map, region, location, wild and building packs against the wire format and the event
 * names they announce. The request test makes one call per row of a table and compares id, type
 * and body in the order sent. The reply tests feed bytes to each pack's recvData and count what
 * the listeners heard, then count log lines to show that the remaining payloads were rejected.
 * Listeners must exist before the replies are fed, since an event is heard only when it is sent.
 */
#include <string>
#include <vector>

#include "game/server/PackConfig.h"
#include "game/server/pack/BuildingFightPack.h"
#include "game/server/pack/BuildingPack.h"
#include "game/server/pack/LocationPack.h"
#include "game/server/pack/MapPack.h"
#include "game/server/pack/PackLink.h"
#include "game/server/pack/RegPack.h"
#include "game/server/pack/WildPack.h"

namespace {

using packtest::Bytes;
using packtest::Heard;
using packtest::join;
using packtest::text;

class WorldPacksTest : public packtest::PackLinkTest {
protected:
    static std::string body(const devserver::ConnectionLog::Frame& f) {
        return std::string(f.payload.begin(), f.payload.end());
    }
    template <typename F>
    void recv(F recvData, int type, const Bytes& payload) {
        // Each call decodes its own copy, so nothing a decoder does to the bytes reaches the next
        // call.
        rt::ByteArray bytes(payload);
        recvData(type, bytes);
    }
};

TEST_F(WorldPacksTest, RequestsAsTheServerReceivesThem) {
    // Fractions are cut, not rounded: 100.7 arrives as 100, while -3 keeps its sign.
    LocationPack::sendData({{100.7, 200.2}, {-3, 4}});
    LocationPack::goHome();
    LocationPack::enterIntoLeague();
    LocationPack::enterLeagueFight();
    LocationPack::enterBossScene(2);
    RegPack::getRegFromXY(rt::Value::array({rt::Value::array({-1, 2})}));
    RegPack::transport(0);
    WildPack::attWild(10, 20);
    WildPack::openBox(30, 40);
    WildPack::openMateEquBox(50, 60, 777);
    BuildingPack::upLv(3);
    BuildingFightPack::getTable();
    BuildingFightPack::atk();
    // Rows stand in the order of the calls above, because frames are matched by index; a new call
    // needs its row at the same place. An empty payload means the request has no body at all,
    // unlike transport(0), which sends "0".
    const struct {
        int id, type;
        const char* payload;
    } expected[] = {
        {PackConfig::LOCATION, 1, "[[100,200],[-3,4]]"},
        {PackConfig::LOCATION, 100, ""},
        {PackConfig::LOCATION, 102, ""},
        {PackConfig::LOCATION, 105, ""},
        {PackConfig::LOCATION, 108, "2"},
        {PackConfig::REG, 1, "[[-1,2]]"},
        {PackConfig::REG, 4, "0"},
        {PackConfig::WILD, 1, "[10,20]"},
        {PackConfig::WILD, 2, "[30,40]"},
        {PackConfig::WILD, 4, "[50,60]"},  // the owner's uid is not sent
        {PackConfig::BUILDING, 3, "3"},
        {PackConfig::BUILDING_FIGHT, 2, ""},
        {PackConfig::BUILDING_FIGHT, 1, ""},
    };
    const auto& frames = sent(std::size(expected));
    // Stops here on a missing frame, since the loop indexes both lists by the same i.
    ASSERT_EQ(frames.size(), std::size(expected));
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].id, expected[i].id) << i;
        EXPECT_EQ(frames[i].type, expected[i].type) << i;
        EXPECT_EQ(body(frames[i]), expected[i].payload) << i;
    }
}

TEST_F(WorldPacksTest, RegionRepliesAndPushesByTheirRegion) {
    Heard list("pack_reg_recv1");
    Heard mine("pack_reg_recv3");
    Heard push("pack_reg_recv_reg_from_xy-1,2");
    Heard table("pack_reg_recv100");
    recv(&RegPack::recvData, RegPack::GET_REG, text("[[1,0,0]]"));
    recv(&RegPack::recvData, RegPack::GET_MY_REG, text("[5,1,1]"));
    // The event name is built from elements 1 and 2 of the push: -1 and 2 give the ending "-1,2",
    // so only listeners for that region hear it.
    recv(&RegPack::recvData, RegPack::REG_UPDATE, text("[0,-1,2,[]]"));
    // The same region with its x as a string is refused, although it would spell the same event
    // name.
    recv(&RegPack::recvData, RegPack::REG_UPDATE, text("[0,\"-1\",2]"));
    recv(&RegPack::recvData, RegPack::REG_UPDATE, text("nope"));
    recv(&RegPack::recvData, RegPack::GET_REG_INFO_TABLE, {0x01});
    EXPECT_EQ(list.values.size(), 1u);
    EXPECT_EQ(mine.values.size(), 1u);
    ASSERT_EQ(push.values.size(), 1u);
    EXPECT_EQ(push.values[0][1].toInt(), -1);
    EXPECT_EQ(table.values.size(), 1u);
    // The string coordinate and the text that is not JSON.
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(WorldPacksTest, LocationAndOtherRepliesAreAnnouncedByType) {
    Heard self("pack_location_recv_update3");
    Heard home("pack_location_recv_update100");
    Heard wild("pack_wild_recv2");
    Heard dummy("pack_building_fight_recv2");
    Heard building("pack_building_recv3");
    Heard buildingTable("pack_building_recv10");
    Heard map("pack_world_map_recv1");
    recv(&LocationPack::recvData, 3, text("[1,2]"));
    // An empty location reply is still announced, with a null value, whereas the cut-off "[1,"
    // below is logged and dropped.
    recv(&LocationPack::recvData, 100, {});
    recv(&LocationPack::recvData, 3, text("[1,"));
    recv(&WildPack::recvData, 2, text("[0,[[3,15001,1]]]"));
    recv(&BuildingFightPack::recvData, 2, text("[5,\"dummy\",\"Wood\"]"));
    recv(&BuildingPack::recvData, 3, text("0"));
    // The table form: a 0, 16 version bytes, then the rows, which come out untouched under "byte".
    recv(&BuildingPack::recvData, 10, join({{0x00}, Bytes(16, 1), text("[]")}));
    recv(&MapPack::recvData, 1, {0x01});
    recv(&MapPack::recvData, 2, text("[]"));  // no such reply
    EXPECT_EQ(self.values.size(), 1u);
    ASSERT_EQ(home.values.size(), 1u);
    EXPECT_TRUE(home.values[0].isNull());
    EXPECT_EQ(wild.values.size(), 1u);
    EXPECT_EQ(dummy.values.size(), 1u);
    EXPECT_EQ(building.values.size(), 1u);
    ASSERT_EQ(buildingTable.values.size(), 1u);
    EXPECT_EQ(buildingTable.values[0]["byte"].asBytes()->vector(), text("[]"));
    EXPECT_EQ(map.values.size(), 1u);
    // The broken location reply and the map type without a reply.
    EXPECT_EQ(logged.size(), 2u);
}

}  // namespace
