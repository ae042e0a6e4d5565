// The reward display in the world: the starter gift opened from the bag
// gives a queue of prize toasts and the wear card of its chest armour; the
// card's button wears it, and the strength the server then reports rises
// in the popup the reaction hub shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/player/EquData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/bagFrame/ItemUse.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/popup/fightPowerPopup/FightPowerNumberPopup.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/reward/Sp.h"
#include "road/LoginRoad.h"

namespace {

constexpr int STARTER_GIFT = 31001;
constexpr int CHEST_SERVER_ID = 3;
constexpr int CHEST_SLOT = 1;

class RewardRoadTest : public tovan::test::LoginRoad {
protected:
    void toWorld() { ASSERT_NO_FATAL_FAILURE(enterTheWorld()); }
    static std::shared_ptr<Sp> card() {
        const auto& fixed = UiLayer::instance->fixedLayer;
        for (int i = fixed->numChildren() - 1; i >= 0; --i)
            if (auto sp = std::dynamic_pointer_cast<Sp>(fixed->getChildAt(i))) return sp;
        return nullptr;
    }
    // From the start of the popup's cycle until it has slid out.
    static bool powerPopupShown() { return FightPowerNumberPopup::isNeedShowFightPowerNumberPopup; }
};

TEST_F(RewardRoadTest, TheStarterGiftToastsItsPrizesAndItsArmourIsWornFromTheCard) {
    toWorld();
    auto gift = ItemData::getItemVO(STARTER_GIFT);
    ASSERT_TRUE(gift) << logged();
    // As the bag's use button does with the gift.
    ItemUse::useItem(gift);
    ASSERT_TRUE(road.runUntil([] { return Reward::waiting() > 0; }, 5000)) << logged();

    // Two prizes out, the third and the armour still waiting.
    road.runFor(1000);
    EXPECT_EQ(Reward::waiting(), 2u);
    EXPECT_TRUE(road.matches("reward-toasts"));

    ASSERT_TRUE(road.runUntil([] { return card() && card()->isResting(); }, 10000)) << logged();
    road.runFor(1500);  // the last toast gone
    EXPECT_TRUE(road.matches("reward-wear-card"));

    const int before = PlayerData::score();
    ASSERT_TRUE(road.tap("equBtn"));
    EXPECT_FALSE(card());
    const auto& worn = EquData::wearData[CHEST_SLOT];
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->serverId, CHEST_SERVER_ID);
    // The server answers the wear with the player's record, a stronger one.
    ASSERT_TRUE(road.runUntil([&] { return PlayerData::score() > before; }, 5000)) << logged();
    EXPECT_TRUE(powerPopupShown());
}

TEST_F(RewardRoadTest, AStrengthRiseRollsInThePopupOverTheWorld) {
    toWorld();
    ASSERT_EQ(PlayerData::score(), 1000);
    devserver::Scenario::Frame frame;
    frame.id = 1005;
    frame.type = 1;
    const std::string record =
        R"(["萧逸",1,"",2,2,1,1,12,50,1000,200,95,5,6,7,8,9,1260,"",1767225600,10,3,2,5,1,1,4,0,1767225600,500,0])";
    frame.payload.assign(record.begin(), record.end());
    road.server().push(frame);
    ASSERT_TRUE(road.runUntil([] { return PlayerData::score() == 1260; }, 5000)) << logged();
    EXPECT_TRUE(powerPopupShown());
    // Slid in, rolled to the strength of now, not yet sliding out.
    road.runFor(1800);
    EXPECT_TRUE(road.matches("strength-rise"));
    road.runFor(3000);
    EXPECT_FALSE(powerPopupShown());
    EXPECT_EQ(PlayerData::oldStrength, 0);
}

}  // namespace
