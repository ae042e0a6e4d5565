/*
 * Feeds JSON payloads through LeaguePack::recvData and checks what the guild model then holds,
 * sends and announces. The helpers build wire records by position, so their order is the contract
 * with the parser. Model state is static: init clears it around each test, and the tests read it
 * directly. Requests are read back from captured frames, while replies and unsolicited pushes both
 * enter through push. Many results depend on whether start-up is over, so the order of the state
 * (7) and member (20) pushes matters.
 */
#include "game/data/player/LeagueData.h"

#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/league/WorkshopData.h"
#include "game/data/player/ChatFixture.h"
#include "game/server/PackConfig.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LeaguePack.h"

namespace {

using chattest::ME;
using packtest::Heard;

void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    LeaguePack::recvData(type, bytes);
}

// A role record has 27 positions: four written out, then 4 to 26 from the loop. Positions 19 and
// 26 hold text, and lv and strength overwrite 5 and 10 afterwards.
rt::Value role(int uid, std::string_view name, int lv = 10, int strength = 0) {
    rt::Value s = rt::Value::array({uid, name, "", 1});
    for (int i = 4; i < 27; ++i) s.push(i == 19 || i == 26 ? rt::Value("") : rt::Value(0));
    s.set(5, lv);
    s.set(10, strength);
    return s;
}

// A guild record has 22 positions. The ones the tests vary are level at 2, head count at 4,
// strength at 6, the two roles at 13 and 14 and the fight mark at 20. Moving any line shifts
// everything behind it.
rt::Value guild(int id, std::string_view name, int founder = 1, int fight = 0, int strength = 0, int lv = 1,
                int num = 1) {
    return rt::Value::array({id,
                             name,
                             lv,
                             0,
                             num,
                             0,
                             strength,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             role(founder, "创"),
                             role(founder, "创"),
                             "notice",
                             "",
                             0,
                             0,
                             0,
                             fight,
                             rt::Value::array({0, 5, -3})});
}

// State 1 makes the role a member and state 2 an applicant; the role record itself is nested at
// position 8.
rt::Value member(int uid, std::string_view name, int state, int pos = 1, int memberLv = 1) {
    return rt::Value::array({0, memberLv, 0, pos, state, false, 0, 0, role(uid, name)});
}

std::vector<int> uids(const LeagueData::Members& list) {
    std::vector<int> out;
    for (const auto& vo : list) out.push_back(vo->uid());
    return out;
}

std::vector<int> ids() {
    std::vector<int> out;
    for (const auto& vo : LeagueData::leagueListData) out.push_back(vo->leagueId);
    return out;
}

// Index 5 is the chat channel in which the guild messages are expected.
std::vector<std::string> systemLines() {
    std::vector<std::string> out;
    for (const auto& l : ChatData::basicData[5]) out.push_back(l->desc);
    return out;
}

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

class LeagueDataTest : public chattest::ChatTest {
protected:
    // The base fixture comes up first and goes down last, so the guild model is set up and cleared
    // while the chat and link fixtures are still there.
    void SetUp() override {
        ChatTest::SetUp();
        LeagueData::init();
    }
    void TearDown() override {
        ReplyWait::reset();
        LeagueData::init();
        LeagueData::isRecvApply = false;
        ChatTest::TearDown();
    }
    // The guild's requests as "type payload".
    std::vector<std::string> requests(size_t n) {
        // Here n counts frames of every message id and the filter runs afterwards, so fewer than n
        // strings can come back. A request without payload ends in a blank, such as "20 ".
        std::vector<std::string> out;
        for (const auto& f : sent(n)) {
            if (f.id == PackConfig::LEAGUE) out.push_back(std::to_string(f.type) + " " + f.text());
        }
        return out;
    }
    // Joins guild 9 after start-up, with the player and 41 as members.
    void joinAfterStartUp() {
        // These two empty pushes use up start-up. Without them the state push that follows would
        // count as part of the login, and the greeting the tests look for would not appear.
        push(7, rt::Value::array({}));
        push(20, rt::Value::array({}));
        push(7, rt::Value::array({rt::Value::array({9, 1}), guild(9, "<b>盟</b>")}));
        push(20, rt::Value::array({member(ME, "我", 1, 5), member(41, "<i>甲</i>", 1)}));
    }
};

