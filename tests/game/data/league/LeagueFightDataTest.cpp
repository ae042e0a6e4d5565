/*
 * Checks how war records pushed by the server drive the guild war state, the start timer and the
 * system chat lines. Each test feeds JSON through the pack's receive entry, then looks at the
 * model's static fields, the events heard and the requests sent. Time is steered in two ways: at()
 * sets the server clock that the fight window is compared with, and loop.advance() lets armed
 * timers run out. The state is static and shared with the guild and map models, so the fixture
 * clears it on both sides of a test.
 */
#include "game/data/league/LeagueFightData.h"

#include <string>
#include <vector>

#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/data/player/ChatFixture.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/LeagueVO.h"
#include "game/server/PackConfig.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LeagueFightPack.h"
#include "game/server/pack/LeaguePack.h"

namespace {

using packtest::Heard;

// Server seconds of the fight window used below.
constexpr int START = 1'700'000'000, END = START + 3600;

// Turns the value into JSON bytes first, so the pack has to decode the payload as it would a
// message off the wire.
void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    LeagueFightPack::recvData(type, bytes);
}

// The record is read by position: 0 is the side (0 peace, 1 attacking, 2 defending), 1 the other
// guild's id, 4 and 5 the fight window, 6 the enter time. The default enter time lies 1800 seconds
// after START, which the start line shows as 1800 / 60 = 30.
rt::Value state(int fightState, int target, int start = START, int end = END, int enter = START + 1800) {
    return rt::Value::array(
        {fightState, target, START - 7200, START - 3600, start, end, enter, START - 5000});
}

// A guild record of the list, with its founder's and leader's summaries.
rt::Value guild(int id) {
    // Four fields here and 23 from the loop give a role of 27; of the looped ones, 19 and 26 are
    // texts and the rest numbers.
    rt::Value role = rt::Value::array({1, "创", "", 1});
    for (int i = 4; i < 27; ++i) role.push(i == 19 || i == 26 ? rt::Value("") : rt::Value(0));
    rt::Value g = rt::Value::array({id, "g" + std::to_string(id)});
    // Fields 2 to 12 are numbers, the two roles land at 13 and 14, and the seven values after them
    // end the record at 22 fields. The order of the pushes is the layout, so one push more or less
    // shifts whatever follows.
    for (int i = 2; i < 13; ++i) g.push(i == 2 || i == 4 ? 1 : 0);
    g.push(role);
    g.push(role);
    for (const rt::Value& v : {rt::Value("notice"), rt::Value(""), rt::Value(0), rt::Value(0), rt::Value(0),
                               rt::Value(0), rt::Value::array()})
        g.push(v);
    return g;
}

// The war's announcements are expected in chat channel 5, in the order they were written.
std::vector<std::string> systemLines() {
    std::vector<std::string> out;
    for (const auto& l : ChatData::basicData[5]) out.push_back(l->desc);
    return out;
}

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

class LeagueFightDataTest : public chattest::ChatTest {
protected:
    // The base fixture comes first, then the models are emptied. The map state is cleared too
    // because isfoe() depends on it.
    void SetUp() override {
        ChatTest::SetUp();
        LeagueData::init();
        resetWar();
        LeagueFightData::init();
        MapData::state = 0;
    }
    void TearDown() override {
        resetWar();
        LeagueFightData::init();
        ReplyWait::reset();
        LeagueData::selfLeagueVO = nullptr;
        MapData::state = 0;
        ChatTest::TearDown();
    }
    // Static fields keep their values from one test to the next, so the war fields are put back by
    // hand.
    static void resetWar() {
        LeagueFightData::fightState = 0;
        LeagueFightData::targetLeagueId = 0;
        LeagueFightData::fightStartTime = LeagueFightData::fightEndTime = 0;
        LeagueFightData::defenseLeagueVO = nullptr;
        LeagueFightData::peopleArr = rt::Value::array();
    }
    // The requests of message id as "type payload".
    std::vector<std::string> requests(size_t n, int id) {
        std::vector<std::string> out;
        // Other messages may share the sent frames, so only those with the wanted id are kept.
        for (const auto& f : sent(n))
            if (f.id == id) out.push_back(std::to_string(f.type) + " " + f.text());
        return out;
    }
    // The constants are in seconds while the server clock is set in milliseconds.
    static void at(double seconds) { TimeUtils::setServerTime(seconds * 1000); }
};

