/*
 * Tests the model of the equipment that partners wear, from login list and single pushes to
 * selling, merging and strengthening. Each piece is in one of three places: on a partner, in the
 * normal bag or in the temporary area behind it. Many tests therefore check the piece list and
 * BagData cells together. Requests are compared as text, then completed by pushing a reply of the
 * same type. The static models and the small level table built in SetUp are cleared after each
 * test.
 */
#include "game/data/player/MateEquipData.h"

#include <map>
#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/ModelLink.h"
#include "game/data/player/PartnerData.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/tableVO/MateEquipAddTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/MateEquipPack.h"
#include "game/server/pack/WildPack.h"

namespace {

using Piece = MateEquipData::Piece;

// A 20-position piece record.
std::string piece(int id, int mateId, int tableId, bool wear, std::string_view state = "normal",
                  int quality = 3, int addNum = 0, int exp = 0, int totalExp = 0) {
    // Quality is at position 3, addNum at 14, the worn flag at 15 as 1 or 0, the state at 16, then
    // exp, totalExp and a time in seconds. The ten numbers between are fillers.
    return "[" + std::to_string(id) + "," + std::to_string(mateId) + "," + std::to_string(tableId) + "," +
           std::to_string(quality) + ",1,2,3,4,5,6,7,8,9,10," + std::to_string(addNum) + "," +
           (wear ? "1" : "0") + ",\"" + std::string(state) + "\"," + std::to_string(exp) + "," +
           std::to_string(totalExp) + ",1700000000]";
}

void level(int id, int needExp, int basicExp = 0, int mainType = 11, int price = 120) {
    auto row = std::make_shared<MateEquipTableVO>();
    row->id = id;
    row->needExp = needExp;
    row->basicExp = basicExp;
    row->mainType = mainType;
    row->price = price;
    MateEquipTable::dataById[id] = row;
}

class MateEquipDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        // Four normal cells, so the temporary area starts right behind them at BagData::maxNum.
        BagData::setSize(4);
        // Rows 1, 2 and 3 form a chain in which 3 needs no exp and is the top. Row 5 differs in
        // its main type, and row 6 gives no basic exp, so a victim's gain can be set exactly.
        level(1, 100, 10);
        level(2, 100);
        level(3, 0);
        level(5, 100, 0, 14);
        level(6, 0);
        MateEquipData::init();
    }
    void TearDown() override {
        MateEquipData::reset();
        BagData::reset();
        MateEquipTable::dataById.clear();
        ModelLinkTest::TearDown();
    }
    void login(const std::string& pieces) {
        push(PackConfig::MATE_EQUIP, MateEquipPack::RETURN_LOGIN_MATE_DATA, "[" + pieces + "]");
    }
    static Piece get(int id) { return MateEquipData::dataByServerId[id]; }
};

TEST_F(MateEquipDataTest, TheLoginListIsTakenOncePlacingLoosePiecesByState) {
    // The login does not wait for this model.
    EXPECT_EQ(DataManager::initDataNum(), 0);
    // A worn piece takes no cell, a loose temporary one goes behind the normal bag, and a loose
    // normal one into the first free cell.
    login(piece(1, 7, 1, true) + "," + piece(2, 0, 1, false, "temporary") + "," + piece(3, 0, 1, false));
    ASSERT_EQ(MateEquipData::data.size(), 3u);
    EXPECT_FALSE(BagData::holds(get(1)));
    EXPECT_EQ(BagData::data[BagData::maxNum], get(2));
    EXPECT_EQ(BagData::data[0], get(3));
    EXPECT_EQ(get(2)->time, 1700000000000.0);
    // A second login list is ignored as a whole; piece 4 is not added.
    login(piece(4, 0, 1, false));
    EXPECT_EQ(MateEquipData::data.size(), 3u);
}

TEST_F(MateEquipDataTest, PushesMovePiecesBetweenTheBagAndTheWearers) {
    // Piece 2 is worn but has the temporary state, which starts to matter once it is taken off
    // further down.
    login(piece(1, 0, 1, false) + "," + piece(2, 7, 1, true, "temporary"));
    std::vector<std::string> order;
    for (std::string_view e : {MateEquipData::UPDATE, PartnerData::UPDATE_BY_PASS_ON, BagData::UPDATE})
        EventManager::addEventListener(
            e, rt::listener([&order, e](const rt::Value&) { order.emplace_back(e); }));

    push(PackConfig::MATE_EQUIP, MateEquipPack::GET_MATE_EQU, piece(1, 7, 1, true));
    EXPECT_FALSE(BagData::holds(get(1)));
    // Partners are told first, then the bag, and the model's own update comes last, so its
    // listeners run after the other two.
    EXPECT_EQ(order, (std::vector<std::string>{"update_partner_data_by_pass_on", "bag_data_update",
                                               "data_mate_equ_update"}));
    push(PackConfig::MATE_EQUIP, MateEquipPack::GET_MATE_EQU, piece(2, 0, 1, false, "temporary"));
    EXPECT_EQ(BagData::data[BagData::maxNum], get(2));
    // An id not seen before is added to the list. It is worn, so it must not take up a cell.
    push(PackConfig::MATE_EQUIP, MateEquipPack::GET_MATE_EQU, piece(9, 7, 1, true));
    EXPECT_EQ(MateEquipData::data.back(), get(9));
    EXPECT_FALSE(BagData::holds(get(9)));
    // A malformed push changes nothing.
    push(PackConfig::MATE_EQUIP, MateEquipPack::GET_MATE_EQU, piece(9, 7, 1, true, "normal", 7));
    EXPECT_EQ(get(9)->quality, 3);
}

