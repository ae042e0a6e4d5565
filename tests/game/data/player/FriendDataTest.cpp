/*
 * Pushes friend records into FriendPack and checks how FriendData sorts them into friends, team
 * mates and the two kinds of application. Each entry is filed by uid, and later pushes change that
 * entry and move it between the lists, raising events and sometimes a toast. The fixture builds a
 * real stage and message layer so that toasts can be read as displayed text. Requests go the other
 * way, out over the link, where the tests compare the type and body of the frames sent.
 */
#include "game/data/player/FriendData.h"

#include <string>
#include <vector>

#include "engine/system/StageManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/data/table/FriendPointTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/FriendPack.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/FontSetup.h"
#include "runtime/text/TextField.h"

namespace {

using packtest::Heard;

// Skips the link for incoming data but still passes through JSON bytes and the pack's decoder.
void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    FriendPack::recvData(type, bytes);
}

// A friend record of uid with these states, online and level.
rt::Value record(int uid, int friendState, int teamState, bool online = true, int lv = 10,
                 std::string_view name = "甲") {
    // The role has 27 positions: four given here and 23 from the loop, with the level at 5 and
    // texts at 19 and 26. In the state array around it, 2 means friend or team mate, -1 an open
    // application and 0 neither, separately for friend and team.
    rt::Value role = rt::Value::array({uid, name, "", 1});
    for (int i = 4; i < 27; ++i) role.push(i == 19 || i == 26 ? rt::Value("") : rt::Value(i == 5 ? lv : 0));
    return rt::Value::array({rt::Value::array({50, friendState, teamState, online ? 1 : 0, 1700000000, 2, 0}),
                             role, rt::Value::null()});
}

std::vector<int> uids(const FriendData::Entries& list) {
    std::vector<int> out;
    for (const auto& vo : list) out.push_back(vo->baseRole->uid);
    return out;
}

class FriendDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "data" || tag == "pack") logged.emplace_back(message);
        });
        rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf");
        auto& classes = rt::ClassRegistry::instance();
        // Starts from an empty registry, so the classes come from common.skn alone.
        classes.clear();
        ASSERT_TRUE(classes.load(TOVAN_SOURCE_DIR "/assets/ui/common.skn"));
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        layer = std::make_shared<rt::Sprite>();
        stage->addChild(layer);
        Message::reset();
        // Needs the skin classes loaded and the layer on the stage, since it is given both the
        // layer and a class name.
        Message::init(layer, "asset.ui.TxtTips");
        DataManager::reset();
        FriendData::init();
    }
    void TearDown() override {
        Message::reset();
        QvTween::reset();
        rt::ClassRegistry::instance().clear();
        StageManager::stage.reset();
        // The visit test changes these two static fields, so they are put back for every test.
        MapData::state = 0;
        MapData::isStateChange = false;
        PackLinkTest::TearDown();
    }
    // Reads the text fields on the stage, so the tests compare what the player sees after any
    // markup has been handled.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& t : Message::stageList()) out.push_back(t->textField()->text());
        return out;
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> layer;
};

TEST_F(FriendDataTest, TheFullListFilesEachEntryOnceAndAnnouncesApplicationsFirst) {
    std::vector<std::string> order;
    for (auto event : {FriendData::UPDATE, FriendData::FRIEND_APPLY_UPDATE, FriendData::TEAM_APPLY_UPDATE}) {
        EventManager::addEventListener(
            event, rt::listener([&order, event](const rt::Value&) { order.emplace_back(event); }));
    }
    // Entry 5 is both a friend and a team applicant, entry 6 is neither, and the last element is
    // too short to be a record.
    push(1, rt::Value::array({record(1, 2, 0, false, 30), record(2, 2, 2, false, 5), record(3, 2, 0, true, 1),
                              record(4, -1, 0), record(5, 2, -1), record(6, 0, 0), rt::Value::array({1})}));
    // A team mate is kept out of the plain friend list and appears in the combined one, ahead of
    // friends even when offline.
    EXPECT_EQ(uids(FriendData::teamData), (std::vector<int>{2}));
    // Online first, then the higher level.
    EXPECT_EQ(uids(FriendData::friendData), (std::vector<int>{5, 3, 1}));
    EXPECT_EQ(uids(FriendData::teamAndFriendData), (std::vector<int>{2, 5, 3, 1}));
    EXPECT_EQ(uids(FriendData::friendApplyData), (std::vector<int>{4}));
    EXPECT_EQ(uids(FriendData::teamApplyData), (std::vector<int>{5}));
    // Entry 6 belongs to no list but is still filed by uid. The short record is not, and it
    // accounts for the single log line.
    EXPECT_EQ(FriendData::dataUidKey.size(), 6u);
    EXPECT_EQ(order, (std::vector<std::string>{"data_friend_friend_apply_update",
                                               "data_friend_team_apply_update", "data_friend_update"}));
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    // The full list raises no toast; those belong to later changes of single entries.
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_TRUE(FriendData::isFriend(1));
    EXPECT_FALSE(FriendData::isFriend(4));
}

