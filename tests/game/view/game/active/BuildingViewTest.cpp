/*
 * Checks the building view in two parts: how setupVO turns a record into position, picture, label
 * and icons, and what a touch or tap does with it. A tap runs from onClick or the static onClickS
 * through the owner and war rules to a toast, a frame or a server request, and is announced on the
 * event hub. The fixture collects those announcements and the opened frames in lists. Ownership is
 * decided by comparing the region's owner with the player's uid, which the fixture sets to ME.
 */
#include "game/view/game/active/BuildingView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/gpu/InteractiveEvent.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingData.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/BuildingFightPack.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/popup/systemFrame/musicFrame/MusicData.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/progress/SmallLoading.h"

namespace {

using namespace scenetest;

// A child that is always under the finger, as the top icon is when touched.
class HitChild : public Sprite3D {
public:
    bool interactive(const std::shared_ptr<InteractiveEvent>&) override { return true; }
};

class BuildingViewTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        PlayerData::setUid(ME);
        // Both events go into one list, so a test can check their order as well as their presence.
        // Only TASK_CLICK carries the building's type as a number.
        for (std::string_view event : {BuildingView::CLICK_VO, BuildingView::TASK_CLICK})
            EventManager::addEventListener(event, rt::listener([this, event](const rt::Value& v) {
                                               hubEvents.push_back(std::string(event));
                                               if (event == BuildingView::TASK_CLICK)
                                                   types.push_back(v.toInt());
                                           }));
        EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([this](const rt::Value& v) {
                                           opened.push_back(v.native<FrameClass>());
                                       }));
    }
    void TearDown() override {
        // These statics outlive a test. A filled woodData, for example, would keep the training
        // dummy from asking the server.
        MusicData::setIsStopBuilding(false);
        BuildingData::woodData = rt::Value::null();
        MapData::state = MapData::WORLD;
        SceneTest::TearDown();
    }
    static constexpr int ME = 77;
    static constexpr int OTHER = 99;
    static constexpr int PUBLIC = -1;
    // A building of that type in region (1, 0) of owner (0: nobody), or in
    // the public region (0, 0).
    static std::shared_ptr<BuildingVO> building(int type, int owner = OTHER) {
        auto vo = std::make_shared<BuildingVO>();
        vo->x = 3;
        vo->y = 5;
        vo->id = 1000 + type;
        vo->tableVO = std::make_shared<BuildingTableVO>();
        vo->tableVO->type = type;
        // PUBLIC also yields a region with owner 0. Its place at (0, 0) is what sets it apart from
        // an unowned region at (1, 0), and the two react differently to a tap.
        vo->regVO = owner == PUBLIC ? RegVO::serverDataToVO(worldtest::region(0, 0, 0))
                                    : RegVO::serverDataToVO(worldtest::region(owner, 1, 0));
        return vo;
    }
    std::vector<std::string> hubEvents;
    std::vector<int> types;
    std::vector<std::shared_ptr<FrameClass>> opened;
};

