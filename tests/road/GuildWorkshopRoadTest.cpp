// The guild workshops' road: a workshop building of the station opens the
// window of the six workshops, drawn once the fresh guild list is in: the
// own one, a won plot paying tribute from another guild, a plot another
// guild occupies, and locked plots, with the day's total. The won plot is
// given up after the question; challenging the occupier is refused by the
// server, whose answer is shown.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/league/WorkshopData.h"
#include "game/data/league/WorkshopVO.h"
#include "game/data/table/tableVO/BuildingTableVO.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/league/WorkshopMainFrame.h"
#include "game/view/league/workshop/WorkshopFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

constexpr int OWN_WORKSHOP_BUILDING = 33;
constexpr int PROTECTED_MSG = 557;

class GuildWorkshopRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<WorkshopMainFrame> window() {
        return std::dynamic_pointer_cast<WorkshopMainFrame>(ActiveLayer::childFrame);
    }
    static bool settled() {
        return window() && window()->isShowing() && window()->isDrawn() && !SmallLoading::isShow();
    }
    void tapWorkshop() {
        auto vo = std::make_shared<BuildingVO>();
        vo->id = 1000 + OWN_WORKSHOP_BUILDING;
        vo->tableVO = std::make_shared<BuildingTableVO>();
        vo->tableVO->type = OWN_WORKSHOP_BUILDING;
        BuildingView::onClickS(vo);
        ASSERT_TRUE(road.runUntil(settled, 10000)) << logged();
        road.runFor(500);
    }
    static int slotFrame(int i) { return window()->slot(i)->skin()->currentFrame(); }
    std::string slotText(int i, const char* part) {
        return text("workshopMc.mineMc" + std::to_string(i + 1) + "." + part);
    }
    static bool contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(GuildWorkshopRoadTest, AMemberGivesUpAWonPlotAndChallengesTheOccupier) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(road.runUntil([] { return WorkshopData::workshopLogData.size() == 6; }, 5000)) << logged();

    ASSERT_NO_FATAL_FAILURE(tapWorkshop());
    // Own 1000, the won plot's tribute 225, the occupied plot's 150 paid.
    EXPECT_TRUE(contains(text("workshopMc.numTxt"), "+1075/")) << text("workshopMc.numTxt");
    EXPECT_EQ(slotText(0, "nameTxt"), WorkshopData::nameArr(0));
    EXPECT_EQ(slotText(0, "lvTxt"), "Lv.1");
    const int states[] = {1, 2, 4, 3, 3, 3};
    for (int i = 0; i < WorkshopMainFrame::SLOTS; ++i) EXPECT_EQ(slotFrame(i), states[i]) << i;
    EXPECT_TRUE(contains(slotText(1, "numTxt"), "+225/")) << slotText(1, "numTxt");
    EXPECT_TRUE(contains(slotText(1, "guildTxt"), "青云阁"));
    EXPECT_TRUE(contains(slotText(2, "nameTxt"), "铁剑门"));
    EXPECT_TRUE(contains(slotText(2, "numTxt"), "-150/"));
    EXPECT_EQ(slotText(1, "leaveTimeBar.txt").size(), 8u);
    EXPECT_TRUE(road.matches("guild-workshops"));

    // The challenge of the occupier: the server finds it protected.
    ASSERT_TRUE(road.tap("workshopMc.mineMc3.getBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(PROTECTED_MSG) && !SmallLoading::isShow(); }, 3000))
        << logged();
    EXPECT_TRUE(heard("1103/2"));
    road.runFor(2500);

    // A later opening fetches the guild list again, and has no help glow.
    ASSERT_TRUE(road.tap("workshopMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
    ASSERT_NO_FATAL_FAILURE(tapWorkshop());

    // Giving the won plot up asks first; the plot is locked again.
    ASSERT_TRUE(road.tap("workshopMc.mineMc2.closeBtn1"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(WorkshopFrame::GIVE_UP_MSG));
    EXPECT_TRUE(road.matches("guild-workshops-give-up"));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([] { return slotFrame(1) == WorkshopVO::LOCKED; }, 3000)) << logged();
    EXPECT_TRUE(contains(text("workshopMc.numTxt"), "+850/")) << text("workshopMc.numTxt");
    EXPECT_TRUE(road.matches("guild-workshops-given-up"));

    ASSERT_TRUE(road.tap("workshopMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

}  // namespace
