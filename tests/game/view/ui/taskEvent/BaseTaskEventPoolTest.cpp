/*
 * Loads task-event pools from script files in a temporary install folder and checks what each kind
 * holds afterwards, when a pool is replaced and when it is released. Its subject is the static
 * state of BaseTaskEventPool: dict maps a row to its pool, loadingNum counts the loads under way,
 * and needDel queues rows for release. load raises loadingNum, the run loop brings it back to 0,
 * and LOAD_OVER then goes out once for the batch. Release is delayed: del queues a row, and a
 * later del frees it if the row is no longer pending.
 */
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"

#include <gtest/gtest.h>

#include "TaskEventFixture.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/taskEvent/Cartoon3DPool.h"
#include "game/view/ui/taskEvent/CartoonPool.h"
#include "game/view/ui/taskEvent/ChatPool.h"
#include "game/view/ui/taskEvent/FightPool.h"
#include "runtime/display/MovieClip.h"

namespace {

using Row = BaseTaskEventPool::Row;

// Each call gives a new row object. The pools are keyed by the object, so two rows with the same
// doId and doAcc own two pools.
Row makeRow(int doId, int doAcc) {
    auto row = std::make_shared<TaskEventTableVO>();
    row->doId = doId;
    row->doAcc = doAcc;
    return row;
}

class BaseTaskEventPoolTest : public taskeventtest::TaskEventFixture {
protected:
    void SetUp() override {
        TaskEventFixture::SetUp();
        EventManager::addEventListener(BaseTaskEventPool::LOAD_OVER,
                                       rt::listener([this](const rt::Value&) { ++loadOvers; }));
    }
    void write(const std::string& path, std::string_view text) {
        ASSERT_TRUE(
            rt::fs::writeAtomic(dir.path() / "install" / path,
                                std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    }
    // Null comes back both for a row without a pool and for a pool of another type, so a wrong
    // Pool argument looks like a row that was never loaded.
    template <typename Pool>
    static std::shared_ptr<Pool> poolOf(const Row& row) {
        auto found = BaseTaskEventPool::dict.find(row);
        return found == BaseTaskEventPool::dict.end() ? nullptr
                                                      : std::dynamic_pointer_cast<Pool>(found->second);
    }
    // Starts every load before the loop runs, so loadingNum falls to 0 once for the whole group
    // and a test sees one LOAD_OVER.
    static void loadAll(std::initializer_list<Row> rows) {
        for (const Row& row : rows) BaseTaskEventPool::load(row);
        ASSERT_TRUE(loop().runUntil([] { return BaseTaskEventPool::loadingNum == 0; }));
    }
    int loadOvers = 0;
};

TEST_F(BaseTaskEventPoolTest, EachKindLoadsItsDemoScriptAndWhatTheScriptNames) {
    const Row caption = makeRow(4, 1001), choice = makeRow(5, 1001), guide = makeRow(14, 1001),
              chat = makeRow(7, 1001), cartoon = makeRow(3, 1002), fight = makeRow(25, 1001),
              plain = makeRow(22, 1);
    BaseTaskEventPool::load(caption);
    BaseTaskEventPool::load(choice);
    BaseTaskEventPool::load(plain);
    // Three rows were loaded but two count: a row of doId 22 has no script to fetch and gets no
    // pool.
    EXPECT_EQ(BaseTaskEventPool::loadingNum, 2);
    loadAll({guide, chat, cartoon, fight});
    // The two loads from above were still under way when loadAll added four more, so all six end
    // as one batch.
    EXPECT_EQ(loadOvers, 1);
    EXPECT_FALSE(BaseTaskEventPool::dict.count(plain));
    EXPECT_EQ(poolOf<BaseTaskEventPool>(caption)->len, 2);
    EXPECT_EQ(poolOf<BaseTaskEventPool>(guide)->xmlUrl, "taskEvent/guide_1001.xml");
    for (const Row& row : {caption, choice, guide, chat, cartoon, fight})
        EXPECT_FALSE(poolOf<BaseTaskEventPool>(row)->isLoading);

    auto movie = poolOf<CartoonPool>(cartoon);
    // Must hold before begin() is dereferenced below; on an empty map that would be undefined.
    ASSERT_EQ(movie->mcPool.count("taskEvent/movie/play_1001.skn"), 1u);
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(movie->mcPool.begin()->second);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 2);

    auto fights = poolOf<FightPool>(fight);
    ASSERT_EQ(fights->fightObj.count("taskEvent/fight/demo_1001.amf"), 1u);
    EXPECT_EQ(fights->fightObj.begin()->second->fightId, 1001);

    auto chatPool = poolOf<ChatPool>(chat);
    ASSERT_TRUE(chatPool->bg);
    ASSERT_EQ(chatPool->roleList.size(), 2u);
    EXPECT_TRUE(chatPool->roleList[0]->nameSp());
    // A role stands at half the stage plus an offset from a site table: the first role reads table
    // A, the second table B, both at index 1.
    EXPECT_EQ(chatPool->roleList[0]->x, DisplayObject3D::widthHalf + UiConfig::ROLE_SITE_A[1].x);
    EXPECT_EQ(chatPool->roleList[1]->y, DisplayObject3D::heightHalf + UiConfig::ROLE_SITE_B[1].y);
    chatPool->dispose();
    EXPECT_FALSE(chatPool->bg);
}

TEST_F(BaseTaskEventPoolTest, PoolsThatCannotLoadStillEndSoTheWorldOpens) {
    write("taskEvent/dialogue_9.xml", "<Dialogue><Step>a");                  // not XML
    write("taskEvent/chat_9.xml", "<Chat><Role pos=\"0\"/><Step/></Chat>");  // no background
    // The first three addresses climb out of the folder, are absolute or name a host, and are
    // refused by their form. The last two pass that check, but one names no file and the other is
    // no clip.
    write(
        "taskEvent/play_9.xml",
        "<Play><Step url=\"../../outside.skn\"/><Step url=\"/etc/passwd\"/><Step url=\"http://host/a.skn\"/>"
        "<Step url=\"taskEvent/missing.skn\"/><Step url=\"taskEvent/play_9.xml\"/></Play>");
    write("taskEvent/fight_9.xml", "<Fight><Step url=\"fight_9.xml\"/><Step url=\"../../x.amf\"/></Fight>");
    const Row missing = makeRow(4, 12345), broken = makeRow(4, 9), bare = makeRow(7, 9),
              movies = makeRow(3, 9), fights = makeRow(25, 9), cartoon3D = makeRow(32, 0);
    loadAll({missing, broken, bare, movies, fights, cartoon3D});
    // A script that fails to load still leaves a pool under its row, with no steps in it.
    EXPECT_EQ(poolOf<BaseTaskEventPool>(missing)->len, 0);
    EXPECT_EQ(poolOf<BaseTaskEventPool>(broken)->len, 0);
    EXPECT_FALSE(poolOf<ChatPool>(bare)->bg);
    EXPECT_TRUE(poolOf<CartoonPool>(movies)->mcPool.empty());
    EXPECT_TRUE(poolOf<FightPool>(fights)->fightObj.empty());
    EXPECT_FALSE(poolOf<Cartoon3DPool>(cartoon3D)->isLoading);
    EXPECT_EQ(loadOvers, 1);
    const auto refused = std::count_if(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("which is refused") != std::string::npos;
    });
    // Three from the play script and one from the fight script ("../../x.amf"): 3 + 1 = 4.
    EXPECT_EQ(refused, 4);
}

TEST_F(BaseTaskEventPoolTest, EveryLoadOfARowCountsAndTheLastPoolStandsForIt) {
    const Row one = makeRow(4, 1001), other = makeRow(4, 1001);
    BaseTaskEventPool::load(one);
    // A copy of the pointer, which keeps the first pool alive for the checks after the second load
    // has taken its place in dict.
    const auto first = BaseTaskEventPool::dict[one];
    BaseTaskEventPool::load(one);
    BaseTaskEventPool::load(other);
    // The two loads of one and the single load of other are counted apart, though dict ends with
    // two entries.
    EXPECT_EQ(BaseTaskEventPool::loadingNum, 3);
    EXPECT_NE(BaseTaskEventPool::dict[one], first);
    ASSERT_TRUE(loop().runUntil([] { return BaseTaskEventPool::loadingNum == 0; }));
    EXPECT_FALSE(first->isLoading);  // the replaced one ended its loading too
    EXPECT_EQ(BaseTaskEventPool::dict.size(), 2u);
}

TEST_F(BaseTaskEventPoolTest, ARowsPoolIsReleasedAtALaterReleaseOnceTheRowIsNoLongerPending) {
    const Row a = makeRow(7, 1001), b = makeRow(7, 1001), c = makeRow(4, 1001);
    loadAll({a, b, c});
    const auto chatA = poolOf<ChatPool>(a);
    TaskEventData::needHandleDataList = {a};
    BaseTaskEventPool::del(a);
    BaseTaskEventPool::del(b);
    // b is not pending and yet stays queued, because a row is not released by the del call that
    // queues it.
    EXPECT_EQ(BaseTaskEventPool::needDel, (std::vector<Row>{a, b}));  // a still pending
    EXPECT_TRUE(chatA->bg);
    TaskEventData::needHandleDataList.clear();
    poolOf<BaseTaskEventPool>(b)->isUsing = true;
    const auto chatB = poolOf<ChatPool>(b);
    // Its use here is the sweep: the call goes through the rows queued before, now that a has left
    // needHandleDataList.
    BaseTaskEventPool::del(makeRow(21, 0));  // a row without a pool queues nothing
    EXPECT_TRUE(BaseTaskEventPool::needDel.empty());
    EXPECT_FALSE(chatA->bg);  // disposed
    EXPECT_TRUE(chatB->bg);   // in use: only forgotten
    // Both a and b are out of dict, whether disposed or not; c, which was never given to del,
    // remains.
    EXPECT_EQ(BaseTaskEventPool::dict.size(), 1u);
}

}  // namespace