TEST_F(BuildingViewTest, ShowsARecordOnItsCellWithItsMarks) {
    auto view = std::make_shared<BuildingView>();
    auto vo = building(13, ME);
    vo->reverse = true;
    view->setupVO(vo);
    // Columns and rows lie on a slanted grid: cell (3, 5) gives x = (5 - 3) * 32 = 64 and y = (5 +
    // 3 + 1) * 16 = 144.
    EXPECT_EQ(view->x, (5 - 3) * 32);
    EXPECT_EQ(view->y, (5 + 3 + 1) * 16);
    EXPECT_EQ(view->name, "building_13");
    EXPECT_NE(view->waitingUrl().find("building/1013.xml"), std::string::npos);
    // Mirrored building, label read the right way round.
    EXPECT_EQ(view->scaleX, -1);
    // The label is a child and inherits the mirroring, so it carries its own -1 to cancel the
    // building's: -1 * -1 = 1.
    EXPECT_EQ(view->npcNameSp->scaleX * view->scaleX, 1);
    EXPECT_EQ(view->npcNameSp->parent(), view.get());
    EXPECT_EQ(view->npcNameSp->x, -64);
    EXPECT_FALSE(view->topIcon->parent());  // the elder has no top icon

    // The same view takes a second record, so marks of the first have to go: the elder's label is
    // off again and the top icon comes on.
    view->setupVO(building(1));
    EXPECT_EQ(view->topIcon->parent(), view.get());
    EXPECT_EQ(view->topIcon->x, -20);
    EXPECT_EQ(view->topIcon->y, -300);
    EXPECT_FALSE(view->npcNameSp->parent());
    EXPECT_FALSE(view->mouseChildren);
    // The public region lets a tap on the top icon through to the building.
    view->setupVO(building(1, PUBLIC));
    EXPECT_TRUE(view->mouseChildren);
    // Hidden building icons: no top icon, and mouseChildren keeps its value.
    MusicData::setIsStopBuilding(true);
    // The order of steps matters here. mouseChildren is still true from the public building above,
    // and this owned building would have set it to false had its top icon been shown.
    view->setupVO(building(1));
    EXPECT_FALSE(view->topIcon->parent());
    EXPECT_TRUE(view->mouseChildren);

    // Decoration is never tappable; the guardian animal fights under swords.
    view->setupVO(building(0));
    EXPECT_FALSE(view->mouseEnabled);
    // The animal is looked up by the building's type, 31, and must be in the list before setupVO
    // reads its fight state.
    LeagueBuildingData::animalList[31] = std::make_shared<LeagueAnimalVO>();
    LeagueBuildingData::animalList[31]->isFight = 1;
    view->setupVO(building(31));
    EXPECT_EQ(view->forksSp->parent(), view.get());
    EXPECT_EQ(view->forksSp->y, -260);
    EXPECT_EQ(view->shadow3D->parent(), view.get());
    // The shadow has to be the first child, or it would be drawn over the animal.
    EXPECT_EQ(view->getChildAt(0), view->shadow3D);
    // The list is static and TearDown does not empty it, so the test does.
    LeagueBuildingData::animalList.clear();
}

TEST_F(BuildingViewTest, ATapOnAChildAloneIsClaimedOnlyWithMouseChildren) {
    auto view = std::make_shared<BuildingView>();
    view->setupVO(building(1));
    view->addChild(std::make_shared<HitChild>());
    for (bool children : {false, true}) {
        view->mouseChildren = children;
        // A fresh event for each round, so that a target set in one cannot be mistaken for the
        // other's.
        auto event = std::make_shared<InteractiveEvent>(10, 10, 1, InteractiveEvent::TOUCH_BEGIN);
        EXPECT_TRUE(view->interactive(event));
        // The view reports a hit both times. The flag only decides whether it names itself as the
        // target.
        EXPECT_EQ(event->target == view, children);
    }
    view->visible = false;
    // A hidden view refuses the touch even though its child would accept it.
    EXPECT_FALSE(
        view->interactive(std::make_shared<InteractiveEvent>(10, 10, 1, InteractiveEvent::TOUCH_BEGIN)));
}

// The master's mark claims the tap without mouseChildren: it is what a player
// taps to talk to him.
TEST_F(BuildingViewTest, ATapOnTheTaskMarkIsClaimedAsATapOnTheBuilding) {
    auto view = std::make_shared<BuildingView>();
    view->setupVO(building(15));
    auto mark = std::make_shared<HitChild>();
    // The mark is recognised by identity, so the same sprite has to be both taskIcon and a child.
    view->taskIcon = mark;
    view->addChild(mark);
    // Guards the point of the test: were mouseChildren true, the tap would be claimed without the
    // mark.
    ASSERT_FALSE(view->mouseChildren);
    auto event = std::make_shared<InteractiveEvent>(10, 10, 1, InteractiveEvent::TOUCH_BEGIN);
    EXPECT_TRUE(view->interactive(event));
    EXPECT_EQ(event->target, view);
}

