/*
 * Plays the server for TraitData: a test logs in with a scripted bag state, starts a request with
 * a callback, pushes the reply and then compares the bag cells, the indexes and the arguments the
 * callback received. The login push must come after init, which arms the handler that takes it,
 * and a reply must come after its request. TraitData and TraitTable keep their contents in
 * statics, so the fixture fills them before each test and empties them afterwards.
 */
#include "game/data/player/TraitData.h"

#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/player/ModelLink.h"
#include "game/data/table/TraitTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/TraitBagPack.h"
#include "game/server/pack/TraitPack.h"

namespace {

// Ids count up from the given start, so records(1, 3) gives [[1,1,1,0,0],[2,1,1,0,0],[3,1,1,0,0]].
// A count of zero gives "[]".
std::string records(int from, int count, int type = 1) {
    std::string s = "[";
    for (int i = 0; i < count; ++i)
        s += (i ? "," : "") + ("[" + std::to_string(from + i) + "," + std::to_string(type) + ",1,0,0]");
    return s + "]";
}

// The login bag state with the bag, the harvest list and the houses given.
std::string state(const std::string& bag, int unlocked, int cells, const std::string& harvest = "[]",
                  const std::string& houses = "[1]") {
    // The third entry is a fixed list with one worn trait, id 90, so every login made here also
    // fills traitEquipData. The unlocked count stands before the total number of cells, and
    // swapping them can turn a good state into one that is dropped.
    return "[" + bag + "," + harvest + ",[[90,5,1,0,0]],0,0," + std::to_string(unlocked) + "," +
           std::to_string(cells) + "," + houses + "]";
}

void traitRow(int type, std::string name, int price) {
    auto row = std::make_shared<TraitTableVO>();
    row->type = type;
    row->lv = 1;
    row->titleName = std::move(name);
    row->price = price;
    // A second call for the same type replaces the whole row, so a test can override what SetUp
    // registered.
    TraitTable::dataByTypeAndLv[{type, 1}] = row;
}

// Page p as its states, for instance "111110000000000-".
std::string states(size_t page) {
    std::string out;
    // A locked cell is -1 and prints as a dash, an open empty one is 0 and an occupied one is 1.
    // Adding to '0' gives a readable digit only while states stay between 0 and 9.
    for (const auto& cell : TraitData::traitBagDataPack.at(page))
        out += cell.state == -1 ? '-' : char('0' + cell.state);
    return out;
}

// Keeps only the latest call as three flag digits, a space and the message, for instance "101
// text". The callback captures this object's address, so a Harvest must outlive any reply that is
// still awaited.
struct Harvest {
    std::string call;
    TraitData::HarvestCallBack callBack() {
        return [this](bool refresh, bool house, bool data, const std::string& msg) {
            call = std::to_string(refresh) + std::to_string(house) + std::to_string(data) + " " + msg;
        };
    }
};

class TraitDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        // Set before init and login so that the expected prices are fixed: 10 with 16 cells
        // unlocked, and 20 with 17, 20, 31 or 32.
        TraitData::OPEN_BAG_BASE_COST = 10;
        traitRow(42, "junk", 5);
        traitRow(7, "gem", 100);
        TraitData::init();
    }
    void TearDown() override {
        TraitData::reset();
        TraitTable::dataByTypeAndLv.clear();
        ModelLinkTest::TearDown();
    }
    void login(const std::string& s) { push(PackConfig::MATE_TRAIT, TraitPack::LOGIN_BAG_TRAIT, s); }
};

