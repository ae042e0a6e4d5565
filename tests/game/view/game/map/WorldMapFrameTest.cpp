/*
 * Drives the world map frame and its building popup without a server: the cases centre, drag and
 * tap the frame, or ask for a trip, then look at the ring of squares, the events sent out, the
 * toasts and the packets in the log. Answers from the server are played by dispatching the pack's
 * own event with a result code. The fixture collects what the frame and the popup announce, and
 * starts counting only when the loading of the world's skins has ended.
 */
#include "game/view/game/map/WorldMapFrame.h"

#include <gtest/gtest.h>

#include <string>

#include "../active/SceneFixture.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "game/LanguageConfig.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/BagData.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/vo/ItemVO.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/RegPack.h"
#include "game/view/game/map/BuildPopup.h"
#include "game/view/game/map/Map.h"
#include "game/view/ui/base/IconPic.h"
#include "runtime/display/Bitmap.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

using namespace scenetest;

class WorldMapFrameTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The travel cases lean on these values: uid 5 makes regions of owner 5 the player's own,
        // and with no gold a trip is not affordable until a case pays for it.
        PlayerData::setUid(5);
        PlayerData::setFriendPass(3);
        PlayerData::setGold(0);
        frame = std::make_shared<WorldMapFrame>();
        // Both listeners write into this fixture: popups keeps the payload of each SHOW_POPUP in
        // order, and hides counts how often the popup asked for the main frame to go.
        EventManager::addEventListener(WorldMapFrame::SHOW_POPUP,
                                       rt::listener([this](const rt::Value& v) { popups.push_back(v); }));
        EventManager::addEventListener(BuildPopup::HIDE_MAIN_FRAME,
                                       rt::listener([this](const rt::Value&) { ++hides; }));
        // Skins the world's screens load on entry hold the busy indicator
        // until they are in; the cases count only their own waits.
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    }
    void TearDown() override {
        frame.reset();
        SceneTest::TearDown();
    }
    size_t transports() {
        // Turns the loop once first, so that a packet just sent is in the log. The count covers
        // the whole log and is not reset between calls.
        loop.advance(1);
        size_t n = 0;
        for (const auto& f : log().frames) n += f.id == PackConfig::REG && f.type == RegPack::TP;
        return n;
    }
    static void travelReply(int code) {
        // The code travels as the one element of an array, the shape in which the listeners get a
        // reply; the cases use 0 for a granted trip and other codes for a refusal.
        EventManager::dispatchEvent(RegPack::eventOf(RegPack::TP), rt::Value::array({code}));
    }
    std::shared_ptr<WorldMapFrame> frame;
    std::vector<rt::Value> popups;
    int hides = 0;
};

TEST_F(WorldMapFrameTest, TheRingCoversTheStageAroundTheCentreRegion) {
    ASSERT_EQ(StageManager::width, 960);
    EXPECT_EQ(frame->needXnum, 6);
    EXPECT_EQ(frame->needYnum, 5);
    frame->centre(1, 0);
    // Six columns put three to the left of the centre, 1 - 3 = -2, and five rows put two above it,
    // 0 - 2 = -2.
    EXPECT_EQ(frame->startRegX, -2);
    EXPECT_EQ(frame->startRegY, -2);
    // Places the centre square in the middle of the stage: the container stands at 96, region 1
    // starts 256 further at 352, and half a square more is 480.
    EXPECT_EQ(frame->mapSp3D->x, 480 - 128 - 256);
    EXPECT_EQ(frame->mapSp3D->y, 320 - 128);
    for (int x = -2; x <= 3; ++x)
        for (int y = -2; y <= 2; ++y) {
            EXPECT_EQ(frame->mapAt(x, y)->regX, x);
            EXPECT_EQ(frame->mapAt(x, y)->regY, y);
        }
    // Owned regions show their sect's building; the central region its own.
    EXPECT_TRUE(frame->mapAt(1, 0)->hasBuilding());
    EXPECT_TRUE(frame->mapAt(0, 0)->hasBuilding());
    EXPECT_FALSE(frame->mapAt(3, 2)->hasBuilding());  // not cached

    // The grounds repeat every four regions, counted from 1 row by row: (5, 2) gives 1 + 2 * 4 + 1
    // = 10. Negative regions wrap upwards, so (-1, -1) counts as (3, 3) and gives 16.
    for (auto [x, y, k] : {std::tuple{-1, -1, 16}, {0, 0, 1}, {5, 2, 10}}) EXPECT_EQ(Map::groundOf(x, y), k);
}

