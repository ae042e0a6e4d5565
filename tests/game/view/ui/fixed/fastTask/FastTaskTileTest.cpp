// A daily entry's text and tap: the count green once reached, and a tap
// that opens the task window then, or fires the quick-task trigger before;
// a task whose reward is taken does nothing when tapped.
#include "game/view/ui/fixed/fastTask/FastTaskTile.h"

#include "FastTaskFixture.h"
#include "game/view/ui/active/task/TaskMainFrame.h"

namespace {

class FastTaskTileTest : public fasttasktest::FastTaskFixture {};

TEST_F(FastTaskTileTest, ADailyEntryShowsItsCountAndLeadsByIt) {
    auto row = daily(9001, 5, 5);
    const std::string done = FastTaskTile::getDailyTargetTxt(*row);
    EXPECT_NE(done.find("#00FF00\">(5/5)"), std::string::npos) << done;
    FastTaskTile::actOn(row);
    EXPECT_EQ(opened, std::vector{FrameClass::of<TaskMainFrame>()});

    listenFor(9001);
    DailyTaskData::currentNum = 3;
    const std::string open = FastTaskTile::getDailyTargetTxt(*row);
    EXPECT_NE(open.find("#FFFFFF\">(3/5)"), std::string::npos) << open;
    FastTaskTile::actOn(row);
    EXPECT_TRUE(fired(9001));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(FastTaskTileTest, ATakenRewardDoesNothing) {
    listenFor(501);
    auto vo = task(501, 1, TaskVO::STATE_TAKEN);
    FastTaskTile::actOn(vo);
    EXPECT_FALSE(fired(501));
    EXPECT_TRUE(opened.empty());
}

TEST_F(FastTaskTileTest, ATableNameIsTextNotMarkup) {
    auto vo = task(601, 1);
    TaskTable::data[601]->name = "<b>A&B</b>";
    const std::string text = FastTaskTile::textOf(vo);
    EXPECT_NE(text.find("&lt;b&gt;A&amp;B&lt;/b&gt;"), std::string::npos) << text;
}

}  // namespace
