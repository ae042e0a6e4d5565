// The travelling businessman's road: his stall in the home region opens his
// dialog, whose goods button opens the shop; the one normal offer has gone
// to another buyer (the refusal is told, the panel stays), and one of the rare goods
// is bought for silver, its stock falling on the icon; the shop closes.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/business/BusinessAttrFrame.h"
#include "game/view/ui/active/business/BusinessManFrame.h"
#include "game/view/ui/active/business/ShopItemList.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

class HomeBusinessRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<BusinessManFrame> shop() {
        return std::dynamic_pointer_cast<BusinessManFrame>(ActiveLayer::childFrame);
    }
};

TEST_F(HomeBusinessRoadTest, TheStallsDialogOpensTheShopWhereAGoneOfferRefusesAndARareOneIsBought) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    if (auto stall = MyRegData::getBuildingVO(14))
        BuildingView::onClickS(stall);
    else
        ScreenRoute::open(ScreenRoute::ofBuilding(14), true);
    ASSERT_TRUE(road.runUntil([&] { return road.find("rankBtn") != nullptr; }, 3000)) << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("rankBtn"));
    ASSERT_TRUE(road.runUntil(
        [&] {
            return shop() && shop()->skin() && road.find("shopMc.shopInfoMc.attrMc") == nullptr &&
                   road.find("shopMc.normalBtn");
        },
        5000))
        << logged();
    road.runFor(500);
    EXPECT_EQ(shop()->tab(), 11);
    EXPECT_EQ(shop()->list()->goodsCount(), 1u);
    EXPECT_TRUE(road.matches("shop-normal"));

    // The one offer of the normal page: another buyer was faster. The refusal
    // is told and the goods are not asked for again: the server's stock
    // answers correct the grid.
    ASSERT_TRUE(road.tap("shopMc.shopInfoMc.shopItemListMc.tile_0.icon_1"));
    road.runFor(300);
    ASSERT_TRUE(shop()->attr()->isShow);
    const size_t goodsAsked = heardCount("1043/1");
    ASSERT_TRUE(road.tap("shopMc.shopInfoMc.attrMc.fusionBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1043/5"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000));
    road.runFor(500);
    EXPECT_TRUE(toasted(701)) << logged();
    EXPECT_TRUE(shop()->attr()->isShow);
    EXPECT_EQ(heardCount("1043/1"), goodsAsked);
    road.runFor(2500);

    // The rare page: the quantity wraps at the stock, then one piece is bought.
    ASSERT_TRUE(road.tap("shopMc.rareBtn"));
    road.runFor(300);
    EXPECT_EQ(shop()->tab(), 21);
    ASSERT_TRUE(road.tap("shopMc.shopInfoMc.shopItemListMc.tile_0.icon_1"));
    road.runFor(300);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(road.tap("shopMc.shopInfoMc.attrMc.nextBtn"));
        road.runFor(100);
    }
    EXPECT_EQ(shop()->attr()->getNum(), 1);  // 5 stock: 2, 3, 4, 5, then 1 again
    EXPECT_TRUE(road.matches("shop-rare"));
    const int silver = PlayerData::gold();
    BagData::nullNum = 0;  // a full bag is the server's to refuse
    ASSERT_TRUE(road.tap("shopMc.shopInfoMc.attrMc.fusionBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(BusinessManFrame::OBTAINED_MSG); }, 3000)) << logged();
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(PlayerData::gold(), silver - 100);
    ASSERT_TRUE(shop()->attr()->sellerVO);
    EXPECT_EQ(shop()->attr()->sellerVO->num, 4);
    auto count = std::dynamic_pointer_cast<rt::TextField>(
        road.find("shopMc.shopInfoMc.shopItemListMc.tile_0.icon_1.numMc.numTxt"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), "4");
    road.runFor(300);
    EXPECT_TRUE(road.matches("shop-bought"));

    ASSERT_TRUE(road.tap("shopMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 2000));
}

}  // namespace