TEST_F(WorldMapFrameTest, ThePortraitMarksTheSquareOfTheRegionThePlayerStandsIn) {
    RegData::setReg(RegVO::serverDataToVO(worldtest::region(7, 1, 0)));
    const auto marked = [this](int x, int y) {
        const auto& square = frame->mapAt(x, y);
        // A square that is not marked still owns its portrait, so the test is whether the portrait
        // hangs in the label, not whether it exists.
        return square->mark->parent() == square->label.get();
    };
    frame->centre(0, 0);
    EXPECT_TRUE(marked(0, 0));
    EXPECT_FALSE(marked(1, 0));
    // Its bottom centre on the square's centre.
    const auto& mark = *frame->mapAt(0, 0)->mark;
    EXPECT_DOUBLE_EQ(mark.x() + mark.width() / 2, Map::MAP_WIDTH / 2.0);
    EXPECT_DOUBLE_EQ(mark.y() + mark.height(), Map::MAP_HEIGHT / 2.0);

    // The player walks into the region east: the mark follows on the next draw.
    MapData::update(4000, 1000);
    frame->centre(0, 0);
    EXPECT_FALSE(marked(0, 0));
    EXPECT_TRUE(marked(1, 0));
}

TEST_F(WorldMapFrameTest, ADragShiftsOneColumnPerMoveAndAsksForTheNewNeighbourhood) {
    frame->centre(0, 0);
    const double x0 = frame->mapSp3D->x;
    const size_t asked = log().frames.size();
    // The ring starts at -3 here. 600 pixels is more than two squares of 256, yet one call shifts
    // a single column, to -2, which brings in column 3 on the right.
    frame->moveTo(x0 - 600, frame->mapSp3D->y);
    EXPECT_EQ(frame->startRegX, -2);
    EXPECT_EQ(frame->currRegX, 1);
    EXPECT_EQ(frame->mapAt(3, 0)->regX, 3);
    loop.advance(1);
    EXPECT_GT(log().frames.size(), asked);
    // The next moves catch up with the finger, one column each.
    frame->moveTo(x0 - 600, frame->mapSp3D->y);
    EXPECT_EQ(frame->startRegX, -1);
    frame->moveTo(x0 - 600, frame->mapSp3D->y);
    EXPECT_EQ(frame->startRegX, 0);
    // Three shifts, from -3 to 0, were enough for this drag, so a fourth call at the same place
    // must leave the ring alone.
    frame->moveTo(x0 - 600, frame->mapSp3D->y);
    EXPECT_EQ(frame->startRegX, 0);
}