TEST_F(TraitDataTest, TheLoginStateLaysThePagesOutOnce) {
    // The login does not wait for this model.
    EXPECT_EQ(DataManager::initDataNum(), 0);
    // Five traits, 20 open cells and 48 cells in all make three pages of 16. Page 0 holds 5
    // occupied and 11 free cells, page 1 has the remaining 20 - 16 = 4 open ones, and page 2 is
    // locked throughout.
    login(state(records(1, 5), 20, 48, records(50, 1), "[1,3]"));
    ASSERT_EQ(TraitData::traitBagDataPack.size(), 3u);
    EXPECT_EQ(states(0), "1111100000000000");
    EXPECT_EQ(states(1), "0000------------");
    EXPECT_EQ(states(2), "----------------");
    EXPECT_EQ(TraitData::traitBagDataById.size(), 5u);
    EXPECT_EQ(TraitData::traitTempData.size(), 1u);
    EXPECT_EQ(TraitData::traitEquipData.count(90), 1u);
    // House numbers count from 1 and the array from 0, so [1,3] sets elements 0 and 2.
    EXPECT_EQ(TraitData::openedHouseArr, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(TraitData::OPEN_BAG_COST, 20);
    // One shared record: a change through the index shows in the cell.
    TraitData::traitBagDataById[1].set(2, 9);
    EXPECT_EQ(TraitData::traitBagDataPack[0][0].record[2].toInt(), 9);

    // The handler ran once; the state is not applied again until asked for.
    login(state(records(1, 1), 8, 40));
    EXPECT_EQ(TraitData::traitBagData.size(), 5u);
}

TEST_F(TraitDataTest, ALastPageHoldsOnlyTheCellsThereAre) {
    login(state("[]", 8, 40));
    ASSERT_EQ(TraitData::traitBagDataPack.size(), 3u);
    // 40 cells fill two pages of 16 and leave 40 - 32 = 8 for the last; it is not padded to a full
    // page.
    EXPECT_EQ(TraitData::traitBagDataPack[2].size(), 8u);
    // A malformed state is dropped: more unlocked than there are cells.
    TraitData::init();
    login(state("[]", 50, 40));
    EXPECT_TRUE(TraitData::traitBagDataPack.empty());
}

TEST_F(TraitDataTest, UnlockingACellFreesItAndRaisesThePrice) {
    // Of 32 cells (two pages): the reply names the count unlocked now, up
    // to the last cell and no further.
    struct Case {
        int unlocked;
        const char* reply;
        bool taken;
        int cost;          // after the reply
        const char* page;  // the second page's cells after it
    } cases[] = {
        {16, "[0,17]", true, 20, "0---------------"},   {31, "[0,32]", true, 20, "0000000000000000"},
        {31, "[0,33]", false, 20, "000000000000000-"},  {16, "[0,0]", false, 10, "----------------"},
        {16, "[-1,17]", false, 10, "----------------"},
    };
    // Each case needs a fresh login, since a state is taken only once per init and a taken reply
    // changes the unlocked count.
    for (const Case& c : cases) {
        TraitData::reset();
        TraitData::OPEN_BAG_BASE_COST = 10;
        TraitData::init();
        login(state("[]", c.unlocked, 32));
        std::string result;
        // The page and cell given here do not travel with the request, which is checked below to
        // have an empty body. The cell that opens is the next one in order, not the one named.
        TraitData::openBagCell(1, 5, [&](const std::string& msg, bool all, bool equip, bool bag) {
            result = msg + std::to_string(all) + std::to_string(equip) + std::to_string(bag);
        });
        push(PackConfig::MATE_TRAIT_BAG, TraitBagPack::OPEN_BAG_CELL, c.reply);
        // A leading 0 is not enough for the reply to be taken. From 31 unlocked, 32 is accepted
        // but 33 exceeds the 32 cells, and from 16 a count of 0 is refused; both leave count,
        // price and cells as they were.
        EXPECT_EQ(TraitData::traitBaglockNumber, c.taken ? c.unlocked + 1 : c.unlocked) << c.reply;
        EXPECT_EQ(TraitData::OPEN_BAG_COST, c.cost) << c.reply;
        EXPECT_EQ(states(1), c.page) << c.reply;
        EXPECT_EQ(result, c.taken ? LanguageConfig::getMsg(227) + "101" : "000") << c.reply;
    }
    EXPECT_EQ(request(1), "1 []");
}

TEST_F(TraitDataTest, HarvestsAddToTheListAndRebuildTheHouses) {
    login(state("[]", 16, 16, "[]", "[1,2]"));
    Harvest h;
    TraitData::clickTypeTrait(1, h.callBack());
    push(PackConfig::MATE_TRAIT, TraitPack::CLICK_TYPE_TRAIT, "[-1]");
    // Even a refused harvest sets the house and data flags; only the refresh flag stays 0.
    EXPECT_EQ(h.call, "011 " + LanguageConfig::getMsg(229));
    TraitData::clickTypeTrait(1, h.callBack());
    // The reply carries the harvested record and then the full list of open houses. That list
    // replaces the old one: house 2 was open at login and is closed afterwards, while house 3
    // opens.
    push(PackConfig::MATE_TRAIT, TraitPack::CLICK_TYPE_TRAIT, "[[60,7,1,0,0],[1,3]]");
    EXPECT_EQ(h.call, "111 " + LanguageConfig::getMsg(99991) + "gem");
    EXPECT_EQ(TraitData::openedHouseArr, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_TRUE(TraitData::chechHasGood());
    EXPECT_EQ(request(1), "2 [1]");
}

TEST_F(TraitDataTest, AQuickSellCallsBackOnlyOnceTheRefreshedStateIsIn) {
    login(state("[]", 16, 16, "[[60,42,1,0,0],[61,42,1,0,0],[62,7,1,0,0]]"));
    traitRow(42, "junk", 5);
    // Changed after the login, so a total of 12 shows that the price is read from the table at the
    // sale and not remembered from the login state.
    TraitTable::dataByTypeAndLv[{42, 1}]->price = 6;  // 6 + 6 = 12
    Harvest h;
    TraitData::sellTrait(h.callBack());
    push(PackConfig::MATE_TRAIT, TraitPack::SELL_TRAIT, "[0]");
    // The success code alone reports nothing. The callback waits for the bag state pushed next, so
    // that its listener sees the harvest list without the sold traits.
    EXPECT_EQ(h.call, "");
    login(state("[]", 16, 16, "[[62,7,1,0,0]]"));
    // Only the two traits of type 42 count towards the total. The type 7 trait costs 100 and stays
    // in the list.
    EXPECT_EQ(h.call, "101 " + LanguageConfig::getMsg(235) + " " + LanguageConfig::getMsg(99991) + "12" +
                          LanguageConfig::getMsg(38));
    EXPECT_EQ(TraitData::traitTempData.size(), 1u);

    // A refused quick pick leaves the handler off: the next state is ignored.
    TraitData::allPickTrait(h.callBack());
    push(PackConfig::MATE_TRAIT, TraitPack::ALL_PICK_TRAIT, "[-4]");
    EXPECT_EQ(h.call, "000 " + LanguageConfig::getMsg(239));
    login(state("[]", 16, 16, "[]"));
    // The pushed state has an empty harvest list, so a size of 1 proves that it was not applied.
    EXPECT_EQ(TraitData::traitTempData.size(), 1u);
}

TEST_F(TraitDataTest, ASaleLeavesAHoleThatTheNextPickLaysAway) {
    traitRow(1, "plain", 3);
    login(state(records(1, 3), 16, 16, "[[60,7,1,0,0]]"));
    std::string sold;
    TraitData::saleTrait(
        2, 2, TraitData::EquipCallBack([&](const std::string& msg, bool, bool, bool) { sold = msg; }));
    EXPECT_EQ(request(1), "4 [2,2]");
    push(PackConfig::MATE_TRAIT, TraitPack::SALE_TRAIT, "[0]");
    // The sold trait's cell becomes free and trait 3 stays in the third cell; a sale does not
    // close the gap.
    EXPECT_EQ(states(0), "1010000000000000");
    EXPECT_EQ(sold, LanguageConfig::getMsg(235) + " " + LanguageConfig::getMsg(99991) + "3" +
                        LanguageConfig::getMsg(38));

    Harvest h;
    TraitData::clickPickTrait(60, h.callBack());
    push(PackConfig::MATE_TRAIT, TraitPack::PICK_TRAIT, "[0]");
    EXPECT_EQ(h.call, "101 " + LanguageConfig::getMsg(233));
    // The picked trait goes into the first free cell, which is the hole at index 1, and leaves the
    // harvest list.
    EXPECT_EQ(states(0), "1110000000000000");
    EXPECT_TRUE(TraitData::traitTempData.empty());

    // Each non-zero code has its own message, and a positive code is a refusal as well. All of
    // them report with every flag off.
    for (auto [code, message] : {std::pair{"[-3]", 230}, {"[-2]", 231}, {"[-1]", 232}, {"[1]", 234}}) {
        TraitData::clickPickTrait(61, h.callBack());
        push(PackConfig::MATE_TRAIT, TraitPack::PICK_TRAIT, code);
        EXPECT_EQ(h.call, "000 " + LanguageConfig::getMsg(message)) << code;
    }
}

TEST_F(TraitDataTest, TidyingClosesHolesUpToTheFirstLockedCell) {
    login(state(records(1, 3), 3, 16));
    // Empties the middle cell by hand, with state 0 and a null record, to get a hole without going
    // through a sale.
    TraitData::traitBagDataPack[0][1] = {0, rt::Value::null()};
    TraitData::tidyBag();
    EXPECT_EQ(states(0), "110-------------");
    // The record has to move along with the state: trait 3 goes from index 2 to index 1, index 2
    // becomes free, and the locked cells from index 3 on are untouched.
    EXPECT_EQ(TraitData::traitBagDataPack[0][1].record[0].toInt(), 3);
}

}  // namespace
