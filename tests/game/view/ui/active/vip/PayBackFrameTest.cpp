// The pay-back page with its own skin on a stage: the slots in display
// order, each tier's claim area by the reached and claimed lists, and a
// claim that shows the tier claimed and its ingots on the reply.
#include "game/view/ui/active/vip/PayBackFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../../ViewFixture.h"
#include "engine/ui/message/TxtMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/reward/RechargePrizeData.h"
#include "game/data/table/RechargPrizeTable.h"
#include "game/server/pack/VipPack.h"
#include "game/view/ui/active/vip/PayBackTile.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/io/FileSystem.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

// Checks the pay-back page from its static tier tables through to taps on its claim buttons. SetUp
// loads the skin and fills the prize table before a test builds its page, since the page's tiles
// and their tiers are expected soon after construction. A test then sets the reached and claimed
// lists with tiers(), shows the page inside the shared window sprite, and reads the tiles or taps
// them at fixed stage positions. The server's side of a claim is played by dispatching the reply
// event by hand. The tables are static, so TearDown empties them for the next test.
class PayBackFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        stage = worldStage();
        Message::reset();
        Message::init(ViewManager::ALL_LAYER);
        auto text = rt::fs::readAll(TOVAN_SOURCE_DIR "/assets/ui/vip.skn");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // page without its skin.
        ASSERT_TRUE(text);
        const std::string xml(text.value().begin(), text.value().end());
        ASSERT_TRUE(rt::ClassRegistry::instance().loadText(xml, "/nowhere", "vip.skn"));
        // (amount, prize, recommend)
        RechargPrizeTable::data.clear();
        // The recommend values do not rise with the amounts, so an order taken from the amount
        // alone would not pass. There are seven rows against six slots.
        const std::tuple<int, int, int> rows[] = {{10, 5, 0},     {50, 30, 5},    {100, 70, 1},
                                                  {500, 400, 9},  {1000, 900, 0}, {2000, 2000, 3},
                                                  {5000, 6000, 0}};
        for (auto [amount, prize, recommend] : rows) {
            auto row = std::make_shared<RechargPrizeTableVO>();
            row->rechargeNum = amount;
            row->prizeNum = prize;
            row->recommend = recommend;
            RechargPrizeTable::data[amount] = row;
        }
        // Runs after the loop because the sorted array is a second container beside the map; rows
        // added later would not be in it until the next sort.
        RechargPrizeTable::dataArrSort();
        window = std::make_shared<rt::Sprite>();
        ViewManager::ALL_LAYER->addChild(window);
    }
    void TearDown() override {
        RechargPrizeTable::data.clear();
        RechargPrizeTable::dataArr.clear();
        RechargePrizeData::data.clear();
        RechargePrizeData::receiveData.clear();
        ViewFixture::TearDown();
    }
    static void tiers(std::vector<int> reached, std::vector<int> claimed) {
        RechargePrizeData::data.clear();
        RechargePrizeData::receiveData.clear();
        // Only the keys carry meaning here: the tier amount maps to a default record. An amount in
        // neither list is a tier not yet reached.
        for (int n : reached) RechargePrizeData::data[n] = std::make_shared<RechargePrizeVO>();
        for (int n : claimed) RechargePrizeData::receiveData[n] = std::make_shared<RechargePrizeVO>();
    }
    // The middle of slot i's claim button.
    void tapClaim(int i) { tapOn(*stage, 20 + (i % 3) * 210 + 100, 90 + (i / 3) * 170 + 128); }
    static std::string toast() {
        return Message::txtMessage() ? Message::txtMessage()->text() : std::string();
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> window;
};

TEST_F(PayBackFrameTest, SixSlotsShowTheTiersInDisplayOrderWithTheirState) {
    tiers({100, 500}, {100});
    PayBackFrame page(window);
    ASSERT_TRUE(page.skin);
    ASSERT_EQ(page.tiles.size(), 6u);
    page.show();
    EXPECT_TRUE(page.skin->parent());
    // Tiers with recommend 5, 9 and 3 come first, by rising amount: 50, 500, 2000. The rest
    // follow, also by amount: 10, 100, 1000. The tier of 100 has recommend 1 and still stands
    // among the zeros.
    std::vector<int> amounts;
    for (const auto& tile : page.tiles) {
        ASSERT_TRUE(tile && tile->vo);
        amounts.push_back(tile->vo->rechargeNum);
    }
    // Seven tiers: the seventh finds no slot.
    EXPECT_EQ(amounts, (std::vector<int>{50, 500, 2000, 10, 100, 1000}));
    for (const auto& tile : page.tiles) {
        SCOPED_TRACE(tile->vo->rechargeNum);
        const int amount = tile->vo->rechargeNum;
        EXPECT_EQ(tile->claimFrame(), amount == 100 ? PayBackTile::CLAIMED_FRAME : PayBackTile::CLAIM_FRAME);
        if (amount != 100) {
            // Reaching is decided by the list, not by comparing amounts: 10 is greyed although 100
            // and 500 are reached. The claimed tier of 100 is left out, as its claim area shows
            // another frame.
            EXPECT_EQ(tile->claimGreyed(), amount != 500);
        }
    }
    page.hide();
    EXPECT_FALSE(page.skin->parent());
}

