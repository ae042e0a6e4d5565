#include "game/view/ui/taskEvent/Guide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TaskEventFixture.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/touch/Touch3d.h"
#include "game/data/player/BagData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/GameLayer.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/taskEvent/GuideLocator.h"
#include "game/view/ui/taskEvent/GuidePool.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

using Row = BaseTaskEvent::Row;
using taskeventtest::makeRow;
using taskeventtest::scriptPool;

class GuideTest : public taskeventtest::TaskEventFixture {
protected:
    void SetUp() override {
        TaskEventFixture::SetUp();
        std::filesystem::copy_file(TOVAN_SOURCE_DIR "/assets/ui/login.skn",
                                   dir.path() / "install" / "ui" / "login.skn",
                                   std::filesystem::copy_options::overwrite_existing);
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        initViews();
        screen = std::make_shared<rt::Sprite>();
        stage->addChild(screen);
        bagBtn = button("bagBtn", 600, 500);
        TaskEventMain::SPR = std::make_shared<rt::Sprite>();
        stage->addChild(TaskEventMain::SPR);
        GuideLocator::searchRoot = screen.get();
        guide = std::make_shared<Guide>();
    }
    void TearDown() override {
        guide.reset();
        Guide::skin.reset();
        GuideLocator::searchRoot = nullptr;
        BagData::data.clear();
        BagData::maxNum = 0;
        FunOpenData::data.clear();
        MainBar::instance.reset();
        Touch::onlyClick.reset();
        Touch3d::onlyClick.reset();
        TaskEventFixture::TearDown();
    }
    // A 100 x 40 control of the screen beneath the guide that counts its taps.
    std::shared_ptr<rt::Sprite> button(const std::string& name, double x, double y) {
        auto part = std::make_shared<rt::Sprite>();
        part->setName(name);
        part->graphics().beginFill(0x336699);
        part->graphics().drawRect(0, 0, 100, 40);
        part->graphics().endFill();
        part->setX(x);
        part->setY(y);
        screen->addChild(part);
        auto touch = std::make_shared<Touch>(part);
        touch->addEventListener(Touch::CLICK,
                                rt::listener([this, name](const rt::Value&) { taps.push_back(name); }));
        touch->start();
        touches.push_back(touch);
        return part;
    }
    void play(std::string_view script, int doAcc = 1) {
        const Row row = makeRow(14, doAcc);
        scriptPool<GuidePool>(row, script);
        const std::string key = TaskEventData::keyOf(14, doAcc);
        EventManager::addEventListener(key,
                                       rt::listener([this](const rt::Value&) { taps.push_back("done"); }));
        guide->start(row, [this](const Row& followUp) { this->followUp = followUp; });
    }
    void tapAt(double x, double y) { tapOn(*stage, x, y); }
    void tapOkButton() {
        auto btn = guide->role->getChildByName("btn");
        const auto box = btn->getBounds(stage.get());
        tapAt(box.x + box.width / 2, box.y + box.height / 2);
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> screen, bagBtn;
    std::vector<std::shared_ptr<Touch>> touches;
    std::shared_ptr<Guide> guide;
    std::vector<std::string> taps;
    Row followUp;
};

// A figure with its OK button and no click area blocks every touch but the
// button's; the button moves the guide on one frame later.
TEST_F(GuideTest, TheFiguresOkButtonIsTheOnlyThingThatReacts) {
    play(R"(<Guide>
      <Step><Role x="100" y="100" txt="点确定" isBtn="1"/></Step>
      <Step><Role x="-400" gx="w2" y="120" txt="再点" isBtn="1"/></Step>
    </Guide>)");
    ASSERT_TRUE(guide->role);
    EXPECT_TRUE(guide->role->visible());
    EXPECT_EQ(Guide::skin->parent(), TaskEventMain::SPR.get());
    tapAt(650, 520);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(guide->step, 0);
    tapOkButton();
    frames(1);
    EXPECT_EQ(guide->step, 1);
    EXPECT_EQ(guide->role->x(), 80);
    tapOkButton();
    frames(1);
    EXPECT_EQ(taps, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(Guide::skin->parent());
    EXPECT_FALSE(Touch::onlyClick.has_value());
}

// overEvent names the control and the click area leaves a hole over it: the
// control does its own work, the guide goes on a frame later, and a covered
// (virtual) area hands the runner its row instead of reaching the control.
TEST_F(GuideTest, AHoleLetsOnlyTheNamedControlReactAndAVirtualAreaHandsOnARow) {
    button("taskBtn", 100, 500);
    play(R"(<Guide>
      <Step overEvent="bagBtn"><Click x="605" y="505" w="100" h="40" bgAlpha="0.5"/>
        <Hand x="655" y="525" sx="1"/></Step>
      <Step overEvent="clickMc"><Click x="100" y="500" w="100" h="40" virtual="1" doId="23" doAcc="10100"/></Step>
    </Guide>)");
    ASSERT_TRUE(guide->hand);
    EXPECT_TRUE(guide->hand->visible());
    EXPECT_EQ(guide->hand->x(), 655);
    EXPECT_EQ(guide->hand->y(), 525);
    EXPECT_EQ(guide->clickRect.x, 605);
    EXPECT_EQ(guide->clickRect.y, 505);
    ASSERT_TRUE(guide->iconSelected);
    tapAt(150, 520);  // another control: covered
    EXPECT_TRUE(taps.empty());
    tapAt(650, 520);  // the next step shows in the frame after the release
    EXPECT_EQ(taps, (std::vector<std::string>{"bagBtn"}));
    EXPECT_EQ(guide->step, 1);
    // The covered area is the click layer's: scripts name it to take the tap.
    tapAt(400, 300);  // the layer outside the area
    EXPECT_EQ(guide->step, 1);
    tapAt(150, 520);
    EXPECT_EQ(taps, (std::vector<std::string>{"bagBtn", "done"}));
    ASSERT_TRUE(followUp);
    EXPECT_EQ(followUp->doId, 23);
    EXPECT_EQ(followUp->doAcc, 10100);
}

// The demo main bar on the screen beneath the guide, with the task function
// open.
std::shared_ptr<MainBar> mainBarOn(rt::FileTempFolder& dir, const std::shared_ptr<rt::Sprite>& screen) {
    std::filesystem::copy_file(TOVAN_SOURCE_DIR "/assets/ui/mainBar.skn",
                               dir.path() / "install" / MainBar::skinUrl(),
                               std::filesystem::copy_options::overwrite_existing);
    auto bar = std::make_shared<MainBar>(*screen);
    MainBar::instance = bar;
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    bar->start(screen, MainBar::MODE_FIXED);
    FunOpenData::data[10100] = true;
    EventManager::dispatchEvent(FunOpenData::HIDE_OPEN, 10100);
    return bar;
}

// openFun flies the function's button into the main bar; the next step ends
// the fly-in by its event and points at the button's slot in the opened
// fan, which the bar gives even while the button is still on its way. A
// button of a closed function is nowhere: the guide ends.
TEST_F(GuideTest, AnOpenedFunctionFliesIntoTheMainBarAndTheGuidePointsAtItsSlot) {
    auto bar = mainBarOn(dir, screen);
    ASSERT_TRUE(bar->skin());
    play(R"(<Guide>
      <Step openFun="10500"><Role x="100" y="100" isBtn="1"/></Step>
      <Step event="main_bar_fun_open_over" overEvent="skillBtn">
        <Click mainBarBtn="skillBtn" w="60" h="60"/><Hand mainBarBtn="skillBtn" sx="1"/></Step>
      <Step><Hand mainBarBtn="partnerBtn" sx="1"/></Step>
    </Guide>)");
    EXPECT_TRUE(FunOpenData::isOpen(10500));
    EXPECT_EQ(bar->openIng, "skillBtn");
    frames(40);
    EXPECT_FALSE(bar->isOpening);
    EXPECT_FALSE(bar->isOpen);

    tapOkButton();
    frames(1);
    ASSERT_EQ(guide->step, 1);
    EXPECT_TRUE(bar->isOpen);
    EXPECT_TRUE(bar->openIng.empty());
    const auto hand = bar->getBtnXY("skillBtn", true);
    const auto corner = bar->getBtnXY("skillBtn", false);
    ASSERT_TRUE(hand && corner);
    EXPECT_EQ(guide->hand->x(), hand->x);
    EXPECT_EQ(guide->hand->y(), hand->y);
    EXPECT_EQ(guide->clickRect.x, corner->x);
    EXPECT_EQ(guide->clickRect.y, corner->y);

    // Landed in its slot, the button takes the tap through the hole.
    loop().advance(700);
    tapAt(hand->x - 5, hand->y - 5);
    frames(1);
    EXPECT_EQ(taps, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(Guide::skin->parent());
}

TEST_F(GuideTest, StepsWhoseConditionFailsAreSkippedAndAllSkippedEndsTheGuide) {
    play(R"(<Guide>
      <Step isShow="game.data.player.PlayerData.lv,&gt;,999:int"><Role x="0" y="0" isBtn="1"/></Step>
      <Step isShow="game.data.player.PlayerData.lv,&gt;,999:int"><Role x="0" y="0" isBtn="1"/></Step>
    </Guide>)");
    EXPECT_FALSE(guide->role->visible());
    frames(2);
    EXPECT_EQ(taps, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(followUp);
}

// time 10 at 30 frames a second: the figure comes after 333 ms, and until
// then the whole screen is blocked.
TEST_F(GuideTest, ADelayedStepBlocksTheScreenUntilItsPlacing) {
    play(R"(<Guide><Step time="10" overEvent="bagBtn"><Role x="0" y="0" isBtn="1"/></Step></Guide>)");
    EXPECT_FALSE(guide->role->visible());
    tapAt(650, 520);
    EXPECT_TRUE(taps.empty());
    loop().advance(340);
    EXPECT_TRUE(guide->role->visible());
}

TEST_F(GuideTest, AnUnpaidTeleportEndsTheGuideAtTheClick) {
    PlayerData::setGold(100);
    play(R"(<Guide><Step bad="world_map_tp"><Role x="100" y="100" isBtn="1"/></Step>
      <Step><Role x="0" y="0" isBtn="1"/></Step></Guide>)");
    tapOkButton();
    EXPECT_EQ(taps, (std::vector<std::string>{"done"}));
    EXPECT_EQ(guide->step, 0);
    EXPECT_TRUE(Guide::canPayTeleport() == false);
    PlayerData::setGold(300);
    EXPECT_TRUE(Guide::canPayTeleport());
}

// A step that waits for an event that never comes ends the guide after the
// time-out instead of leaving the screen locked; an event a script names
// that is not on the allow-list is not raised.
TEST_F(GuideTest, AWaitThatNeverEndsTimesOutAndUnlistedEventsAreNotRaised) {
    int raised = 0;
    EventManager::addEventListener("secret_event", rt::listener([&](const rt::Value&) { ++raised; }));
    play(R"(<Guide><Step event="secret_event"><Role x="0" y="0" isBtn="1"/></Step>
      <Step addEvent="never_comes"><Role x="0" y="0" isBtn="1"/></Step></Guide>)");
    EXPECT_EQ(raised, 0);
    tapOkButton();
    frames(1);
    EXPECT_EQ(guide->step, 1);
    loop().advance(Guide::WAIT_TIME_OUT_MS - 100);
    EXPECT_TRUE(taps.empty());
    loop().advance(200);
    EXPECT_EQ(taps, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(Guide::skin->parent());
}

TEST_F(GuideTest, AnchorsAndBagGoodsLocateTheirPoints) {
    struct Case {
        const char* text;
        int value;
    };
    for (Case c : {Case{"w", 960}, Case{"w2", 480}, Case{"h2", 320}, Case{"h", 640}, Case{"-30", -30},
                   Case{"w-100", 0}, Case{"", 0}}) {
        EXPECT_EQ(GuideLocator::gToInt(c.text), c.value) << c.text;
    }
    // Sixteen normal cells, then the temporary area: the first temporary
    // cell is the first of the bag's second page.
    BagData::data.assign(24, nullptr);
    BagData::maxNum = 16;
    auto item = std::make_shared<ItemVO>();
    item->tableId = 5001;
    item->state = std::string(GoodsVO::TEMPORARY);
    BagData::data[16] = item;  // the first temporary cell, where tidying keeps it
    auto equ = std::make_shared<EquVO>();
    equ->tableId = 5001;  // the same id, but no item
    BagData::data[2] = equ;
    ItemFrame::needToPage = -1;
    auto doc = rt::Xml::parse(R"(<x><a item="0,0"/><b item="7,5001" x="10"/></x>)");
    ASSERT_TRUE(doc);
    EXPECT_FALSE(GuideLocator::getXY(doc.value().root().child("a")));
    auto found = GuideLocator::getXY(doc.value().root().child("b"));
    ASSERT_TRUE(found);
    const rt::Point firstCell = ItemFrame::dataIndexToXY(0);
    EXPECT_EQ(found->point.x, firstCell.x + 10);
    EXPECT_EQ(found->point.y, firstCell.y);
    EXPECT_TRUE(found->istemp);
    EXPECT_EQ(Touch::onlyClick, "icon_0");
    ItemFrame::dataIndexToXY(16);
    EXPECT_EQ(ItemFrame::needToPage, 1);
}

}  // namespace
