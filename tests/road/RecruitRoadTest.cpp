// The inn's recruiting screen as the one-role demo account meets it: the
// get-stronger guide's recruit way opens it with the first desk free (three
// free recruits), the second cooling down and the third closed; the cooling
// desk asks for ingots and recruits on the confirmation, and the card of
// the partner gained goes at the next touch with its message; with the
// roster at its cap the free recruit is refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RecruitData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/hotel/HotelRecruitFrame.h"
#include "game/view/ui/active/hotelRecruitFrame/RecruitCard.h"
#include "game/view/ui/fixed/queue/QueueMain.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

class RecruitRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<HotelRecruitFrame> frame() {
        return std::dynamic_pointer_cast<HotelRecruitFrame>(ActiveLayer::childFrame);
    }
    std::string toast() const {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // Through the guide: the queue tab's help button (which the server
    // opens), the goal of partners, its recruit way.
    void openThroughTheGuide() {
        // The demo role already holds the cap of its level; on this road the
        // cap is one more than it holds.
        std::string caps;
        for (int lv = 0; lv <= 100; ++lv)
            caps += (lv ? "," : "") + std::string("[") + std::to_string(lv) + ",4]";
        answerFirst(R"([{"id":1101,"type":102,"reply":[{"id":1101,"type":102,"parts":[{"u8":0},)"
                    R"({"hex":"0011223344556677889900aabbccdd45"},{"json":[)" +
                    caps + "]}]}]}]");
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        devserver::Scenario::Frame open;
        open.id = 1035;
        open.type = 2;
        const std::string json = "[" + std::to_string(QueueMain::HELP_FUN_ID) + "]";
        open.payload.assign(json.begin(), json.end());
        road.server().push(open);
        road.runFor(300);
        ASSERT_TRUE(road.tap("queueTab.helpBtn")) << logged();
        ASSERT_TRUE(road.runUntil([&] { return road.find("promoteList.tile_0") != nullptr; }, 5000))
            << logged();
        road.runFor(500);
        const std::string goal = LanguageConfig::getMsg(142);
        std::string tile;
        // The goal of partners stands far down the list: the finger brings it up.
        for (int turn = 0; turn < 5 && tile.empty(); ++turn) {
            for (int i = 0; i < 12 && tile.empty(); ++i) {
                const std::string name = "promoteList.tile_" + std::to_string(i);
                if (textIn(road.find(name)).find(goal) != std::string::npos) tile = name;
            }
            if (!tile.empty()) break;
            auto low = road.find("promoteList.tile_5");
            auto high = road.find("promoteList.tile_1");
            ASSERT_TRUE(low && high);
            const auto from = low->getBounds(&road.stage());
            const auto to = high->getBounds(&road.stage());
            const double x = from.x + from.width / 2, y0 = from.y + from.height / 2,
                         y1 = to.y + to.height / 2;
            road.stage().injectPointer(rt::PointerPhase::Down, x, y0);
            road.runFor(tovan::test::Road::FRAME_MS);
            for (int step = 1; step <= 8; ++step) {
                road.stage().injectPointer(rt::PointerPhase::Move, x, y0 + (y1 - y0) * step / 8);
                road.runFor(tovan::test::Road::FRAME_MS);
            }
            road.stage().injectPointer(rt::PointerPhase::Up, x, y1);
            road.runFor(1500);
        }
        ASSERT_FALSE(tile.empty()) << "no goal " << goal;
        ASSERT_TRUE(road.tap(tile));
        road.runFor(300);
        ASSERT_TRUE(road.tap("chooseList.tile_0.gotoBtn"));
        ASSERT_TRUE(
            road.runUntil([&] { return frame() && frame()->skin() && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(1000);
    }
    // Every text of a part and its children, joined.
    static std::string textIn(const std::shared_ptr<rt::DisplayObject>& part) {
        if (auto txt = std::dynamic_pointer_cast<rt::TextField>(part)) return txt->text();
        std::string all;
        if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part))
            for (int i = 0; i < box->numChildren(); ++i) all += textIn(box->getChildAt(i)) + "|";
        return all;
    }
    void dismissCard() {
        ASSERT_TRUE(frame()->card->isShow());
        road.runFor(800);
        road.stage().injectPointer(rt::PointerPhase::Down, 60, 600);
        road.runFor(tovan::test::Road::FRAME_MS);
        road.stage().injectPointer(rt::PointerPhase::Up, 60, 600);
        road.runFor(300);
        EXPECT_FALSE(frame()->card->isShow());
    }
};

TEST_F(RecruitRoadTest, DesksRecruitForIngotsShowTheCardAndRefuseAFullRoster) {
    ASSERT_NO_FATAL_FAILURE(openThroughTheGuide());
    EXPECT_FALSE(road.find("desk3.floatMc"));
    EXPECT_TRUE(road.matches("recruit-window"));

    // Desk 2 cools down: ingots, asked first; then the card of 燕青, which
    // the next touch sends away with its message.
    const int rmb = PlayerData::rmb();
    ASSERT_TRUE(road.tap("desk2.floatMc.mc"));
    road.runFor(500);
    ASSERT_TRUE(NormalWarn::isShowing()) << logged() << toast();
    EXPECT_TRUE(road.matches("recruit-paid-ask"));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return frame()->card->isShow(); }, 5000)) << logged();
    EXPECT_EQ(PlayerData::rmb(), rmb - 50);
    road.runFor(600);
    EXPECT_TRUE(road.matches("recruit-card"));
    ASSERT_NO_FATAL_FAILURE(dismissCard());
    EXPECT_EQ(toast(), "获得弟子【燕青】");
    road.runFor(3000);

    // Four partners are the cap now: desk 1's free recruit is refused
    // before anything is sent.
    ASSERT_EQ(PartnerData::data.size(), 4u);
    ASSERT_EQ(RecruitData::count, 3);
    ASSERT_TRUE(road.tap("desk1.floatMc.mc"));
    road.runFor(300);
    EXPECT_EQ(toast(), "您可收的徒弟已达上限");
    EXPECT_FALSE(heard("1101/1"));
    EXPECT_TRUE(road.matches("recruit-roster-full"));

    ASSERT_TRUE(road.tap("recruitMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([&] { return !frame(); }, 3000));
}

}  // namespace