TEST_F(LeagueFightDataTest, EmptyRecordReportsOnceAndChangesNothing) {
    Heard update(std::string(LeagueFightData::FIGHT_STATE_UPDATE));
    const int before = DataManager::currentInitDataNum();
    // A marker value: it is still 5 at the end only if neither push wrote the field.
    LeagueFightData::fightStartTime = 5;
    push(LeagueFightPack::FIGHT_STATE, rt::Value::array());
    push(LeagueFightPack::FIGHT_STATE, rt::Value::array({1, 2}));  // malformed: as empty, and logged
    EXPECT_EQ(LeagueFightData::fightStartTime, 5);
    // Two pushes raise the count by one, so the login barrier is told just once, whereas the
    // update event fires for both.
    EXPECT_EQ(DataManager::currentInitDataNum(), before + 1);
    EXPECT_EQ(update.values.size(), 2u);
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(LeagueFightDataTest, OneTimerForTheLatestRecordAndTheStartLine) {
    LeagueData::selfLeagueVO = std::make_shared<LeagueVO>();
    Heard start(std::string(LeagueFightData::FIGHT_START));
    at(START - 100);
    // This opening, 50 seconds away, must be forgotten when the next record moves it to 100
    // seconds away.
    push(LeagueFightPack::FIGHT_STATE, state(2, 8, START - 50));
    push(LeagueFightPack::FIGHT_STATE, state(2, 8));
    EXPECT_TRUE(LeagueFightData::hasStartTimer());
    // The defending side (state 2) needs no lookup: the defender is the player's own guild, the
    // very same object.
    EXPECT_EQ(LeagueFightData::defenseLeagueVO, LeagueData::selfLeagueVO);
    // The first record's opening passes with no announcement: its timer went.
    loop.advance(60'000);
    EXPECT_TRUE(start.values.empty());
    // 60 + 40 seconds reach START, where the remaining timer fires once and is gone.
    loop.advance(40'000);
    EXPECT_EQ(start.values.size(), 1u);
    EXPECT_TRUE(LeagueFightData::isFight);
    EXPECT_FALSE(LeagueFightData::hasStartTimer());
    EXPECT_EQ(systemLines(), (std::vector<std::string>{msg(188) + "30" + msg(189)}));

    // Inside the window each record announces again; a peace record arms none.
    ChatData::basicData[5].clear();
    // An enter time 450 seconds after START gives 450 / 60 = 7.5, so the fraction is kept in the
    // text.
    push(LeagueFightPack::FIGHT_STATE, state(2, 8, START, END, START + 450));
    EXPECT_EQ(start.values.size(), 2u);
    EXPECT_EQ(systemLines(), (std::vector<std::string>{msg(188) + "7.5" + msg(189)}));
    at(START - 100);
    // START is again 100 seconds ahead, so it is the peace state alone that keeps a timer from
    // being armed.
    push(LeagueFightPack::FIGHT_STATE, state(0, 0));
    EXPECT_FALSE(LeagueFightData::hasStartTimer());
    // After the window: fields updated, nothing announced.
    at(END + 1);
    push(LeagueFightPack::FIGHT_STATE, state(2, 9));
    EXPECT_EQ(LeagueFightData::targetLeagueId, 9);
    EXPECT_EQ(start.values.size(), 2u);
}

// An attacker's record holds just the defender's id, so the full guild list is requested and the
// defender filled in when it arrives.
TEST_F(LeagueFightDataTest, AnAttackerLooksUpTheDefenderInTheGuildList) {
    at(START - 100);
    push(LeagueFightPack::FIGHT_STATE, state(1, 12));
    EXPECT_EQ(requests(1, PackConfig::LEAGUE), (std::vector<std::string>{"2 "}));
    // Guild 11 stands in front, so taking the first entry instead of matching the id would fail.
    rt::Value list = rt::Value::array({guild(11), guild(12)});
    rt::ByteArray bytes(rt::Json::stringify(list));
    LeaguePack::recvData(LeaguePack::GET_LEAGUE_LIST, bytes);
    ASSERT_TRUE(LeagueFightData::defenseLeagueVO);
    EXPECT_EQ(LeagueFightData::defenseLeagueVO->leagueId, 12);
}

TEST_F(LeagueFightDataTest, LosingTheGuildOrTheWarOverClearsTheWar) {
    at(START - 100);
    LeagueData::selfLeagueVO = std::make_shared<LeagueVO>();
    push(LeagueFightPack::FIGHT_STATE, state(2, 8));
    EventManager::dispatchEvent(LeagueData::LEAGUE_DISAPPEAR, true);
    EXPECT_EQ(LeagueFightData::fightState, 0);
    EXPECT_EQ(LeagueFightData::targetLeagueId, 0);
    Heard start(std::string(LeagueFightData::FIGHT_START));
    // Runs well past START, 100 seconds away, to prove that the timer went along with the cleared
    // state.
    loop.advance(200'000);
    EXPECT_TRUE(start.values.empty());

    // The state listeners see peace before the war-over event.
    LeagueFightData::fightState = 1;
    LeagueFightData::isFight = true;
    // Starts at -1, which is no state, so the check also fails if the event never comes.
    int stateSeenAtOver = -1;
    EventManager::addEventListener(LeagueFightData::FIGHT_OVER_UPDATE, rt::listener([&](const rt::Value&) {
                                       stateSeenAtOver = LeagueFightData::fightState;
                                   }));
    push(LeagueFightPack::LEAGUE_FIGHT_OVER, rt::Value::array({1, 2}));
    EXPECT_EQ(stateSeenAtOver, 0);
    EXPECT_FALSE(LeagueFightData::isFight);
    EXPECT_EQ(systemLines().back(), msg(187));
}

TEST_F(LeagueFightDataTest, TheThreeTests) {
    LeagueFightData::fightStartTime = START;
    LeagueFightData::fightEndTime = END;
    struct Case {
        int fightState;
        double now;
        bool fighting;
        int enemy;
    };
    // The window includes its start and excludes its end: at START a war is on, at END - 0.5
    // still, at END no more. The enemy's side is the opposite of one's own (1 gives 2, 2 gives 1,
    // peace gives 0) whatever the time.
    for (const Case& c : {Case{1, START, true, 2}, Case{2, END - 0.5, true, 1}, Case{2, END, false, 1},
                          Case{1, START - 1, false, 2}, Case{0, START + 5, false, 0}}) {
        LeagueFightData::fightState = c.fightState;
        at(c.now);
        EXPECT_EQ(LeagueFightData::isFighting(), c.fighting) << c.fightState << " " << c.now;
        EXPECT_EQ(LeagueFightData::getEnemyFightState(), c.enemy);
    }
    // A foe takes three things together: being on the battlefield, having a guild, and a guild id
    // other than one's own. The checks below add them one by one, then take the battlefield away.
    EXPECT_FALSE(LeagueFightData::isfoe(3));  // no guild, not on the battlefield
    MapData::state = MapData::GANG_FIGHT;
    EXPECT_FALSE(LeagueFightData::isfoe(3));  // no guild
    LeagueData::selfLeagueVO = std::make_shared<LeagueVO>();
    LeagueData::selfLeagueVO->leagueId = 3;
    EXPECT_FALSE(LeagueFightData::isfoe(3));
    EXPECT_TRUE(LeagueFightData::isfoe(4));
    MapData::state = 0;
    EXPECT_FALSE(LeagueFightData::isfoe(4));
}

TEST_F(LeagueFightDataTest, AReportLooksUpBothRolesInTurnAndWritesOneLine) {
    // The report is two pairs of guild name and role id. Only the first role is asked for now; the
    // second request waits for the first answer.
    push(LeagueFightPack::FIGHT_REPORT, rt::Value::array({"<赤>", 41, "青", 42}));
    EXPECT_EQ(requests(1, PackConfig::ATTR).size(), 1u);
    chattest::summary(41, "甲");
    EXPECT_EQ(requests(2, PackConfig::ATTR).size(), 2u);
    chattest::summary(42, "乙");
    ASSERT_EQ(systemLines().size(), 1u);
    // The line is written once both names are known. The guild name's own angle brackets come out
    // as entities, while the wide brackets around it are part of the line.
    EXPECT_EQ(systemLines()[0], "＜&lt;赤&gt;＞" + msg(185) + "甲" + msg(186) + "＜青＞" + msg(185) + "乙");
    push(LeagueFightPack::FIGHT_REPORT, rt::Value::array({"a", "41"}));
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