TEST_F(FriendDataTest, EntryPushesMoveEntriesBetweenListsWithTheirToasts) {
    push(1, rt::Value::array({record(1, 2, 0), record(2, 2, 2), record(3, -1, 0),
                              record(4, 2, 0, true, 10, "<b>丁</b>")}));
    // Registered after the full list, so the counts cover the entry pushes alone.
    Heard friendApply(std::string(FriendData::FRIEND_APPLY_UPDATE));
    Heard teamApply(std::string(FriendData::TEAM_APPLY_UPDATE));
    const auto held = FriendData::dataUidKey[1];

    push(2, record(1, 2, -1));  // a friend applies to the team
    EXPECT_EQ(uids(FriendData::teamApplyData), (std::vector<int>{1}));
    push(2, record(1, 2, 2));  // accepted
    // The entry is refilled in place, so a pointer taken earlier stays current.
    EXPECT_EQ(FriendData::dataUidKey[1], held);
    EXPECT_EQ(uids(FriendData::teamData), (std::vector<int>{2, 1}));
    EXPECT_TRUE(FriendData::teamApplyData.empty());
    push(2, record(2, 2, 0));                         // a team mate dismissed to friend
    push(2, record(3, 0, -1));                        // a friend application turned team application
    push(2, record(3, 0, 0));                         // refused: no toast
    push(2, record(4, 0, 0, true, 10, "<b>丁</b>"));  // broke with the player
    push(2, record(9, 0, 2, true, 10, "新"));         // someone new joins the team

    EXPECT_EQ(uids(FriendData::teamData), (std::vector<int>{1, 9}));
    EXPECT_EQ(uids(FriendData::friendData), (std::vector<int>{2}));
    EXPECT_TRUE(FriendData::friendApplyData.empty());
    EXPECT_TRUE(FriendData::teamApplyData.empty());
    // The friend applications change once, when entry 3 leaves them. The team applications change
    // four times: entry 1 comes and goes, then entry 3 does the same.
    EXPECT_EQ(friendApply.values.size(), 1u);
    EXPECT_EQ(teamApply.values.size(), 4u);
    // Four toasts in push order: entry 1 joins the team, 2 becomes a plain friend, 4 breaks off
    // and 9 joins. The arriving applications and the refused one show nothing.
    EXPECT_EQ(toasts(), (std::vector<std::string>{
                            "甲 " + LanguageConfig::getMsg(80), "甲 " + LanguageConfig::getMsg(81),
                            // Shown as typed, not as markup.
                            "<b>丁</b>" + LanguageConfig::getMsg(82), "新 " + LanguageConfig::getMsg(80)}));
}

TEST_F(FriendDataTest, OnlineSharesSuggestionsAndAddResults) {
    push(1, rt::Value::array({record(1, 2, 0, true, 10), record(2, 2, 0, true, 5)}));
    // Going offline moves entry 1 behind entry 2 although its level is higher, so the list is
    // sorted again on this push. The third number becomes the leave time.
    push(3, rt::Value::array({1, 0, 1700000100}));
    // Uid 99 is not known, and the push adds no entry for it.
    push(3, rt::Value::array({99, 1, 0}));
    EXPECT_EQ(uids(FriendData::friendData), (std::vector<int>{2, 1}));
    EXPECT_EQ(FriendData::dataUidKey[1]->lastLeaveTime, 1700000100u);

    // Shares are keyed by the first number, and gold is the third. The second element is malformed
    // and is skipped without losing the first.
    push(4000, rt::Value::array({rt::Value::array({2, 100, 50, 3}), rt::Value::array({"x"})}));
    ASSERT_EQ(FriendData::shareData.size(), 1u);
    EXPECT_EQ(FriendData::shareData[2]->gold, 50);

    Heard suggestions(std::string(FriendData::RANDOM_FRIEND));
    FriendData::toRandomFriend();
    FriendData::findFriend("乙");
    push(1000, rt::Value::array({record(7, 0, 0, false), record(8, 0, 0, true)}));
    // An empty answer raises no event, so the count below stays at one.
    push(1000, rt::Value::array({}));
    ASSERT_EQ(suggestions.values.size(), 1u);
    EXPECT_EQ(suggestions.values[0].size(), 2u);
    // Suggestions are sorted too: 8 is online and comes before 7. They are handed over in the
    // event and not filed by uid, as the next check shows.
    EXPECT_EQ(suggestions.values[0][0].native<FriendRoleVO>()->baseRole->uid, 8);
    EXPECT_FALSE(FriendData::dataUidKey.count(7));

    Heard added(std::string(FriendData::ADD_EVENT));
    // The friend reply (10) and the team reply (100) both end in the same event, which carries the
    // result code.
    push(10, rt::Value::array({5}));
    push(100, rt::Value::array({15}));
    ASSERT_EQ(added.values.size(), 2u);
    EXPECT_EQ(added.values[1].toInt(), 15);
}

