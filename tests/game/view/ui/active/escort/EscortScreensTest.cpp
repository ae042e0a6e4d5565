// The escort screens apart from the server: the event kinds behind the
// cases, a board restored from a run in progress (and the entries it drops),
// and the mission window's own refusals and the server's two.
#include <gtest/gtest.h>

#include "../../../ViewFixture.h"
#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/escort/EscortData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/escort/EscortLandmineEventTable.h"
#include "game/data/table/tableVO/EscortCaseItemTableVO.h"
#include "game/data/table/tableVO/EscortLandmineEventTableVO.h"
#include "game/view/ui/active/escort/EscortFrame.h"
#include "game/view/ui/active/escort/EscortLandmine.h"
#include "game/view/ui/active/escort/EscortPiecesFrame.h"
#include "game/view/ui/active/escort/EscortingFrame.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

std::shared_ptr<EscortCaseItemTableVO> mission(int id, int lv) {
    auto vo = std::make_shared<EscortCaseItemTableVO>();
    vo->id = id;
    vo->name = "镖" + std::to_string(id);
    vo->quality = 2;
    vo->lv = lv;
    vo->length = 10;
    vo->widthType = 1;
    vo->rmb = 20;
    return vo;
}

// The first part of that name under container, depth first.
std::shared_ptr<rt::DisplayObject> findNamed(const rt::DisplayObjectContainer& container,
                                             std::string_view name) {
    for (int i = 0; i < container.numChildren(); ++i) {
        auto child = container.getChildAt(i);
        if (!child) continue;
        // A hidden part of that name is passed over, but its children are still searched.
        // Visibility is asked of the part itself, so one inside a hidden parent can be returned.
        if (child->name() == name && child->visible()) return child;
        if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
            if (auto found = findNamed(*inner, name)) return found;
    }
    return nullptr;
}

class EscortScreensTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), readAsset("login.skn"));
        writeSkin(EscortFrame::skinUrl(), readAsset("escort.skn"));
        stage = worldStage();
        parent = std::make_shared<rt::Sprite>();
        stage->addChild(parent);
        // Event 9 is the one the restored board holds, so its row has to be in the table.
        auto event = std::make_shared<EscortLandmineEventTableVO>();
        event->eventId = 9;
        event->name = "奇遇";
        EscortLandmineEventTable::data[9] = event;
    }
    // The escort data and the event table are static and the warning window is shared, so they are
    // cleared here, or the next test would start with this one's missions.
    void TearDown() override {
        EscortData::caseData.clear();
        EscortData::currentEscort.reset();
        EscortData::escortingSurplusNumber = 0;
        EscortData::rightNowCost = 0;
        EscortData::currentEscortLandmineData = rt::Value();
        EscortLandmineEventTable::data.clear();
        NormalWarn::hide();
        ViewFixture::TearDown();
    }
    // Builds a screen and waits for its skin, which may come after the constructor has returned.
    // Taps before that would find no parts.
    template <typename T>
    std::shared_ptr<T> build() {
        auto frame = std::make_shared<T>(parent);
        rt::RunLoop::instance().runUntil([&] { return frame->skin() != nullptr; });
        // The busy indicator of the load leaves its backdrop a little longer.
        frames(30);
        return frame;
    }
    static std::string toast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    static std::string msg(int id) { return LanguageConfig::getMsg(id); }
    bool tap(std::string_view name) { return tapPart(findNamed(*stage, name)); }
    bool tapPart(const std::shared_ptr<rt::DisplayObject>& part) {
        // False for a part that was not found or is off the stage, so tap() can be given a name
        // that may not exist.
        if (!part || !part->stage()) return false;
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
        return true;
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> parent;
};

// Whether an event fights is decided by its kind and not its id: event 8 fights because it is of
// kind 4.
TEST_F(EscortScreensTest, EventIdsGiveTheirPictureAndOnlyKindsFourAndSevenFight) {
    struct Case {
        int eventId, kind;
        bool fight;
    };
    // Ids 1, 3, 4 and 7 are their own kind. From 8 on the table goes round kinds 4 to 7: 8 gives
    // 4, 11 gives 7 and 12 gives 4 again. Id 0 falls back to kind 1.
    const Case cases[] = {{1, 1, false}, {3, 3, false},  {4, 4, true},  {7, 7, true},  {8, 4, true},
                          {9, 5, false}, {10, 6, false}, {11, 7, true}, {12, 4, true}, {0, 1, false}};
    for (const Case& c : cases) {
        const int kind = EscortLandmine::kindOf(c.eventId);
        EXPECT_EQ(kind, c.kind) << c.eventId;
        EXPECT_EQ(EscortLandmine::isFight(kind), c.fight) << c.eventId;
    }
}

