/*
 * Checks the travelling seller's model: the opening window pushed at login, the goods on sale, and
 * purchases with their answers. Replies enter through SellerPack::recvData and come out as
 * SellerData's static fields and three events, one for each kind of message. The last test loads
 * SellerTable directly and checks how its rows are split over the sheets.
 */
#include "game/data/player/SellerData.h"

#include <string>
#include <vector>

#include "game/data/table/SellerTable.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"
#include "game/server/pack/SellerPack.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;

void push(int type, std::string_view json) {
    rt::ByteArray bytes(json);
    SellerPack::recvData(type, bytes);
}

class SellerDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        SellerData::init();
    }
    void TearDown() override {
        SellerData::init();
        PackLinkTest::TearDown();
    }
};

TEST_F(SellerDataTest, TheFirstWindowOfALoginIsKeptAndReported) {
    Heard shown(std::string(SellerData::SHOW_BUSINESS));
    push(6, "[1700000000]");  // not a window: waited past
    push(6, "[1700000000,1700003600]");
    // The first window has been taken, so this one changes nothing and raises no event.
    push(6, "[1800000000,1800003600]");
    EXPECT_EQ(SellerData::sellerTime, (std::vector<double>{1700000000, 1700003600}));
    EXPECT_EQ(shown.values.size(), 1u);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    SellerData::init();
    EXPECT_TRUE(SellerData::sellerTime.empty());
}

TEST_F(SellerDataTest, GoodsRepliesRebuildTheMapOrSayNothingIsOnSale) {
    Heard open(std::string(SellerData::OPEN_BUSINESS));
    struct Case {
        const char* reply;
        bool open;
        std::vector<int> ids;
    };
    // A single 0 means nothing is on sale and announces false, while an empty reply announces true
    // with no goods. Each reply replaces the goods of the one before. In the last case the two
    // malformed rows are skipped and the good one stays.
    const Case cases[] = {
        {"[[[1,501,10,5,100,3],[2,502,20,1,9,2]],[[1,503,0,0,1,3]]]", true, {1, 2}},
        {"[0]", false, {}},
        {"[]", true, {}},
        {"[[[1,501,10,5,100,3],[\"2\"],7]]", true, {1}},
    };
    for (const Case& c : cases) {
        push(1, c.reply);
        std::vector<int> ids;
        for (const auto& [id, vo] : SellerData::sellerVoByIdKey) ids.push_back(id);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids) << c.reply;
        EXPECT_TRUE(open.values.back().strictEquals(c.open)) << c.reply;
    }
    // When an id occurs twice in one list, the later row wins.
    push(1, "[[[1,501,10,5,100,3],[1,503,0,0,1,3]]]");
    EXPECT_EQ(SellerData::sellerVoByIdKey.at(1)->itemId, 503);
}

TEST_F(SellerDataTest, PurchasesAreSentAndTheirAnswersPassedOnUnchanged) {
    Heard answers(std::string(SellerData::UPDATA_BUSINESS));
    SellerData::sellerGetData();
    SellerData::sellerBuy(2, 7, 3);
    // The goods request has no payload; a purchase sends its three arguments as one array in the
    // order given.
    const auto& frames = sent(2);
    EXPECT_EQ(frames[0].id, PackConfig::SELLER);
    EXPECT_EQ(frames[0].type, 1);
    EXPECT_EQ(frames[0].text(), "");
    EXPECT_EQ(frames[1].type, 5);
    EXPECT_EQ(frames[1].text(), "[2,7,3]");
    push(5, "[7,2,41]");
    ASSERT_EQ(answers.values.size(), 1u);
    EXPECT_EQ(rt::Json::stringify(answers.values[0]), "[7,2,41]");
}

TEST_F(SellerDataTest, TableRowsGoToTheirSheet) {
    SellerTable::onTable(rt::Json::parse(R"([[1,501,1,4,0,1,"1,2,3",0,0,10,0,2,3],)"
                                         R"([2,502,5,4,0,1,"",0,0,10,0,7,3],[3,"x"]])")
                             .value());
    // The short third row is dropped. Of the two good rows, one lands in sheet 2 and the other in
    // none of the sheets 0 to 4.
    EXPECT_EQ(SellerTable::dataAll.size(), 2u);
    EXPECT_EQ(SellerTable::dataType_2.size(), 1u);
    EXPECT_EQ(SellerTable::dataAll[1]->numRate, (std::vector<std::string>{"1", "2", "3"}));
    // A sheet without rows is still an empty list that can be dereferenced.
    for (int sheet : {0, 1, 3, 4}) EXPECT_TRUE(SellerTable::sheetRows(sheet)->empty());
    EXPECT_EQ(TableManager::completeNum(), 1);
}

}  // namespace
