/*
 * Checks the views of wild NPCs and boxes: how they stand, when they leave, and what a tap or an
 * attempt to open a box does. Records go into MapRoleData and are announced with ADD_MAP_NPC,
 * after which WildNpcManager holds one view per record. The tap and box tests call the static
 * handlers on WildNpcView directly and read the result from the toast, the dialog, the busy
 * indicator and the server's log. Pools, current record and feature flags are static, so the
 * tear-down resets them before the scene goes.
 */
#include "game/view/game/active/WildNpcView.h"

#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapWildNpcInfo.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/WildPack.h"
#include "game/view/ViewManager.h"
#include "game/view/game/active/RoleIcon.h"
#include "game/view/game/manager/WildNpcManager.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/loop/Random.h"

namespace {

using namespace scenetest;

class WildNpcViewTest : public SceneTest {
protected:
    void TearDown() override {
        WildNpcManager::init();
        WildNpcManager::currentInfo.reset();
        FunOpenData::data.clear();
        NormalWarn::reset();
        MapData::state = MapData::WORLD;
        SceneTest::TearDown();
    }
    std::shared_ptr<MapWildNpcInfo> npc(double x, double y, int type = MapWildNpcInfo::WILD,
                                        int state = MapWildNpcInfo::STATE_NORMAL, int style = 44) {
        auto info = std::make_shared<MapWildNpcInfo>();
        info->x = x;
        info->y = y;
        info->type = type;
        info->state = state;
        info->styleId = style;
        info->name = "Box<1>";
        info->needKey = 0;
        // Keyed by x, then y: a second record at the same point would replace the first. It is
        // stored before the event so that listeners can look it up.
        MapRoleData::wildData[x][y] = info;
        EventManager::dispatchEvent(MapRoleData::ADD_MAP_NPC, rt::Value(info));
        return info;
    }
    std::shared_ptr<WildNpcView> view(const std::shared_ptr<MapWildNpcInfo>& info) {
        // The key is the record's address, not its position, so a new record at an old position
        // counts as another NPC.
        auto found = WildNpcManager::POOL.find(info.get());
        return found == WildNpcManager::POOL.end() ? nullptr : found->second;
    }
    size_t wildRequests() {
        // Gives a request just sent 1 ms of virtual time to reach the log. The count is for the
        // whole test so far.
        loop.advance(1);
        size_t n = 0;
        for (const auto& f : log().frames) n += f.id == PackConfig::WILD && f.type == WildPack::OPEN_BOX;
        return n;
    }
};

TEST_F(WildNpcViewTest, StandsInItsFacingAndFollowsItsRecord) {
    auto info = npc(1100, 1000, MapWildNpcInfo::WILD, MapWildNpcInfo::STATE_DEAD);
    auto v = view(info);
    ASSERT_TRUE(v);
    EXPECT_TRUE(inScene(*v));
    EXPECT_EQ(v->currentDir, 2);
    EXPECT_EQ(v->currentAction, "dead");
    int updates = 0;
    v->addEventListener(BaseRole::INFO_UPDATE, rt::listener([&](const rt::Value&) { ++updates; }));
    info->state = MapWildNpcInfo::STATE_FIGHTING;
    // Changing the state alone does nothing visible; the dispatch on the record makes the view
    // read it again and send one INFO_UPDATE of its own.
    info->dispatchEvent(MapWildNpcInfo::UPDATE, true);
    EXPECT_EQ(v->currentAction, "stand");
    EXPECT_EQ(v->forks()->parent(), v.get());
    EXPECT_EQ(updates, 1);

    // The camera moves to region (1, 0): the NPC left behind goes.
    MapData::update(4000, 1000);
    EXPECT_FALSE(view(info));
    EXPECT_FALSE(MapRoleData::getWild(1100, 1000));
    EXPECT_FALSE(v->parent());
}

// The return to the login screens forgets the records without a removal
// for each: their views must go with them, or every lost connection leaves
// one per wild role in the pool, on the hub and in memory.
TEST_F(WildNpcViewTest, TheReturnToTheLoginScreensTakesTheViewsWithTheRecords) {
    // A weak pointer, because a shared one held here would keep the view alive and the check for
    // expiry could never succeed.
    std::weak_ptr<WildNpcView> before = view(npc(1100, 1000));
    ASSERT_FALSE(before.expired());

    ViewManager::showMainLogin();
    EXPECT_TRUE(WildNpcManager::POOL.empty());
    EXPECT_TRUE(before.expired());

    // The next session sends the same role again: it has one view.
    auto again = npc(1100, 1000);
    EXPECT_EQ(WildNpcManager::POOL.size(), 1u);
    EXPECT_TRUE(view(again));
}

TEST_F(WildNpcViewTest, FacingSixIsMirroredInAboutHalfTheViewsAndKept) {
    // The fixed seed makes the 200 draws the same on every run.
    rt::Random::setSeed(21);
    int mirrored = 0;
    for (int i = 0; i < 200; ++i) {
        // Each record gets its own x, from 1000 to 1199, so none replaces another in wildData.
        auto info = npc(1000 + i, 1000, MapWildNpcInfo::WILD, MapWildNpcInfo::STATE_NORMAL, 64);
        auto v = view(info);
        const int dir = v->currentDir;
        ASSERT_TRUE(dir == 4 || dir == 6);
        mirrored += dir == 4;
        // An update must keep the facing chosen at creation; a new draw here would make the NPC
        // flip while it stands.
        info->dispatchEvent(MapWildNpcInfo::UPDATE, true);
        EXPECT_EQ(v->currentDir, dir);
    }
    // With even chances, 100 of 200 are expected with a standard deviation of about 7, so the
    // bounds lie some four deviations out on either side.
    EXPECT_GT(mirrored, 70);
    EXPECT_LT(mirrored, 130);
    // A style outside the table still stands.
    EXPECT_EQ(view(npc(900, 900, 0, 1, 12345))->currentAction, "stand");
}

TEST_F(WildNpcViewTest, NotDrawnOnTheGuildOrBossMaps) {
    for (int state : {MapData::GANG, MapData::BOSS}) {
        MapData::state = state;
        // The NPC is placed from the camera's centre. Adding the state's value to y gives the two
        // rounds different keys in wildData. The view exists in both, but has no parent.
        auto v = view(npc(MapData::centerX(), MapData::centerY() + state));
        ASSERT_TRUE(v);
        EXPECT_FALSE(v->parent());
    }
}

TEST_F(WildNpcViewTest, TapsByTypeAndState) {
    struct Case {
        int type, state;
        bool open;
        int toast;  // 0: none
    };
    const Case cases[] = {
        {MapWildNpcInfo::WILD, 0, false, 395},        {MapWildNpcInfo::WILD, 2, false, 396},
        {MapWildNpcInfo::WILD, 3, false, 0},          {MapWildNpcInfo::BOX, 0, false, 397},
        {MapWildNpcInfo::MATE_EQU_BOX, 0, true, 257}, {MapWildNpcInfo::ADVENTURE, 1, false, 99996},
    };
    for (const Case& c : cases) {
        FunOpenData::data[WildNpcView::MATE_EQUIP_BOX] = c.open;
        // Clears the last toast and attaches the layer again. Otherwise the row that expects no
        // toast, wild state 3, would still read message 396 from the row before it.
        Message::reset();
        Message::init(toastLayer);
        auto info = std::make_shared<MapWildNpcInfo>();
        info->type = c.type;
        info->state = c.state;
        WildNpcView::onClickS(info);
        EXPECT_EQ(lastToast(), c.toast ? LanguageConfig::getMsg(c.toast) : "") << c.type << "/" << c.state;
        // A wild NPC becomes the current record in all three of its rows, even when a toast
        // appears. For the other types the pointer may still hold an earlier record, so it is
        // compared with this row's own.
        EXPECT_EQ(WildNpcManager::currentInfo == info, c.type == MapWildNpcInfo::WILD);
        EXPECT_FALSE(NormalWarn::isShowing());
    }
    // A closed partner-equipment box names the task that opens it.
    FunOpenData::data.clear();
    // With the flags cleared there is no entry for the feature, and that counts as closed.
    auto closed = std::make_shared<MapWildNpcInfo>();
    closed->type = MapWildNpcInfo::MATE_EQU_BOX;
    WildNpcView::onClickS(closed);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1248) + "  " + LanguageConfig::getMsg(1252));

    // A closed box asks first, with the server's name escaped.
    auto box = std::make_shared<MapWildNpcInfo>();
    box->type = MapWildNpcInfo::BOX;
    box->state = MapWildNpcInfo::STATE_NORMAL;
    box->name = "<b>";
    WildNpcView::onClickS(box);
    EXPECT_TRUE(NormalWarn::isShowing());
    // The name <b> must arrive as text and not as markup; the question mark directly after it
    // belongs to the dialog's sentence.
    EXPECT_NE(NormalWarn::text().find("&lt;b&gt;?"), std::string::npos);
}

