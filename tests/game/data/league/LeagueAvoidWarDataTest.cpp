// The avoid-war protection's requests over the link: each is a bare request
// of message 1104 whose [code] answer reaches its own callback once.
#include "game/data/league/LeagueAvoidWarData.h"

#include <string>
#include <vector>

#include "game/data/player/ModelLink.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/LeagueAvoidWarPack.h"

namespace {

class LeagueAvoidWarDataTest : public modeltest::ModelLinkTest {
protected:
    LeagueAvoidWarData::Reply record(const std::string& what) {
        return [this, what](const rt::Value& reply) { heard.push_back(what + " " + reply[0].toString()); };
    }
    std::vector<std::string> heard;
};

TEST_F(LeagueAvoidWarDataTest, EachRequestHearsItsOwnAnswerOnce) {
    LeagueAvoidWarData::sendAvoidSure(record("sure"));
    LeagueAvoidWarData::sendAvoidOver(record("over"));
    const auto& frames = sent(2);
    ASSERT_EQ(frames.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::LEAGUE_AVOID_WAR);
        EXPECT_TRUE(frames[i].payload.empty()) << i;
    }
    EXPECT_EQ(frames[0].type, LeagueAvoidWarPack::AVOID_SURE);
    EXPECT_EQ(frames[1].type, LeagueAvoidWarPack::AVOID_OVER);

    // The cancel's answer first: each reply is matched by its type alone.
    push(PackConfig::LEAGUE_AVOID_WAR, LeagueAvoidWarPack::AVOID_OVER, "[2]");
    push(PackConfig::LEAGUE_AVOID_WAR, LeagueAvoidWarPack::AVOID_SURE, "[-3]");
    // Later answers find nobody waiting.
    push(PackConfig::LEAGUE_AVOID_WAR, LeagueAvoidWarPack::AVOID_SURE, "[0]");
    push(PackConfig::LEAGUE_AVOID_WAR, LeagueAvoidWarPack::AVOID_OVER, "[0]");
    EXPECT_EQ(heard, (std::vector<std::string>{"over 2", "sure -3"}));
}

TEST_F(LeagueAvoidWarDataTest, AnAnswerThatIsNotJsonReachesNobody) {
    LeagueAvoidWarData::sendAvoidSure(record("sure"));
    push(PackConfig::LEAGUE_AVOID_WAR, LeagueAvoidWarPack::AVOID_SURE, "[0");
    EXPECT_TRUE(heard.empty());
    push(PackConfig::LEAGUE_AVOID_WAR, LeagueAvoidWarPack::AVOID_SURE, "[-1]");
    EXPECT_EQ(heard, (std::vector<std::string>{"sure -1"}));
}

}  // namespace