TEST_F(MateEquipDataTest, SellingFreesTheCellOfThePiecesArea) {
    login(piece(1, 0, 1, false) + "," + piece(2, 0, 1, false, "temporary"));
    MateEquipData::sell(get(2));
    MateEquipData::sell(get(1));
    // The request names the area as well as the id, because the piece may lie in either.
    EXPECT_EQ(request(1), "7 [2,\"temporary\"]");
    EXPECT_EQ(request(2), "7 [1,\"normal\"]");
    auto one = get(1);
    // One reply settles both sales: each piece leaves the list and the cell of its own area.
    push(PackConfig::MATE_EQUIP, MateEquipPack::CLICK_SELL_BTN, "[0]");
    EXPECT_EQ(toast(), LanguageConfig::getMsg(40) + ":120" + LanguageConfig::getMsg(38));
    EXPECT_EQ(BagData::data[BagData::maxNum], nullptr);
    EXPECT_EQ(BagData::data[0], nullptr);
    EXPECT_TRUE(MateEquipData::data.empty());

    login(piece(3, 0, 1, false));
    // The login list is taken once per start, so init is needed before piece 3 can enter through
    // the second push.
    MateEquipData::init();
    login(piece(3, 0, 1, false));
    MateEquipData::sell(get(3));
    // Any sale answered with 1 is refused, and the piece stays.
    push(PackConfig::MATE_EQUIP, MateEquipPack::CLICK_SELL_BTN, "[1]");
    EXPECT_EQ(MateEquipData::data.size(), 1u);
}

TEST_F(MateEquipDataTest, AMergeRemovesItsVictimsOnSuccessOnly) {
    login(piece(1, 0, 1, false) + "," + piece(2, 0, 1, false) + "," + piece(3, 0, 1, false));
    std::map<int, Piece> victims{{2, get(2)}, {3, get(3)}};
    MateEquipData::merge(get(1), victims);
    EXPECT_EQ(request(1), "9 [1,[2,3]]");
    // A failed merge shows a text and must leave all three pieces, since the server has used up
    // none of them.
    push(PackConfig::MATE_EQUIP, MateEquipPack::MATE_EQU_EATER, "[-1]");
    EXPECT_EQ(toast(), LanguageConfig::getMsg(1215));
    EXPECT_EQ(MateEquipData::data.size(), 3u);
    MateEquipData::merge(get(1), victims);
    push(PackConfig::MATE_EQUIP, MateEquipPack::MATE_EQU_EATER, "[0]");
    EXPECT_EQ(MateEquipData::data.size(), 1u);
    // The victims' cells are freed too; otherwise the bag would go on showing pieces that are
    // gone.
    EXPECT_EQ(BagData::data[1], nullptr);
    EXPECT_EQ(BagData::data[2], nullptr);
}

TEST_F(MateEquipDataTest, TheOverflowCheckCountsWhatPassesTheTopLevel) {
    // The limit is 200 exp past the top. From row 1 with 80 exp, 20 + 100 reach row 3, so a gain
    // of 250 wastes 130 and passes, while 320 wastes exactly 200 and counts as over.
    struct Case {
        int row, exp, gain;
        bool over;
    } cases[] = {
        {1, 80, 250, false},
        {1, 80, 320, true},
        {2, 50, 240, false},
        {2, 50, 250, true},
        {1, 0, 100, false},
        // An eater already at the top: everything is past it.
        {3, 0, 999, true},
        {3, 0, 199, false},
    };
    for (const Case& c : cases) {
        auto eater = std::make_shared<MateEquVO>();
        eater->tableId = c.row;
        eater->exp = c.exp;
        auto victim = std::make_shared<MateEquVO>();
        victim->tableId = 6;
        victim->totalExp = c.gain;
        EXPECT_EQ(MateEquipData::checkExpOver(eater, {{1, victim}}), c.over)
            << c.row << " " << c.exp << " " << c.gain;
    }
    auto victim = std::make_shared<MateEquVO>();
    victim->tableId = 1;
    victim->totalExp = 5;
    // A victim is worth the basic exp of its row plus what was put into it: 10 + 5.
    EXPECT_EQ(MateEquipData::getExpNumByOne(victim), 15);
}

