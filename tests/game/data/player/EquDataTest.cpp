/*
 * Pushes equipment packets into EquData and checks the slots, bag cells, events and requests that
 * result. The fixture fills a small equipment table by hand and gives the bag four cells, so the
 * place of each piece can be predicted. Most tests start from a login list, then push a change or
 * call a request method and compare the model with what was heard or sent. Pieces are shared
 * pointers, and many checks compare identity: the piece in a slot or cell must be the same object
 * as the one filed under its server id.
 */
#include "game/data/player/EquData.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/ModelLink.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/tableVO/EquAddTableVO.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/EquPack.h"

namespace {

using packtest::Heard;

// Table ids, given their rows in SetUp: the helmet has main type 1, both weapons 3 and the ring 6.
// The two weapons share a main type so that they compete for one slot.
constexpr int HELMET = 101;
constexpr int WEAPON = 103;
constexpr int WEAPON_2 = 104;
constexpr int RING = 106;

// A 29-position piece record; set replaces one position's JSON text.
std::string piece(int serverId, int tableId, bool wear, std::string_view state = "normal", int addNum = 0,
                  std::pair<int, std::string> set = {-1, ""}) {
    // Each element is JSON text, not a value, which lets a test put a wrong type in any position.
    // The positions the tests rely on are 0 server id, 1 table id, 2 quality, 13 strengthen level,
    // 16 a socket, 20 worn, 21 state, 22 time and 23 star.
    std::vector<std::string> f = {std::to_string(serverId),
                                  std::to_string(tableId),
                                  "3",
                                  "100",
                                  "10",
                                  "11",
                                  "12",
                                  "13",
                                  "1",
                                  "2",
                                  "3",
                                  "4",
                                  "5",
                                  std::to_string(addNum),
                                  "0",
                                  "0",
                                  "-1",
                                  "-1",
                                  "-1",
                                  "-1",
                                  wear ? "1" : "0",
                                  "\"" + std::string(state) + "\"",
                                  "1700000000",
                                  "2",
                                  "7",
                                  "8",
                                  "9",
                                  "10",
                                  "11"};
    // Applied last, so it also overrides what the other arguments wrote: {21, "3"} replaces the
    // quoted state with a bare number.
    if (set.first >= 0) f[set.first] = set.second;
    std::string s = "[";
    for (size_t i = 0; i < f.size(); ++i) s += (i ? "," : "") + f[i];
    return s + "]";
}

// Writes straight into the static table without going through its loader; TearDown clears it.
void row(int id, int mainType, int lv = 1) {
    auto vo = std::make_shared<EquTableVO>();
    vo->id = id;
    vo->mainType = mainType;
    vo->lv = lv;
    EquTable::data[id] = vo;
}

class EquDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        // Four cells, 0 to 3. Temporary pieces are expected at index maxNum, behind the normal
        // cells.
        BagData::setSize(4);
        row(HELMET, 1);
        // Level 10 lies between the two player levels used in the tests: 20 may wear this weapon
        // and 5 may not. The other rows keep level 1.
        row(WEAPON, 3, 10);
        row(WEAPON_2, 3);
        row(RING, 6);
        PlayerData::setLv(20);
        EquData::init();
    }
    void TearDown() override {
        EquData::reset();
        BagData::reset();
        EquTable::data.clear();
        // The strengthening test writes a building level into this shared object.
        MyRegData::regVO->buildingLvList.clear();
        ModelLinkTest::TearDown();
    }
    // Builds the whole login message: the strengthen time, the wash time, then the list of pieces.
    // An empty vector gives an empty list, which is still a valid message.
    void login(const std::vector<std::string>& pieces) {
        std::string list;
        for (const auto& p : pieces) list += (list.empty() ? "" : ",") + p;
        push(PackConfig::EQU, EquPack::RECV_DATA, "[1700000100,1700000200,[" + list + "]]");
    }
};