// A role's friends and the shares left for it are not the next login's.
TEST_F(FriendDataTest, TheNextLoginStartsWithoutTheLastOnesListsAndShares) {
    push(1, rt::Value::array({record(1, 2, 0), record(2, 0, 2), record(3, -1, 0)}));
    push(4000, rt::Value::array({rt::Value::array({2, 100, 50, 3})}));
    ASSERT_EQ(FriendData::shareData.size(), 1u);

    // A second init stands for the next login and must empty the uid index, the five lists and the
    // shares.
    FriendData::init();
    EXPECT_TRUE(FriendData::dataUidKey.empty());
    for (const auto* list : {&FriendData::teamData, &FriendData::friendData, &FriendData::teamAndFriendData,
                             &FriendData::friendApplyData, &FriendData::teamApplyData})
        EXPECT_TRUE(list->empty());
    EXPECT_TRUE(FriendData::shareData.empty());
}

TEST_F(FriendDataTest, RequestsAndTheRefusedVisitThatRestoresTheScene) {
    push(1, rt::Value::array({record(1, -1, 0), record(2, 2, -1), record(3, 2, 2), record(4, 2, 0)}));
    // Agreeing sends type 10 for the friend application and 100 for the team one. Entries 3 and 4
    // have no open application, so nothing is sent for them.
    for (int uid : {1, 2, 3, 4}) FriendData::agreeApply(*FriendData::dataUidKey[uid]);
    for (int uid : {1, 2}) FriendData::refuseApply(*FriendData::dataUidKey[uid]);
    // A team mate is dismissed with type 102 and a plain friend removed with 12, the same types
    // that refuse an application.
    for (int uid : {3, 4}) FriendData::delFriendOrTeam(*FriendData::dataUidKey[uid]);
    MapData::state = 2;
    std::vector<int> codes;
    FriendData::gotoFriend(4, [&](int code) { codes.push_back(code); });
    // The visit resets the map state at once, before any reply. The earlier value 2 has to be
    // remembered so that the refusal below can bring it back.
    EXPECT_EQ(MapData::state, 0);
    // Seven frames are expected: two agreed, two refused, two removed and one visit.
    const auto& frames = sent(7);
    const std::pair<int, std::string> expected[] = {{10, "1"},  {100, "2"}, {12, "1"},  {102, "2"},
                                                    {102, "3"}, {12, "4"},  {3000, "4"}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::FRIEND);
        EXPECT_EQ(frames[i].type, expected[i].first) << i;
        EXPECT_EQ(frames[i].text(), expected[i].second) << i;
    }
    push(3000, rt::Value::array({2}));
    EXPECT_EQ(codes, (std::vector<int>{2}));
    EXPECT_EQ(MapData::state, 2);
    EXPECT_FALSE(MapData::isStateChange);
}

TEST_F(FriendDataTest, AddResultTextsAndIntimacyLevels) {
    BaseRoleVO role;
    role.name = "<乙>";
    // The name is escaped because this text is used as markup. Codes 1 and 16 differ in the space
    // after the name, and code 17 does not use the name at all.
    EXPECT_EQ(FriendData::getAddFriendOrTeamInfo(role, 1), "&lt;乙&gt; " + LanguageConfig::getMsg(81));
    EXPECT_EQ(FriendData::getAddFriendOrTeamInfo(role, 16), "&lt;乙&gt;" + LanguageConfig::getMsg(95));
    EXPECT_EQ(FriendData::getAddFriendOrTeamInfo(role, 17), LanguageConfig::getMsg(1301));
    // Codes without a text give no value, which callers must tell apart from an empty string.
    for (int code : {9, 12, 19, -1}) EXPECT_EQ(FriendData::getAddFriendOrTeamInfo(role, code), std::nullopt);

    FriendPointTable::onTable(rt::Json::parse("[[1,100],[2,300],[3]]").value());
    // Level 1 gets row 2 with 300 points. Level 2 has no usable next row, as [3] is too short, so
    // it gets its own row. Level 7 has no row at all and gets nothing.
    EXPECT_EQ(FriendPointTable::getNextLvTableVO(1)->point, 300);
    EXPECT_EQ(FriendPointTable::getNextLvTableVO(2)->point, 300);
    EXPECT_FALSE(FriendPointTable::getNextLvTableVO(7));
    // The table is static and TearDown does not touch it, so the test empties it itself.
    FriendPointTable::data.clear();
}

}  // namespace