TEST_F(WorldMapFrameTest, TappingABuildingOpensItsPopup) {
    frame->centre(0, 0);
    // The centre region's square lies in the middle of the stage.
    frame->tapAt(480, 320);
    ASSERT_EQ(popups.size(), 1u);
    // The event carries the tapped square itself, with the tap's stage position written into it
    // for the popup to open at.
    EXPECT_EQ(popups[0].native<Map>()->regX, 0);
    EXPECT_EQ(popups[0].native<Map>()->popupX, 480);
    frame->tapAt(480 + 256 * 3, 320);  // region (3, 0): not cached, ground only
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(WorldMapFrameTest, TravelIsCheckedOnTheScreenThenAskedOfTheServer) {
    BuildPopup popup;
    struct Case {
        int owner, rx, friendPass, gold, toast;
    };
    // Each row breaks one condition and meets the others, so the toast tells which check refused.
    // The last row is one short of the 300 that is enough further down.
    const Case refused[] = {
        {5, 1, 3, 1000, 1069},  // the player's own home
        {7, 1, 0, 1000, 1070},  // no visits left
        {7, 1, 3, 299, 99997},  // no item and too little silver
    };
    for (const Case& c : refused) {
        PlayerData::setFriendPass(c.friendPass);
        PlayerData::setGold(c.gold);
        popup.update(RegVO::serverDataToVO(worldtest::region(c.owner, c.rx, 0)), 0, 0);
        popup.transport();
        EXPECT_EQ(lastToast(), LanguageConfig::getMsg(c.toast));
    }
    // A refusal on the screen must stop before the server is asked, so three attempts leave no
    // travel packet.
    EXPECT_EQ(transports(), 0u);
    EXPECT_FALSE(BuildPopup::getTp());

    PlayerData::setGold(300);
    EXPECT_TRUE(BuildPopup::getTp());
    popup.update(RegVO::serverDataToVO(worldtest::region(7, 1, 0)), 0, 0);
    popup.transport();
    EXPECT_EQ(transports(), 1u);
    travelReply(1);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1071));
    EXPECT_EQ(hides, 0);
    // Taken after the refused reply, so it is the resting level: the next trip adds one wait, and
    // its answer must take away just that one.
    const int busy = SmallLoading::count();
    popup.transport();
    EXPECT_EQ(SmallLoading::count(), busy + 1);
    travelReply(0);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(SmallLoading::count(), busy);
}

// A visit shows the travel item's icon and how many the bag holds; the
// central region, free to reach, shows neither.
TEST_F(WorldMapFrameTest, AVisitShowsTheTravelItemWithItsCountAndTheCentreNone) {
    // The item's table row goes in first, then the size of the bag, then the item, so that the
    // popup finds both an icon and a count of 2.
    auto row = std::make_shared<ItemTableVO>();
    row->id = BuildPopup::TP_ITEM;
    row->icon = BuildPopup::TP_ITEM;
    row->maxNum = 99;
    ItemTable::data[row->id] = row;
    auto scroll = std::make_shared<ItemVO>();
    scroll->tableId = BuildPopup::TP_ITEM;
    scroll->num = 2;
    scroll->state = GoodsVO::NORMAL;
    BagData::setSize(16);
    BagData::inBagItem(scroll, true);

    // The popup's skin is checked right after its construction, so its classes have to be
    // registered before the popup is made.
    for (const char* movie : {"/assets/ui/world.skn", "/assets/ui/common.skn"}) {
        auto loaded = rt::ClassRegistry::instance().load(std::string(TOVAN_SOURCE_DIR) + movie);
        ASSERT_TRUE(loaded) << loaded.error();
    }
    BuildPopup popup;
    ASSERT_TRUE(popup.skin);
    popup.update(RegVO::serverDataToVO(worldtest::region(7, 1, 0)), 0, 0);
    ASSERT_EQ(popup.itemIcon()->parent(), popup.skin.get());
    ASSERT_TRUE(popup.itemNum());
    EXPECT_EQ(popup.itemNum()->parent(), popup.skin.get());
    EXPECT_EQ(popup.itemNum()->getChild<rt::TextField>("txt")->text(), "2");
    // Left of the travel button, clear of it.
    const auto button = popup.skin->getChildByName("transportBtn");
    EXPECT_LT(popup.itemIcon()->x() + popup.itemIcon()->width(), button->x());

    popup.update(RegVO::serverDataToVO(worldtest::region(0, 0, 0)), 0, 0);
    EXPECT_FALSE(popup.itemIcon()->parent());
    EXPECT_FALSE(popup.itemNum()->parent());
    // These tables are static and outlive the fixture, so what this case put in is taken out again
    // for the cases after it.
    ItemTable::data.clear();
    BagData::reset();
    ItemData::reset();
}

TEST_F(WorldMapFrameTest, ARefusedTripHomeIsToldAndTheMapStays) {
    // Read before the trip starts, so the last check also covers the wait of the trip itself: a
    // refusal must not leave the indicator up.
    const int busy = SmallLoading::count();
    frame->goHome();
    EXPECT_EQ(transports(), 1u);
    travelReply(2);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1111));
    EXPECT_EQ(SmallLoading::count(), busy);
}

}  // namespace