TEST_F(EquDataTest, TheLoginListFillsSlotsAndCellsAndReportsOnce) {
    Heard updates{std::string(EquData::UPDATE)};
    login({piece(1, WEAPON, true), piece(2, HELMET, false), piece(3, RING, false, "temporary")});
    EXPECT_EQ(EquData::strengthenTime, 1700000100);
    EXPECT_EQ(EquData::washTime, 1700000200);
    ASSERT_EQ(EquData::dataAll.size(), 3u);
    ASSERT_FALSE(BagData::data.empty());
    // Guards the read at index maxNum below, which is one past the normal cells.
    ASSERT_GT(BagData::data.size(), static_cast<size_t>(BagData::maxNum));
    // The weapon's main type 3 puts it in slot 2. The helmet, not worn, takes the first cell, and
    // the temporary ring goes behind the normal cells.
    EXPECT_EQ(EquData::wearData[2], EquData::dataServerIdKey[1]);
    EXPECT_EQ(BagData::data[0], EquData::dataServerIdKey[2]);
    EXPECT_EQ(BagData::data[BagData::maxNum], EquData::dataServerIdKey[3]);
    const EquVO& weapon = *EquData::dataServerIdKey[1];
    // The record carries seconds and the model keeps milliseconds: 1700000000 becomes
    // 1700000000000.
    EXPECT_EQ(weapon.time, 1700000000000.0);
    EXPECT_EQ(weapon.star, 2);
    EXPECT_EQ(weapon.gemList[0], EquVO::NO_GEM);
    EXPECT_EQ(weapon.gemList[1], 0);
    EXPECT_EQ(weapon.succinctMagicDef, 11);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(updates.values.size(), 1u);

    // A later list is applied but does not report again.
    login({});
    // The count of first data stays at 1 while the update event is raised a second time.
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(updates.values.size(), 2u);
}

TEST_F(EquDataTest, MalformedPiecesAreDroppedWholeAndTheRestKept) {
    const std::string bad[] = {
        "[9,101,3]",                                       // short
        piece(9, HELMET, false, "normal", 0, {2, "7"}),    // quality 7
        piece(9, HELMET, false, "normal", 100),            // strengthen level above 99
        piece(9, HELMET, false, "lost"),                   // no such state
        piece(-9, HELMET, false),                          // negative id
        piece(9, HELMET, false, "normal", 0, {16, "-2"}),  // socket below -1
        piece(9, HELMET, false, "normal", 0, {23, "5"}),   // star above 4
        piece(9, HELMET, false, "normal", 0, {21, "3"}),   // state not a text
    };
    // The bad pieces come first, so the good one is reached only if parsing goes on after each
    // drop.
    std::vector<std::string> all(std::begin(bad), std::end(bad));
    all.push_back(piece(2, HELMET, false));
    login(all);
    ASSERT_EQ(EquData::dataAll.size(), 1u);
    EXPECT_EQ(EquData::dataAll[0]->serverId, 2);
    // One log line for each dropped piece, eight here.
    EXPECT_EQ(logged.size(), std::size(bad));

    // A push of a malformed piece leaves the known one as it was.
    push(PackConfig::EQU, EquPack::UPDATE_ONE, piece(2, HELMET, false, "normal", 100));
    // The pushed level 100 is out of range, so the record is refused before any field of the known
    // piece changes.
    EXPECT_EQ(EquData::dataAll[0]->addNum, 0);
}

TEST_F(EquDataTest, APushRefillsAKnownPieceInPlaceAndPlacesANewOne) {
    login({piece(1, WEAPON, true), piece(2, HELMET, false)});
    // Held across the push to show that the same object is refilled, which keeps pointers in cells
    // and other lists valid.
    const auto helmet = EquData::dataServerIdKey[2];
    std::vector<std::string> order;
    for (std::string_view e : {EquData::UPDATE, EquData::WEAR_DATA_UPDATE, BagData::UPDATE})
        EventManager::addEventListener(
            e, rt::listener([&order, e](const rt::Value&) { order.emplace_back(e); }));

    // isWear and state flip in the record; the piece stays in its cell.
    push(PackConfig::EQU, EquPack::UPDATE_ONE, piece(2, HELMET, true, "temporary", 5));
    EXPECT_EQ(EquData::dataServerIdKey[2], helmet);
    EXPECT_EQ(helmet->addNum, 5);
    EXPECT_EQ(BagData::data[0], helmet);
    // The helmet's slot stays empty even though the pushed record says worn: refilling a known
    // piece does not move it.
    EXPECT_EQ(EquData::wearData[0], nullptr);
    // Event order matters to listeners: the wear event precedes the general update, and no bag
    // event is raised because no cell changed.
    EXPECT_EQ(order, (std::vector<std::string>{"data_equ_wear_data_update", "data_equ_update"}));

    order.clear();
    push(PackConfig::EQU, EquPack::UPDATE_ONE, piece(4, RING, false));
    EXPECT_EQ(EquData::dataAll.back()->serverId, 4);
    // The helmet still fills cell 0, so the new ring takes cell 1. Placing it raises the bag event
    // twice before the equipment update.
    EXPECT_EQ(BagData::data[1], EquData::dataAll.back());
    EXPECT_EQ(order, (std::vector<std::string>{"bag_data_update", "bag_data_update", "data_equ_update"}));
}