TEST_F(WildNpcViewTest, OpeningABoxNeedsTheKeysAndAlwaysEndsTheWait) {
    auto info = npc(1100, 1000, MapWildNpcInfo::BOX);
    // One key too many asked for: refused before any request.
    info->needKey = 1;
    // The player holds no keys here: a need of 1 is refused, and a need of 0 passes below.
    WildNpcView::openBox(info);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(99988));
    EXPECT_EQ(wildRequests(), 0u);

    // Exactly the keys held: the request goes, behind the busy indicator.
    info->needKey = 0;
    WildNpcView::openBox(info);
    EXPECT_TRUE(SmallLoading::isShow());
    EXPECT_EQ(wildRequests(), 1u);
    // The reply carries the same id and type as the request. The indicator must go away on it,
    // which is what the loop waits for.
    server.push({PackConfig::WILD, WildPack::OPEN_BOX, packtest::text("[1]"), false, 0});
    ASSERT_TRUE(loop.runUntil([] { return !SmallLoading::isShow(); }));
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(256));

    // No answer: the wait ends after its time-out, with a word.
    WildNpcView::openBox(info);
    EXPECT_TRUE(SmallLoading::isShow());
    // The wait has to be over 15101 ms after the request. This is virtual time, so the test does
    // not really pause.
    loop.advance(15001);
    loop.advance(100);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1111));
}

}  // namespace
