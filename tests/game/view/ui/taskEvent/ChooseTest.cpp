/*
 * Answers question scripts through the Choose player and checks which records go out and when the
 * run ends. A real 960 x 640 stage with Touch carries the taps, so a button reacts only where it
 * is drawn. Each answer with a code sends a record under the CHOOSE key, then the step moves on,
 * and the answer to the last step ends the run. Records and the done key go into one list, so the
 * tests can check that the last record comes before the end.
 */
#include "game/view/ui/taskEvent/Choose.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TaskEventFixture.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/taskEvent/BaseRoleIcon.h"
#include "game/view/ui/taskEvent/ChoosePool.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

using Row = BaseTaskEvent::Row;
using taskeventtest::makeRow;
using taskeventtest::scriptPool;

// The type of an answer picks the frame of its button's mark: type 2 shows frame 2. The event is
// the code handed on, and the first answer of the second step has none.
constexpr std::string_view TWO_QUESTIONS = R"(<Choose>
  <Step icon="1" name="师父" txt="你要哪一件？">
    <Choose txt="长剑" type="1" event="1"/>
    <Choose txt="丹药" type="2" event="1"/>
  </Step>
  <Step icon="2" name="师兄" txt="走吗？">
    <Choose txt="走" type="3"/>
    <Choose txt="再等等" type="2" event="0"/>
  </Step>
</Choose>)";

class ChooseTest : public taskeventtest::TaskEventFixture {
protected:
    void SetUp() override {
        TaskEventFixture::SetUp();
        std::filesystem::create_directories(dir.path() / "install" / "ui");
        std::filesystem::copy_file(TOVAN_SOURCE_DIR "/assets/ui/dramaChat.skn",
                                   dir.path() / "install" / "ui" / "dramaChat.skn");
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        // Touch works on the stage it is given here, so it is set up before the player and its
        // buttons exist.
        Touch::init(stage);
        initViews();
        TaskEventMain::SPR = std::make_shared<rt::Sprite>();
        // The panel must hang below the stage, or pointer input would not reach its buttons.
        stage->addChild(TaskEventMain::SPR);
        choose = std::make_shared<Choose>();
        ASSERT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
        ASSERT_TRUE(choose->skin);
        EventManager::addEventListener(
            TaskEventData::keyOf(TaskEventData::CHOOSE), rt::listener([this](const rt::Value& record) {
                // Written as code and index. The second field is the place of the answer in its
                // step, not the type attribute of the script: the second answer, with event 1 and
                // type 2, gives "1:1".
                order.push_back(record["event"].toString() + ":" + record["type"].toString());
            }));
    }
    void TearDown() override {
        choose.reset();
        TaskEventFixture::TearDown();
    }
    void play(const Row& row) {
        const std::string key = TaskEventData::keyOf(row->doId, row->doAcc);
        EventManager::addEventListener(key,
                                       rt::listener([this](const rt::Value&) { order.push_back("done"); }));
        choose->start(row, [](const Row&) {});
    }
    // Buttons count from 0, in the order of the answers in the script.
    std::shared_ptr<rt::DisplayObjectContainer> button(int i) const {
        return choose->skin->getChild<rt::DisplayObjectContainer>("choose_" + std::to_string(i));
    }
    // A tap on the middle of a part, as a finger makes it.
    void tapPart(const std::shared_ptr<rt::DisplayObject>& part, double dx = 0) {
        // Bounds are taken in stage coordinates, because the pointer is injected into the stage
        // and not into the part.
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2 + dx, box.y + box.height / 2);
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<Choose> choose;
    std::vector<std::string> order;
};

TEST_F(ChooseTest, AnAnswerHandsItsCodeAndIndexOnAndTheLastEndsTheRunAfterIt) {
    const Row row = makeRow(5, 1);
    scriptPool<ChoosePool>(row, TWO_QUESTIONS);
    play(row);
    ASSERT_EQ(choose->skin->parent(), TaskEventMain::SPR.get());
    EXPECT_EQ(choose->skin->getChild<rt::TextField>("descTxt")->text(), "你要哪一件？");
    EXPECT_EQ(button(1)->getChild<rt::TextField>("txt")->text(), "丹药");
    EXPECT_EQ(button(1)->getChild<rt::MovieClip>("mc")->currentFrame(), 2);
    EXPECT_EQ(choose->iconId(), 1);

    // Off the buttons: nothing.
    tapPart(choose->skin->getChildByName("descTxt"));
    EXPECT_TRUE(order.empty());
    tapPart(button(1));
    EXPECT_EQ(order, (std::vector<std::string>{"1:1"}));
    EXPECT_EQ(choose->step, 1);
    EXPECT_EQ(choose->skin->getChild<rt::TextField>("descTxt")->text(), "走吗？");
    EXPECT_EQ(choose->iconId(), 2);
    // The third button belongs to no answer of this step.
    tapPart(button(2));
    EXPECT_EQ(choose->step, 1);

    // An answer without a code only moves on; here it ends the run.
    tapPart(button(0));
    // The list grows by "done" alone, which shows that an answer without a code sends no empty
    // record.
    EXPECT_EQ(order, (std::vector<std::string>{"1:1", "done"}));
    EXPECT_FALSE(choose->skin->parent());
}

// The holder is at the panel's bottom edge: the portrait stands on it and
// stays inside the stage.
TEST_F(ChooseTest, ThePortraitStandsOnItsHolderInsideTheStage) {
    const Row row = makeRow(5, 3);
    scriptPool<ChoosePool>(row, TWO_QUESTIONS);
    play(row);
    // Delivers the picture by hand under the address of icon 1, the portrait of the first step, as
    // if its load had just ended.
    EventManager::dispatchEvent(
        IconLoad::eventOf(BaseRoleIcon::urlOf(1)),
        rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<rt::BitmapData>(306, 336))));
    const auto& portrait = choose->portrait();
    ASSERT_EQ(portrait->parent(), choose->skin->getChildByName("iconMc").get());
    const auto box = portrait->getBounds(stage.get());
    const auto holder = choose->skin->getChildByName("iconMc")->localToGlobal({0, 0});
    // The portrait's lower edge, not its upper one, lies at the holder's origin, so the picture
    // grows upwards whatever its height.
    EXPECT_DOUBLE_EQ(box.y + box.height, holder.y);
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.width, 960);
    EXPECT_LE(box.y + box.height, 640);
}

TEST_F(ChooseTest, TheLastAnswersRecordGoesOutBeforeTheDoneKey) {
    const Row row = makeRow(5, 2);
    scriptPool<ChoosePool>(row, TWO_QUESTIONS);
    play(row);
    tapPart(button(0));
    // A drag is no tap and picks nothing.
    stage->injectPointer(rt::PointerPhase::Down, 600, 300);
    frames(1);
    stage->injectPointer(rt::PointerPhase::Move, 660, 300);
    frames(1);
    stage->injectPointer(rt::PointerPhase::Up, 660, 300);
    frames(1);
    EXPECT_EQ(choose->step, 1);
    tapPart(button(1));
    // Code 0 is still a code: the answer with event "0" sends "0:1", unlike the one with no event
    // at all. Its record has to come first, since the done key closes the run.
    EXPECT_EQ(order, (std::vector<std::string>{"1:0", "0:1", "done"}));
}

}  // namespace