TEST_F(BuildingViewTest, TapsOpenTheirFeatureAndAreAlwaysAnnounced) {
    struct Case {
        int type;
        bool own, war;
        int toast;  // 0: none
    };
    // Type 26 shows the war rule: at war it answers with message 388, in peace with none. Type 28
    // stays silent even at war.
    const Case cases[] = {
        {10, false, false, 99989}, {13, false, false, 99989}, {20, true, false, 99989}, {15, true, false, 0},
        {16, true, true, 388},     {22, true, true, 388},     {25, true, true, 388},    {26, true, true, 388},
        {26, true, false, 0},      {29, true, true, 388},     {33, true, true, 388},    {28, true, true, 0},
    };
    for (const Case& c : cases) {
        // Clears the toast of the previous case, since lastToast would otherwise report it for a
        // case that shows none.
        Message::reset();
        Message::init(toastLayer);
        hubEvents.clear();
        MapData::state = c.war ? MapData::GANG_FIGHT : MapData::WORLD;
        auto view = std::make_shared<BuildingView>();
        view->setupVO(building(c.type, c.own ? ME : OTHER));
        view->onClick();
        EXPECT_EQ(lastToast(), c.toast ? LanguageConfig::getMsg(c.toast) : "") << c.type;
        // The record's event comes first and the task event second, also when the feature itself
        // was refused with a toast.
        EXPECT_EQ(hubEvents,
                  (std::vector<std::string>{"buildingView_click_vo", "TaskEventData_buildind_click"}));
    }
    MapData::state = MapData::WORLD;
    // The dungeon opens in any region; the elder of the public region is silent.
    opened.clear();
    BuildingView::onClickS(building(11));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], FrameClass::of<InstanceFrame>());
    Message::reset();
    Message::init(toastLayer);
    BuildingView::onClickS(building(13, PUBLIC));
    EXPECT_EQ(lastToast(), "");
    // The silent elder is still announced: its type is the last one recorded.
    EXPECT_EQ(types.back(), 13);
}

TEST_F(BuildingViewTest, ARegionWithoutOwnerStopsTheTapWithItsMessage) {
    auto view = std::make_shared<BuildingView>();
    view->setupVO(building(1, 0));
    view->onClick();
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(13));
    // Unlike a refused feature, a tap in an unowned region ends before either event is sent.
    EXPECT_TRUE(hubEvents.empty());
}

TEST_F(BuildingViewTest, TheTrainingDummyAsksForItsListOnce) {
    auto requests = [this] {
        // Moves the clock on so that a request just sent reaches the server's log. The log is
        // never cleared, so the count is a running total.
        loop.advance(1);
        size_t n = 0;
        for (const auto& f : log().frames)
            n += f.id == PackConfig::BUILDING_FIGHT && f.type == BuildingFightPack::NPC;
        return n;
    };
    BuildingView::onClickS(building(18));
    EXPECT_TRUE(SmallLoading::isShow());
    EXPECT_EQ(requests(), 1u);
    server.push({PackConfig::BUILDING_FIGHT, BuildingFightPack::NPC, packtest::text("[[1,2]]"), false, 0});
    ASSERT_TRUE(loop.runUntil([] { return !SmallLoading::isShow(); }));
    EXPECT_FALSE(BuildingData::woodData.isNull());
    BuildingView::onClickS(building(18));
    // Still 1 in total: the stored list answers the second tap, with neither a request nor a
    // loading sign.
    EXPECT_EQ(requests(), 1u);
    EXPECT_FALSE(SmallLoading::isShow());
}

TEST_F(BuildingViewTest, TheTicketSellerWaitsForItsAnswerOnlySoLong) {
    constexpr int TICKET = 17;
    BuildingView::onClickS(building(TICKET));
    EXPECT_TRUE(SmallLoading::isShow());
    // No answer is pushed in this test. One millisecond past the limit, the loading sign gives up
    // and says so.
    loop.advance(BusyReply::TIME_OUT + 1);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(SmallLoading::NO_ANSWER));
}

}  // namespace