TEST_F(EquDataTest, TheWashCountIsABareNumber) {
    Heard heard{std::string(EquData::UPDATE_WASH_NUM)};
    push(PackConfig::EQU, EquPack::EUQ_WASH_NUM, "7");
    // An array is refused: the count stays 7 and no second event is heard.
    push(PackConfig::EQU, EquPack::EUQ_WASH_NUM, "[8]");
    EXPECT_EQ(EquData::getWashNum(), 7);
    EXPECT_EQ(heard.values.size(), 1u);
}

TEST_F(EquDataTest, WearingSwapsTheSlotAndTheCellAndTakingOffNeedsAFreeCell) {
    // The spare weapon lands in cell 0 and the third piece in cell 1, which the ranges below
    // depend on.
    login({piece(1, WEAPON, true), piece(2, WEAPON_2, false), piece(3, WEAPON, false)});
    auto worn = EquData::dataServerIdKey[1];
    auto spare = EquData::dataServerIdKey[2];

    EquData::wearEqu(spare);
    // A request reads as its type, a space and its body: type 2 with server id 2. The slot and
    // cells have already changed although no reply was pushed.
    EXPECT_EQ(request(1), "2 2");
    EXPECT_EQ(EquData::wearData[2], spare);
    EXPECT_FALSE(worn->isWear);
    // The weapon taken off goes into the cell that the new one left.
    EXPECT_EQ(BagData::data[0], worn);

    // Too high a level: a toast and nothing sent.
    PlayerData::setLv(5);
    EquData::wearEqu(EquData::dataServerIdKey[3]);
    EXPECT_EQ(toast(), LanguageConfig::getMsg(22));
    PlayerData::setLv(20);

    // Cells 0 and 1 hold pieces: a range over them finds nothing, and the
    // piece stays worn though cells 2 and 3 are free.
    EquData::unloadEqu(spare, 0, 2);
    EXPECT_TRUE(spare->isWear);
    // An occupied target falls back to the range.
    EquData::unloadEqu(spare, 0, 100, 1);
    EXPECT_FALSE(spare->isWear);
    EXPECT_EQ(BagData::data[2], spare);
    EXPECT_EQ(EquData::wearData[2], nullptr);
    EXPECT_EQ(request(2), "3 2");
    EXPECT_EQ(requestCount(), 2u);
}

TEST_F(EquDataTest, TheOwnedListHoldsNormalPiecesWithTheLastWeaponFirst) {
    login({piece(1, HELMET, false), piece(2, WEAPON, true), piece(3, RING, false, "temporary"),
           piece(4, WEAPON_2, false)});
    std::vector<int> ids;
    for (const auto& equ : EquData::getAllEquList()) ids.push_back(equ->serverId);
    // The worn weapon 2 and the temporary ring 3 are left out, and weapon 4 comes ahead of helmet
    // 1 although it arrived later.
    EXPECT_EQ(ids, (std::vector<int>{4, 1}));
    // Lookup by table id is wider than the list above: it finds the temporary ring, and the next
    // check finds the worn weapon.
    EXPECT_EQ(EquData::getEquVO(RING)->serverId, 3);
    EXPECT_TRUE(EquData::checkEquHasOwned(WEAPON));
    EXPECT_FALSE(EquData::checkEquHasOwned(999));
}

TEST_F(EquDataTest, StrengtheningIsRefusedInOrderAndAtTheTopOfTheTable) {
    EquAddTableVO next;
    next.needMoney = 500;
    struct Case {
        int addNum, smithy, gold;
        const EquAddTableVO* row;
        int message;  // 0: allowed
    } cases[] = {
        {99, 0, 0, &next, 67}, {0, 0, 1000, &next, 68},   {3, 4, 499, &next, 99997},
        {3, 4, 500, &next, 0}, {3, 4, 1000, nullptr, 67},
    };
    for (const Case& c : cases) {
        MyRegData::regVO->buildingLvList[2] = c.smithy;
        PlayerData::setGold(c.gold);
        EquVO equ;
        equ.addNum = c.addNum;
        auto error = EquData::getAddEquErrorInfo(equ, c.row);
        EXPECT_EQ(error.value_or(""), c.message ? LanguageConfig::getMsg(c.message) : "") << c.addNum;
    }
}