TEST_F(LeagueDataTest, TheSecondStateOrMemberPushReportsAndStandingFollowsTheStatePush) {
    Heard update(std::string(LeagueData::LEAGUE_UPDATE));
    // State 2 with an empty record: the id and state are taken, but there is no guild object yet.
    // One push alone does not report to DataManager.
    push(7, rt::Value::array({rt::Value::array({9, 2}), rt::Value::array()}));
    EXPECT_EQ(LeagueData::memberState, 2);
    EXPECT_EQ(LeagueData::leagueId, 9);
    EXPECT_FALSE(LeagueData::selfLeagueVO);
    EXPECT_EQ(DataManager::currentInitDataNum(), 0);
    // Refused: one line; and nobody is greeted during start-up.
    push(7, rt::Value::array({rt::Value::array({0, 0}), rt::Value::array()}));
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    // State 0 again, so there is no step from 2 to 0 and no further refusal line.
    push(7, rt::Value::array({rt::Value::array({0, 0}), rt::Value::array()}));
    push(7, rt::Value::array());
    push(7, rt::Value::array({rt::Value::array({9}), rt::Value::array()}));  // malformed
    EXPECT_EQ(systemLines(), (std::vector<std::string>{msg(181)}));
    // Five state pushes, of which the one with the short pair [9] is dropped. It accounts for the
    // single log entry as well.
    EXPECT_EQ(update.values.size(), 4u);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(LeagueDataTest, AJoinAfterStartUpIsGreetedButTheFounderIsNot) {
    joinAfterStartUp();
    ASSERT_TRUE(LeagueData::selfLeagueVO);
    // The record carries 0, 5, -3, so the list is not kept in wire order.
    EXPECT_EQ(LeagueData::selfLeagueVO->mineList, (std::vector<int>{5, 0, -3}));
    // The guild name is text from the server, so its angle brackets must be escaped before it
    // joins a chat line.
    EXPECT_EQ(systemLines(), (std::vector<std::string>{msg(182) + "&lt;b&gt;盟&lt;/b&gt;" + msg(183)}));
    EXPECT_EQ(uids(LeagueData::memberList), (std::vector<int>{ME, 41}));
    EXPECT_EQ(LeagueData::selfMemberVO->positionLv, 5);
    // The record is read again in place.
    auto held = LeagueData::selfLeagueVO;
    // A full record for the same guild must refill the existing object. The pointer held from
    // before sees the new name; replacing the object would leave such holders with stale data.
    push(30, guild(9, "新名"));
    EXPECT_EQ(held->leagueName, "新名");
    // Start-up is run through once more so that the next join would qualify for a greeting. The
    // chat is emptied too, which leaves the founder rule as the reason for the silence.
    LeagueData::init();
    push(7, rt::Value::array());
    push(20, rt::Value::array());
    ChatData::basicData[5].clear();
    push(7, rt::Value::array({rt::Value::array({3, 1}), guild(3, "自建", ME)}));
    EXPECT_TRUE(systemLines().empty());
}

TEST_F(LeagueDataTest, ApplicantsRaiseTheNoticeOnceAndTheLastOneGoneLowersIt) {
    Heard apply(std::string(LeagueData::RECV_APPLY));
    push(7, rt::Value::array({rt::Value::array({9, 1}), guild(9, "盟")}));
    // One push sorts its entries by state: the player joins the members, 50 the applicants, and
    // the entry [1] is too short to give a record.
    push(20, rt::Value::array({member(ME, "我", 1), member(50, "申", 2), rt::Value::array({1})}));
    EXPECT_EQ(uids(LeagueData::applyMemberList), (std::vector<int>{50}));
    push(26, member(50, "申", 2));
    push(26, member(51, "又", 2));
    push(21, rt::Value::array({50}));
    push(21, rt::Value::array({51}));
    // Uid 99 is in no list, so this covers a removal that finds nobody.
    push(21, rt::Value::array({99}));
    ASSERT_EQ(apply.values.size(), 4u);
    EXPECT_TRUE(apply.values[0].toBool());
    EXPECT_TRUE(apply.values[1].toBool());
    EXPECT_FALSE(apply.values[2].toBool());
    EXPECT_FALSE(apply.values[3].toBool());
    EXPECT_FALSE(LeagueData::isRecvApply);
    // A member push updates the one record every list holds.
    auto me = LeagueData::dataKeyObj.at(ME);
    // The pointer was taken from the key map before the push. Seeing position 4 through it, with
    // the list still at one entry, shows an update in place and not a second record.
    push(26, member(ME, "我", 1, 4));
    EXPECT_EQ(me->positionLv, 4);
    EXPECT_EQ(LeagueData::memberList.size(), 1u);
}

TEST_F(LeagueDataTest, RemovalOfThePlayerRunsItsStepsInOrder) {
    joinAfterStartUp();
    // Puts an entry in the workshop log so that its clearing on removal can be seen.
    WorkshopData::workshopLogData.push_back(std::make_shared<WorkshopVO>());
    std::vector<std::string> order;
    for (std::string_view e :
         {LeagueData::PRAY_EXIT_UPDATE_LOG, LeagueData::BE_KICKED, LeagueData::LEAGUE_DISAPPEAR}) {
        // All three listeners write to one vector, because separate recorders would lose the order
        // between events. The name e is captured by value, as the loop variable ends with each
        // pass.
        EventManager::addEventListener(e, rt::listener([&order, e](const rt::Value& v) {
                                           order.push_back(std::string(e) + " " + v.toString());
                                       }));
    }
    ChatData::basicData[5].clear();
    push(27, rt::Value::array({41}));
    EXPECT_EQ(systemLines(), (std::vector<std::string>{"&lt;i&gt;甲&lt;/i&gt;" + msg(179)}));
    push(27, rt::Value::array({ME}));
    // Removing another member writes one line. Removing the player writes the same kind of line
    // and then msg(180), so the first entry here is left from the push before.
    EXPECT_EQ(systemLines(),
              (std::vector<std::string>{"&lt;i&gt;甲&lt;/i&gt;" + msg(179), "我" + msg(179), msg(180)}));
    // The log event carries the removed uid, 41 and then the player's own 7. For the player it
    // comes before the guild is reported lost, and the kicked event carries false.
    EXPECT_EQ(order,
              (std::vector<std::string>{"pray_exit_update_log 41", "pray_exit_update_log 7",
                                        "leagueDataBeKicked false", "leagueDataLeagueDisappear true"}));
    EXPECT_FALSE(LeagueData::selfLeagueVO);
    EXPECT_EQ(LeagueData::memberState, 0);
    EXPECT_TRUE(WorkshopData::workshopLogData.empty());
}

TEST_F(LeagueDataTest, DisbandingLosesTheGuildWhateverThePayloadAndLeavingClearsBeforeTheCallBack) {
    joinAfterStartUp();
    Heard kicked(std::string(LeagueData::BE_KICKED));
    Heard gone(std::string(LeagueData::LEAGUE_DISAPPEAR));
    // A bare string instead of an array: disbanding must not depend on reading its payload. The
    // kicked event carries true here, unlike a removal.
    push(3, rt::Value("x"));
    EXPECT_FALSE(LeagueData::selfLeagueVO);
    EXPECT_TRUE(LeagueData::memberList.empty());
    ASSERT_EQ(kicked.values.size(), 1u);
    EXPECT_TRUE(kicked.values[0].toBool());
    joinAfterStartUp();
    // The start value -1 tells a callback that never ran from one that saw state 0. Seeing 0 shows
    // that the guild was cleared before the caller was told.
    int stateAtCallBack = -1;
    LeagueData::exit([&](const rt::Value&) { stateAtCallBack = LeagueData::memberState; });
    push(5, rt::Value::array({0}));
    EXPECT_EQ(stateAtCallBack, 0);
    EXPECT_EQ(gone.values.size(), 2u);
    EXPECT_EQ(kicked.values.size(), 1u);  // leaving on one's own is no removal
    EXPECT_EQ(systemLines().back(), msg(184));
}

TEST_F(LeagueDataTest, RequestsSendTheirTypesAndRepliesReachTheirCallers) {
    push(7, rt::Value::array({rt::Value::array({9, 1}), guild(9, "盟")}));
    std::vector<int> codes;
    auto keep = [&](const rt::Value& reply) { codes.push_back(reply[0].toInt()); };
    LeagueData::createLeague(" 新 ", keep);
    LeagueData::applyAddLeague(4, keep);
    LeagueData::kickOut(41, keep);
    LeagueData::agreeApply(42, keep);
    LeagueData::ignoreApply(43, keep);
    LeagueData::appoint(44, 3, keep);
    LeagueData::edit("公告", keep);
    LeagueData::getPay(keep);
    LeagueData::disband(keep);
    bool members = false;
    LeagueData::sendGetMember([&] { members = true; });
    // The name keeps its blanks, getPay sends the player's uid 7, and the last two requests have
    // no payload.
    EXPECT_EQ(requests(10), (std::vector<std::string>{"1 [\" 新 \"]", "4 [4]", "6 [41]", "8 [42]", "9 [43]",
                                                      "22 [44,3]", "23 [\"公告\"]", "24 [7]", "3 ", "20 "}));
    Heard pray(std::string(LeagueData::PRAY_EXIT_UPDATE_LOG));
    // Only the kick-out is answered with 0, the rest with 13. Callers receive either code, but the
    // log event follows only the successful kick-out, hence one pray entry.
    for (int type : {1, 4, 6, 8, 9, 22, 23, 24}) push(type, rt::Value::array({type == 6 ? 0 : 13}));
    EXPECT_EQ(codes, (std::vector<int>{13, 13, 0, 13, 13, 13, 13, 13}));
    EXPECT_EQ(pray.values.size(), 1u);
    push(26, member(45, "新", 2));  // any member change completes the wait
    EXPECT_TRUE(members);
    LeagueData::init();
    LeagueData::sendGetMember([] {});
    // The condition never holds, so the loop runs to its limit and a stray frame has time to show
    // up.
    loop.runUntil([] { return false; }, 20);
    EXPECT_EQ(log().frames.size(), 10u);  // without a guild nothing is sent
}

TEST_F(LeagueDataTest, GuildListsLeaveOutWhatTheyAreAskedToAndSortStrictly) {
    push(7, rt::Value::array({rt::Value::array({2, 1}), guild(2, "己")}));
    // Guilds 1 and 2 tie on strength, level and head count, 3 carries the fight mark, 2 is the
    // player's own guild, and the last row is malformed.
    rt::Value list = rt::Value::array({guild(1, "甲", 1, 0, 50, 2, 3), guild(2, "己", 1, 0, 50, 2, 3),
                                       guild(3, "丙", 1, 1, 70, 1, 9), guild(4, "丁", 1, 0, 50, 3, 1),
                                       rt::Value::array({5, "坏"})});
    int calls = 0;
    LeagueData::sendGetLeague([&] { ++calls; }, true, true);
    push(2, list);
    // The two flags leave out the player's guild 2 and the marked guild 3. The camp list below has
    // no such filter and keeps all four readable rows.
    EXPECT_EQ(ids(), (std::vector<int>{1, 4}));
    LeagueData::sendGetMyCampLeague([&] { ++calls; });
    push(32, list);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(calls, 2);
    LeagueData::softLeagueStrength(false);
    // Strength 70 leads, then level 3 among the 50s. Guilds 1 and 2 tie, so the id decides, and
    // the flag turns that round as well: 2 before 1 here, 1 before 2 in the ascending level sort.
    // A strict order is what the standard sort requires.
    EXPECT_EQ(ids(), (std::vector<int>{3, 4, 2, 1}));
    LeagueData::softLeagueLv(true);
    EXPECT_EQ(ids(), (std::vector<int>{3, 1, 2, 4}));
    LeagueData::softLeagueFight();
    EXPECT_EQ(ids(), (std::vector<int>{3, 4, 1, 2}));
    push(20,
         rt::Value::array({member(31, "a", 1, 1, 3), member(32, "b", 1, 5, 1), member(33, "c", 1, 1, 5)}));
    LeagueData::softPos();
    // Position comes first, so 32 with position 5 leads; the other two share position 1 and member
    // level 5 goes before 3.
    EXPECT_EQ(uids(LeagueData::memberList), (std::vector<int>{32, 33, 31}));
    EXPECT_FALSE(LeagueData::posVacancy(5));
    EXPECT_TRUE(LeagueData::posVacancy(4));
}

TEST_F(LeagueDataTest, TheGuildLogLooksUpEachNewRoleOnceAndWaitsForAllAnswers) {
    int done = 0;
    LeagueData::getLeagueLog([&] { ++done; });
    EXPECT_EQ(requests(1), (std::vector<std::string>{"25 "}));
    // The first two positions of a row are uids and 0 means nobody. Uid 41 appears in both rows
    // but is looked up once, so the log request and two lookups make three frames.
    push(25, rt::Value::array(
                 {rt::Value::array({41, 42, 0, 22, 2, 300}), rt::Value::array({0, 41, 0, 8, 0, 100})}));
    ASSERT_EQ(LeagueData::leagueLogListData.size(), 2u);
    // The row with time 100 arrived last and is listed first.
    EXPECT_EQ(LeagueData::leagueLogListData[0]->time, 100);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(sent(3).size(), 3u);  // a lookup for 41 and for 42
    chattest::summary(41, "甲");
    // One of the two answers is still due, so the caller must not be told yet.
    EXPECT_EQ(done, 0);
    chattest::summary(42, "乙");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(LeagueData::leagueLogData.at(42)->name, "乙");
    // Only known uids: at once, no lookup.
    const size_t before = log().frames.size();
    LeagueData::getLeagueLog([&] { ++done; });
    push(25, rt::Value::array({rt::Value::array({41, 0, 0, 5, 0, 100})}));
    EXPECT_EQ(done, 2);
    loop.runUntil([] { return false; }, 20);
    EXPECT_EQ(log().frames.size(), before + 1);  // the log fetch alone
}

}  // namespace