TEST_F(MateEquipDataTest, RepliesCompleteTheRequestsAndShareTheStrengthenCoolDown) {
    login(piece(1, 0, 1, false) + "," + piece(2, 7, 1, true));
    auto mate = std::make_shared<PartnerVO>();
    mate->serverId = 7;
    std::vector<std::string> calls;
    // A marker value that shows which replies touch the shared cool-down.
    EquData::strengthenTime = 5;
    MateEquipData::mateEquStrengthen(get(1), [&](int v) { calls.push_back("add " + std::to_string(v)); });
    MateEquipData::fix(mate, get(1), [&] { calls.push_back("fix"); });
    MateEquipData::unFix(get(2));
    MateEquipData::clearCD([&](int code) { calls.push_back("cd " + std::to_string(code)); });
    MateEquipData::getMateEquOfTemp(get(1));
    const std::string expected[] = {"11 1", "6 [7,1]", "4 2", "12 ", "10 1"};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(request(i + 1), expected[i]);

    // This reply has no time in it, so the cool-down must stay at 5.
    push(PackConfig::MATE_EQUIP, MateEquipPack::MATE_EQU_STRENGTHEN, "[0]");
    EXPECT_EQ(EquData::strengthenTime, 5);
    // The caller of fix is told even though the code is not 0.
    push(PackConfig::MATE_EQUIP, MateEquipPack::CLICK_FIX_BTN, "[3]");
    push(PackConfig::MATE_EQUIP, MateEquipPack::CLICK_UNFIX_BTN, "[0]");
    EXPECT_EQ(toast(), LanguageConfig::getMsg(1214));
    // The second value is the new end time. It is stored as sent in EquData, the field that
    // ordinary equipment uses too.
    push(PackConfig::MATE_EQUIP, MateEquipPack::CLEAR_CD, "[0,1700000500]");
    EXPECT_EQ(EquData::strengthenTime, 1700000500);
    EXPECT_EQ(calls, (std::vector<std::string>{"add 0", "fix", "cd 0"}));

    // At addNum 99 the message appears even though a next row is passed in, so the limit does not
    // rest on the table running out.
    MateEquVO top;
    top.addNum = 99;
    MateEquipAddTableVO next;
    EXPECT_EQ(MateEquipData::getAddEquErrorInfo(top, &next).value_or(""), LanguageConfig::getMsg(67));
}

TEST_F(MateEquipDataTest, LookUpsAndTheSmithyList) {
    login(piece(1, 0, 1, false, "normal", 4) + "," + piece(2, 7, 5, true, "normal", 3, 2) + "," +
          piece(3, 0, 1, false, "normal", 3, 1) + "," + piece(4, 0, 1, false, "temporary") + "," +
          piece(5, 7, 1, true, "normal", 2));
    std::vector<int> ids;
    for (const auto& p : MateEquipData::getAllMateEquList()) ids.push_back(p->ServerId);
    // Piece 4 lies in the temporary area and is left out. The order runs through qualities 2, 3,
    // 3, 4, with addNum 2 before 1 where quality is equal.
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 3, 1}));
    auto mate = std::make_shared<PartnerVO>();
    mate->serverId = 7;
    EXPECT_EQ(MateEquipData::checkMateEqu(mate), 2);
    // The type comes from the table row: piece 2 uses row 5 with main type 14. Piece 5 is of type
    // 11, so a search for 12 finds nothing.
    EXPECT_EQ(MateEquipData::checkMateIsWear(7, 14), get(2));
    EXPECT_EQ(MateEquipData::checkMateIsWear(7, 12), nullptr);
}

TEST_F(MateEquipDataTest, BoxRepliesBecomeTexts) {
    struct Case {
        const char* reply;
        std::string text;
    } cases[] = {
        {"[1]", LanguageConfig::getMsg(256)},
        {"[2]", LanguageConfig::getMsg(257)},
        {"[9]", ""},
        {"[0,4,1,1]", ""},
        {"[0,3,77,2]", LanguageConfig::getMsg(99991) + ":" + "x2"},
    };
    for (const Case& c : cases) {
        // The start text shows whether the callback ran, since an empty string is a valid result
        // for some replies.
        std::string text = "(none)";
        MateEquipData::openMateEquBox(3, 4, 1, [&](const std::string& t) { text = t; });
        push(PackConfig::WILD, WildPack::OPEN_MATE_EQUIP_BOX, c.reply);
        EXPECT_EQ(text, c.text) << c.reply;
    }
    // The third argument of openMateEquBox is not part of the request.
    EXPECT_EQ(request(1), "4 [3,4]");
}

}  // namespace
