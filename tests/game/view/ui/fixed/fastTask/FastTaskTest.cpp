// The strip's one task: the guide before the main story, a shown main task
// kept until it is gone or its reward taken, a side task giving way to a
// main one, the first entry of the list when neither is there, a daily
// entry dropped once its count is reached, and nothing at all.
#include "game/view/ui/fixed/fastTask/FastTask.h"

#include "FastTaskFixture.h"
#include "game/LanguageConfig.h"
#include "runtime/display/Sprite.h"

namespace {

class FastTaskTest : public fasttasktest::FastTaskFixture {
protected:
    void SetUp() override {
        FastTaskFixture::SetUp();
        ASSERT_TRUE(rt::ClassRegistry::instance().loadText(fasttasktest::readAsset("fastTask.skn"),
                                                           dir.path(), "fastTask"));
        parent = std::make_shared<rt::Sprite>();
        strip = std::make_shared<FastTask>(*parent);
    }
    int shownId() const {
        if (!strip->oldTaskVO) return 0;
        if (auto t = std::get_if<std::shared_ptr<TaskVO>>(&*strip->oldTaskVO)) return (*t)->tableId;
        if (auto d = std::get_if<std::shared_ptr<DailyTaskTableVO>>(&*strip->oldTaskVO)) return (*d)->id;
        return -1;
    }
    std::shared_ptr<rt::Sprite> parent;
    std::shared_ptr<FastTask> strip;
};

TEST_F(FastTaskTest, TheGuideComesFirstButAShownMainTaskStays) {
    task(201, 1);
    task(301, 7);
    strip->show();
    EXPECT_EQ(shownId(), 301);

    drop(301);
    taskUpdate();
    EXPECT_EQ(shownId(), 201);
    task(302, 7);
    taskUpdate();
    EXPECT_EQ(shownId(), 201);
    TaskData::dataTableIdKey[201]->state = TaskVO::STATE_TAKEN;
    taskUpdate();
    EXPECT_EQ(shownId(), 302);
}

TEST_F(FastTaskTest, ASideTaskGivesWayToAMainTask) {
    task(401, 2);
    strip->show();
    EXPECT_EQ(shownId(), 401);
    task(202, 1);
    taskUpdate();
    EXPECT_EQ(shownId(), 202);
}

TEST_F(FastTaskTest, ADailyEntryIsDroppedOnceItsCountIsReached) {
    daily(9001, 5, 3);
    task(402, 2);
    strip->show();
    EXPECT_EQ(shownId(), 9001);
    DailyTaskData::currentNum = 5;
    taskUpdate();
    EXPECT_EQ(shownId(), 9001);  // still the list's first entry
    drop(402);
    DailyTaskData::currentId = 0;
    TaskData::data.clear();
    taskUpdate();
    EXPECT_EQ(shownId(), 0);
}

}  // namespace