TEST_F(EquDataTest, RequestsSendTheirBodiesAndCompleteOnTheirReplies) {
    std::vector<std::string> calls;
    EquData::addEqu(5, [&](double end) { calls.push_back("add " + std::to_string(int64_t(end))); });
    EquData::addTime([&](double end) { calls.push_back("time " + std::to_string(int64_t(end))); });
    EquData::rmbSuccinct(5, rt::Value::array({0, 0, 0, 0, 0}),
                         [&](const rt::Value& r) { calls.push_back("wash " + r[0].toString()); });
    EquData::succinctTrue(5, [&] { calls.push_back("keep"); });
    EquData::delWashCd([&] { calls.push_back("wash cd " + std::to_string(int64_t(EquData::washTime))); });
    EquData::qualityUp(5, [&](int result) { calls.push_back("gild " + std::to_string(result)); });
    EquData::inlay(61001, 5);
    EquData::unGem(61001, 5);
    EquData::openSocket(5);
    EquData::bigRmbSuccinct(5, nullptr);

    const std::string expected[] = {"10 5", "1001 ",       "50 [5,[0,0,0,0,0]]", "6 5", "1002 ",
                                    "9 5",  "4 [61001,5]", "7 [61001,5]",        "8 5", "51 5"};
    // Requests are counted from 1 and the array from 0. The expected list follows the order of the
    // calls above.
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(request(i + 1), expected[i]);

    push(PackConfig::EQU, EquPack::ADD, "[1700000300]");
    // The second position becomes the new strengthen time, replacing the one from the reply before
    // it. The third, 30, matches the amount in the first spending line.
    push(PackConfig::EQU, EquPack::ADD_TIME, "[1,1700000000,30]");
    push(PackConfig::EQU, EquPack::SUCCINCT, "[1,2,3,4,5]");
    push(PackConfig::EQU, EquPack::SUCCINCT_TRUE, "[]");
    // A text in place of a number still completes the request: the callback runs and sees a wash
    // time of 0.
    push(PackConfig::EQU, EquPack::SUCCINCT_TRUE_TIME, "\"broken\"");
    push(PackConfig::EQU, EquPack::QUALITY_UP, "[1]");
    // The extreme wash waited on type 5 too.
    push(PackConfig::EQU, EquPack::SUCCINCT, "[1,2,3,4,5]");
    EXPECT_EQ(calls, (std::vector<std::string>{"add 1700000300", "time 1700000000", "wash 1", "keep",
                                               "wash cd 0", "gild 1"}));
    EXPECT_EQ(EquData::strengthenTime, 1700000000);
    // Three spendings are recorded, with totals of 30, 20 and 100. The ordinary and the extreme
    // wash request have no entry of their own kind beyond these.
    EXPECT_EQ(spending->spent, (std::vector<std::string>{
                                   LanguageConfig::getMsg(69) + " 1 30", LanguageConfig::getMsg(70) + " 1 20",
                                   LanguageConfig::getMsg(71) + LanguageConfig::getMsg(70) + " 1 100"}));
}

TEST_F(EquDataTest, TheWashCoolDownIsFreeAtItsEnd) {
    // Server time is in milliseconds and washTime in seconds. An end equal to the current time
    // leaves 0 and gives no error; an end ten seconds later leaves 10 and gives message 72.
    TimeUtils::setServerTime(1700000000000);
    EquData::washTime = 1700000000;
    EXPECT_EQ(EquData::getWashTime(), 0);
    EXPECT_FALSE(EquData::getWashError(0).has_value());
    EquData::washTime = 1700000010;
    EXPECT_EQ(EquData::getWashTime(), 10);
    EXPECT_EQ(EquData::getWashError(0).value_or(""), LanguageConfig::getMsg(72));
}

// Worn pieces fill the slot of their main type up to the last one; a main
// type past the slots is owned but worn nowhere.
TEST_F(EquDataTest, TheLastMainTypeFillsTheLastSlot) {
    row(201, EquData::WEAR_DATA_MAX);
    row(202, EquData::WEAR_DATA_MAX + 1);
    login({piece(1, 201, true), piece(2, 202, true)});
    EXPECT_EQ(EquData::wearData[EquData::WEAR_DATA_MAX - 1], EquData::dataServerIdKey[1]);
    // Without this a missing piece would be null and would be compared with the empty slots in the
    // loop below.
    ASSERT_TRUE(EquData::dataServerIdKey[2]);
    for (const auto& worn : EquData::wearData) EXPECT_NE(worn, EquData::dataServerIdKey[2]);
}

}  // namespace