TEST_F(PayBackFrameTest, AClaimShowsTheTierClaimedOnTheReplyAndAnUnreachedTierSaysWhy) {
    tiers({500}, {});
    PayBackFrame page(window);
    page.show();
    frames(1);
    tapClaim(0);  // 50: out of reach
    EXPECT_EQ(toast(), LanguageConfig::getMsg(PayBackTile::MSG_NOT_REACHED));
    EXPECT_FALSE(SmallLoading::isShow());

    // Slot 1 is the second in display order, the tier of 500. The tap lands at x = 20 + 210 + 100
    // = 330 and y = 90 + 128 = 218.
    tapClaim(1);  // 500
    EXPECT_TRUE(SmallLoading::isShow());
    EXPECT_EQ(page.tiles[1]->claimFrame(), PayBackTile::CLAIM_FRAME);
    // The reply carries no result; the server's tier push comes later.
    EventManager::dispatchEvent(VipPack::eventOf(VipPack::GET_RECHARGE_PRIZE), rt::Value::array());
    EXPECT_FALSE(SmallLoading::isShow());
    // The frame changes on the reply, not on the tap: just before the dispatch the tile still
    // showed the claim frame.
    EXPECT_EQ(page.tiles[1]->claimFrame(), PayBackTile::CLAIMED_FRAME);
    EXPECT_EQ(toast(), LanguageConfig::getMsg(PayBackTile::MSG_GOT) + "x400");
    // The claimed list is still empty, so the tile's new state comes from the reply alone and not
    // from the tier data.
    EXPECT_TRUE(RechargePrizeData::receiveData.empty());
}

// The digit clip may come from a skin read before this one (the first
// definition wins), wider than these cards' own: the digits then stand a
// digit apart, and the coin or the yuan sign beside them, not over them.
TEST_F(PayBackFrameTest, AnAmountsDigitsAndItsMarkStandApartHoweverWideTheDigits) {
    auto& registry = rt::ClassRegistry::instance();
    // SetUp has already read the page's skin, whose digit clip would win over the wide one. The
    // registry is emptied so that the wide clip can be defined first.
    registry.clear();
    std::string wide = R"(<skins><clip class="asset.ui.active.vipMc.numMc" totalFrames="10">)";
    // Frames count from 1, so digit d stands on frame d + 1: the 7 is on frame 8.
    for (int d = 0; d < 10; ++d)
        wide += R"(<frame><text name="d" width="40" height="44" size="36">)" + std::to_string(d) +
                "</text></frame>";
    wide += "</clip></skins>";
    ASSERT_TRUE(registry.loadText(wide, "/nowhere", "wide.skn"));
    auto text = rt::fs::readAll(TOVAN_SOURCE_DIR "/assets/ui/vip.skn");
    ASSERT_TRUE(text);
    ASSERT_TRUE(
        registry.loadText(std::string(text.value().begin(), text.value().end()), "/nowhere", "vip.skn"));

    tiers({}, {});
    PayBackFrame page(window);
    ASSERT_EQ(page.tiles.size(), 6u);
    page.show();
    for (const auto& tile : page.tiles) {
        ASSERT_TRUE(tile && tile->vo && tile->skin);
        for (const char* name : {"payRmb", "getRmb", "getOtherRmb"}) {
            SCOPED_TRACE(std::to_string(tile->vo->rechargeNum) + " " + name);
            auto part = tile->skin->getChild<rt::DisplayObjectContainer>(name);
            ASSERT_TRUE(part);
            std::vector<rt::Rectangle> boxes;
            for (int i = 0; i < part->numChildren(); ++i) {
                auto child = part->getChildAt(i);
                // Hidden and empty children take no room on screen and would give false overlaps.
                if (child && child->visible() && child->width() > 0)
                    boxes.push_back(child->getBounds(part.get()));
            }
            // Child order is drawing order, not position. Sorted by left edge, each piece needs
            // comparing only with the one before it; half a pixel of overlap is allowed for
            // rounding.
            std::sort(boxes.begin(), boxes.end(), [](auto& a, auto& b) { return a.x < b.x; });
            for (size_t i = 1; i < boxes.size(); ++i)
                EXPECT_GE(boxes[i].x, boxes[i - 1].x + boxes[i - 1].width - 0.5) << "piece " << i;
        }
    }
}

}  // namespace