TEST_F(EscortScreensTest, ARestoredBoardOpensItsCasesAndATurnedCaseIsOnlyNamed) {
    EscortData::currentEscort = mission(1, 1);
    auto run = build<EscortingFrame>();
    ASSERT_TRUE(run->board());
    auto& board = *run->landmine();
    // Six cases make 7 the first number outside the board, which the entries below count on.
    ASSERT_EQ(board.caseCount(), 6);
    // Out of the board, case number 0, a text and a short entry are dropped.
    board.restore(
        rt::Value::array({rt::Value::array({2, 9}), rt::Value::array({7, 1}), rt::Value::array({0, 1}),
                          rt::Value::array({"a", 1}), rt::Value::array({3})}));
    // The entries number the cases from 1 and the board from 0, so {2, 9}, case 2 with event 9, is
    // kept under key 1.
    EXPECT_EQ(board.landmineStage, (std::map<int, int>{{1, 9}}));
    ASSERT_TRUE(board.landmineOf(1));
    EXPECT_EQ(board.landmineOf(1)->currentFrame(), 2);
    // Event 9 is of kind 5, and the picture's frame is the kind.
    EXPECT_EQ(board.landmineOf(1)->getChild<rt::MovieClip>("landmineFront")->currentFrame(), 5);
    EXPECT_EQ(board.landmineOf(0)->currentFrame(), 1);

    // clear() has to do both: forget the stages and turn the clips back to frame 1.
    board.clear();
    EXPECT_TRUE(board.landmineStage.empty());
    EXPECT_EQ(board.landmineOf(1)->currentFrame(), 1);
}

TEST_F(EscortScreensTest, TheMissionWindowRefusesBeforeAskingAndToastsTheServersRefusals) {
    PlayerData::setLv(12);
    // At level 12 the first mission, for level 5, is open and the second, for level 30, is not.
    EscortData::caseData = {mission(1, 5), mission(3, 30)};
    auto window = build<EscortFrame>();
    // Four places for two missions, so the third one has nothing to show and is hidden.
    EXPECT_EQ(EscortFrame::epLen, 4);
    window->update();
    EXPECT_FALSE(window->pieces()[0]->isOverLevel);
    EXPECT_TRUE(window->pieces()[1]->isOverLevel);
    EXPECT_FALSE(window->pieces()[2]->skin()->visible());

    // Above the player's level: no accept button to tap.
    ASSERT_TRUE(tap("tile_1"));
    EXPECT_EQ(EscortFrame::rightSelectData, EscortData::caseData[1]);
    EXPECT_FALSE(findNamed(*window->skin(), "acceptBtn"));

    // No run left: the button is grey, and its tap is refused here. The
    // run marker stays as it is while no accept goes out.
    EscortData::currentEscortLandmineData = rt::Value(1);
    ASSERT_TRUE(tap("tile_0"));
    // Looked up only after tile_0 is chosen, because the choice of tile_1 left no visible accept
    // button.
    auto accept = findNamed(*window->skin(), "acceptBtn");
    ASSERT_TRUE(accept);
    EXPECT_FALSE(accept->filters().empty());
    ASSERT_TRUE(tap("acceptBtn"));
    EXPECT_EQ(toast(), msg(724));
    EXPECT_EQ(EscortData::currentEscortLandmineData.toInt(), 1);

    // The server's refusals are played by sending the two events with false straight to the
    // window's listeners.
    EventManager::dispatchEvent(EscortData::DATA_ESCORT_FINISH, false);
    EXPECT_EQ(toast(), msg(726));
    EventManager::dispatchEvent(EscortData::DATA_ESCORT_SURPLUS_NUMBER_OVER, false);
    EXPECT_EQ(toast(), msg(725));
    // The selection is static and outlives the window, so hide() has to drop it.
    window->hide();
    EXPECT_FALSE(EscortFrame::rightSelectData);
}

}  // namespace
