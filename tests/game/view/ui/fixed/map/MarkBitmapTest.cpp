// The minimaps' marks: one per other player and wild NPC of the scene, at
// its place in the shown area, with the picture of its kind, named on the
// big map, and back in the pool when the role or the map goes. Also the
// place names and building stages of the guild scenes.
#include "game/view/ui/fixed/map/MarkBitmap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../../../ViewFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleInfo.h"
#include "game/data/map/MapWildNpcInfo.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/game/active/PlayerView.h"
#include "game/view/game/active/WildNpcView.h"
#include "game/view/game/manager/PlayerManager.h"
#include "game/view/game/manager/WildNpcManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/map/BigMap.h"
#include "game/view/ui/fixed/map/MapMark.h"
#include "game/view/ui/fixed/map/SmallMap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// Reads a file under the source tree's assets/ui folder whole. A file that cannot be opened gives
// an empty string instead of an error here.
std::string readAsset(const char* name) {
    std::ifstream in(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class MarkBitmapTest : public viewtest::ViewFixture {
protected:
    // The skin and the view centre are set before the stage is built, and the loop then runs until
    // UiLoader is idle, because the assertion at the end needs the small map with its skin loaded.
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(SmallMap::skinUrl(), readAsset("smallMap.skn"));
        MapData::init();
        // The edge cases of the first test depend on this centre: with it, x 1 and 3071 lie inside
        // the shown region, 0 and 3072 outside.
        MapData::update(1000, 1000);
        stage = worldStage();
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        map = UiLayer::instance->fixedLayer->smallMap;
        ASSERT_TRUE(map && map->skinOf());
    }
    // The pools, guild data, region data and map state are static and would carry over into the
    // next test. The maps are hidden first, so that they give up their marks before the roles
    // behind them are dropped.
    void TearDown() override {
        map->hide();
        if (map->bigMap()) map->bigMap()->hide();
        PlayerManager::POOL.clear();
        WildNpcManager::POOL.clear();
        LeagueData::selfLeagueVO.reset();
        LeagueFightData::defenseLeagueVO.reset();
        LeagueBuildingData::leagueBuildingObj.clear();
        RegData::init();
        MapData::init();
        MapData::state = -1;
        ViewFixture::TearDown();
    }
    // Adds a player the way the scene does: the view goes into the pool under its uid, then the
    // event announces it. A map on show marks the role on the event; a map shown later has to find
    // it in the pool. Using a uid twice replaces the pool entry.
    std::shared_ptr<PlayerView> player(int uid, double x, double y, int guildId = 0) {
        auto info = std::make_shared<MapRoleInfo>();
        info->uid = uid;
        info->baseRoleVO = std::make_shared<BaseRoleVO>();
        info->baseRoleVO->name = "P" + std::to_string(uid);
        info->baseRoleVO->guildId = guildId;
        auto view = std::make_shared<PlayerView>(info);
        view->x = x;
        view->y = y;
        PlayerManager::POOL[uid] = view;
        EventManager::dispatchEvent(PlayerManager::ADD_PLAYER_VIEW_EVENT, rt::Value(view));
        return view;
    }
    // The NPC counterpart of player(). The name comes from x, so an NPC at 1100 is called "N1100";
    // the quality matters to the colour of its label on the big map.
    std::shared_ptr<WildNpcView> npc(double x, double y, int type, int state, int quality = 3) {
        auto info = std::make_shared<MapWildNpcInfo>();
        info->x = x;
        info->y = y;
        info->type = type;
        info->state = state;
        info->quality = quality;
        info->name = "N" + std::to_string(int(x));
        auto view = std::make_shared<WildNpcView>(info);
        view->x = x;
        view->y = y;
        // NPCs are keyed by the address of their info, so two NPCs with equal values still get
        // separate entries.
        WildNpcManager::POOL[info.get()] = view;
        EventManager::dispatchEvent(WildNpcManager::ADD_WILD_VIEW_EVENT, rt::Value(view));
        return view;
    }
    // Walks the map's linked list of marks. A mark counts while it is listed, even if it is not
    // displayed, as with a dead monster's mark.
    static size_t count(const BaseMap& m) {
        size_t n = 0;
        for (const MarkBitmap* at = m.marksHead().get(); at; at = at->next.get()) ++n;
        return n;
    }
    // The mark that follows a role, or null.
    static std::shared_ptr<MarkBitmap> markOf(const BaseMap& m, const BaseRole& role) {
        // Marks refer to their roles weakly, so one whose role is gone locks to null and cannot
        // match. Roles are compared by address, not by uid.
        for (auto at = m.marksHead(); at; at = at->next) {
            if (at->roleView.lock().get() == &role) return at;
        }
        return nullptr;
    }
    // The container that marks are displayed in. The skin owns it, so the raw pointer is good only
    // as long as the skin keeps that child.
    static const rt::DisplayObjectContainer* markMc(const BaseMap& m) {
        return m.skinOf()->getChild<rt::DisplayObjectContainer>("markMc").get();
    }
    // Opens the big map by a tap inside the small map's frame, so the small map's own tap handling
    // is what creates and shows it.
    std::shared_ptr<BigMap> openBig() {
        tapOn(*stage, 840, 100);
        return map->bigMap();
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<SmallMap> map;
};

TEST_F(MarkBitmapTest, AMarkFollowsItsRoleInsideTheShownRegionOnly) {
    auto p = player(7, 1500, 1000);
    auto mark = markOf(*map, *p);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->parent(), markMc(*map));
    // The middle of the mark, not its corner, sits on the role's scaled position, hence half the
    // picture's size is taken off.
    EXPECT_DOUBLE_EQ(mark->x(), 1500 * UiConfig::SMALL_MAP_SIZE_X - mark->width() / 2);
    EXPECT_DOUBLE_EQ(mark->y(), 1000 * UiConfig::SMALL_MAP_SIZE_Y - mark->height() / 2);

    struct Case {
        double x, y;
        bool shown;
    };
    // Both edges of the region are outside it; so is the neighbour region.
    for (const Case& c : {Case{0, 1000, false}, Case{1500, 0, false}, Case{3072, 1000, false},
                          Case{3500, 1000, false}, Case{1, 2047, true}, Case{3071, 1, true}}) {
        // The new place is announced by the event after both coordinates are set. The shown cases
        // come last, so they also prove that a mark taken off the map returns to it.
        p->x = c.x;
        p->y = c.y;
        p->dispatchEvent(BaseRole::XY_CHANGE, true);
        EXPECT_EQ(mark->parent() != nullptr, c.shown) << c.x << "," << c.y;
    }

    // The role goes: its mark leaves the map and waits in the pool.
    const size_t pooled = MapMark::poolSize();
    p->dispose();
    EXPECT_FALSE(mark->parent());
    EXPECT_EQ(count(*map), 0u);
    EXPECT_EQ(MapMark::poolSize(), pooled + 1);
    // The local pointer still holds the mark, so this shows that the pool hands out the very
    // object just returned, not a new one.
    EXPECT_EQ(MapMark::getMarkBitmap(), mark);
}

TEST_F(MarkBitmapTest, ThePictureSaysWhatTheRoleIs) {
    auto own = std::make_shared<LeagueVO>();
    own->leagueId = 5;
    LeagueData::selfLeagueVO = own;
    // Guild 9 differs from the own guild 5 on purpose: the same player must be drawn as an ally
    // here and as a foe on the battlefield.
    auto ally = player(1, 1500, 1000, 9);
    auto task = npc(1100, 900, MapWildNpcInfo::ADVENTURE, MapWildNpcInfo::STATE_NORMAL);
    auto box = npc(1200, 900, MapWildNpcInfo::BOX, MapWildNpcInfo::STATE_NORMAL);
    auto mateBox = npc(1300, 900, MapWildNpcInfo::MATE_EQU_BOX, MapWildNpcInfo::STATE_NORMAL);
    auto mob = npc(1400, 900, MapWildNpcInfo::WILD, MapWildNpcInfo::STATE_FIGHTING);
    // A dead monster keeps a listed mark without picture or parent, so that a later change of its
    // state has a mark to bring back.
    auto dead = npc(1500, 900, MapWildNpcInfo::WILD, MapWildNpcInfo::STATE_DEAD);
    // Outside the guild battlefield another guild is no foe.
    EXPECT_EQ(markOf(*map, *ally)->bitmapData(), MapMark::ally);
    EXPECT_EQ(markOf(*map, *task)->bitmapData(), MapMark::task);
    EXPECT_EQ(markOf(*map, *box)->bitmapData(), MapMark::chest);
    EXPECT_EQ(markOf(*map, *mateBox)->bitmapData(), MapMark::chest);
    EXPECT_EQ(markOf(*map, *mob)->bitmapData(), MapMark::mob);
    EXPECT_FALSE(markOf(*map, *dead)->bitmapData());
    EXPECT_FALSE(markOf(*map, *dead)->parent());
    EXPECT_FALSE(markOf(*map, *ally)->text);  // the small map names nobody

    // On the battlefield no NPC is marked, and other guilds are foes.
    map->hide();
    MapData::changeState(MapData::GANG_FIGHT);
    MapData::update(1000, 1000);
    map->show();
    // The pool still holds the player and all five NPCs, so a count of 1 shows that the scene
    // filters them when the marks are rebuilt.
    EXPECT_EQ(count(*map), 1u);
    EXPECT_EQ(markOf(*map, *ally)->bitmapData(), MapMark::mob);
    auto friendly = player(2, 1600, 1000, 5);
    EXPECT_EQ(markOf(*map, *friendly)->bitmapData(), MapMark::ally);
    // An NPC that arrives while the battlefield map is showing is refused as well: the count stays
    // at the two players.
    npc(1700, 900, MapWildNpcInfo::WILD, MapWildNpcInfo::STATE_NORMAL);
    EXPECT_EQ(count(*map), 2u);
}

TEST_F(MarkBitmapTest, ShowingAgainKeepsOneMarkPerRoleAndHidingEmptiesTheList) {
    player(1, 1500, 1000);
    npc(1100, 900, MapWildNpcInfo::WILD, MapWildNpcInfo::STATE_NORMAL);
    EXPECT_EQ(count(*map), 2u);
    // Showing a map that is already shown must not add a second mark for a role it has marked.
    map->show();
    map->show();
    EXPECT_EQ(count(*map), 2u);
    EXPECT_EQ(markMc(*map)->numChildren(), 4);  // region, player, two marks
    const size_t pooled = MapMark::poolSize();
    map->hide();
    EXPECT_EQ(count(*map), 0u);
    EXPECT_EQ(markMc(*map)->numChildren(), 2);
    EXPECT_EQ(MapMark::poolSize(), pooled + 2);
    // A hidden map hears no new roles.
    player(2, 1600, 1000);
    EXPECT_EQ(count(*map), 0u);
}

TEST_F(MarkBitmapTest, TheBigMapNamesEachMarkAndADeadMonsterLosesItsName) {
    auto big = openBig();
    ASSERT_TRUE(big && big->isShow);
    // Added after the big map opened, so its mark and label come from the event, not from the
    // marks made at opening.
    auto monster = npc(1100, 900, MapWildNpcInfo::WILD, MapWildNpcInfo::STATE_NORMAL, 4);
    auto mark = markOf(*big, *monster);
    ASSERT_TRUE(mark && mark->text);
    EXPECT_EQ(mark->text->text(), "N1100");
    EXPECT_EQ(mark->text->parent(), markMc(*big));
    EXPECT_EQ(mark->text->getTextFormat().color, UiConfig::qualityToColor(4));
    // The label sits above the mark with a gap. It starts half its width left of the mark's x, in
    // whole pixels: a width of 41.6 is cut to 41 and halved to 20.
    EXPECT_DOUBLE_EQ(mark->text->y(), mark->y() - mark->text->textHeight() - MarkBitmap::LABEL_GAP);
    EXPECT_DOUBLE_EQ(mark->text->x(), mark->x() - (int(mark->text->textWidth()) >> 1));

    // The state is a plain field, so the event must follow it. Death detaches mark and label but
    // keeps both objects, and the same ones return below.
    monster->info->state = MapWildNpcInfo::STATE_DEAD;
    monster->dispatchEvent(BaseRole::INFO_UPDATE, true);
    EXPECT_FALSE(mark->parent());
    EXPECT_FALSE(mark->text->parent());
    monster->info->state = MapWildNpcInfo::STATE_NORMAL;
    monster->dispatchEvent(BaseRole::INFO_UPDATE, true);
    EXPECT_EQ(mark->parent(), markMc(*big));
    EXPECT_EQ(mark->text->parent(), markMc(*big));

    // A player's name is shown as it is, never read as markup.
    auto p = player(3, 1500, 1000);
    p->info->baseRoleVO->name = "<b>A&B</b>";
    p->dispatchEvent(BaseRole::INFO_UPDATE, true);
    EXPECT_EQ(markOf(*big, *p)->text->text(), "<b>A&B</b>");
}

TEST_F(MarkBitmapTest, TheGuildScenesNameTheirGuildsAsTheyAre) {
    auto nameOf = [this] { return map->skinOf()->getChild<rt::TextField>("nameTxt")->text(); };
    const std::string battlefield = LanguageConfig::getMsg(1101);
    map->hide();
    MapData::changeState(MapData::GANG_FIGHT);
    MapData::update(1000, 1000);
    map->show();
    EXPECT_EQ(nameOf(), battlefield);
    auto defense = std::make_shared<LeagueVO>();
    // The name itself looks like markup, while the scene adds its own angle brackets around it.
    // The expected text therefore has doubled brackets, and none of them may be read as a tag.
    defense->leagueName = "<i>A&B</i>";
    LeagueFightData::defenseLeagueVO = defense;
    // The map is already showing here; another show() is enough to refresh the place name.
    map->show();
    EXPECT_EQ(nameOf(), "<<i>A&B</i>>" + battlefield);

    auto own = std::make_shared<LeagueVO>();
    own->leagueName = "Own";
    LeagueData::selfLeagueVO = own;
    map->hide();
    MapData::changeState(MapData::GANG);
    MapData::update(1000, 1000);
    map->show();
    EXPECT_EQ(nameOf(), "<Own>");
}

TEST_F(MarkBitmapTest, TheGuildStationShowsWhichBuildingsTheGuildHas) {
    map->hide();
    MapData::changeState(MapData::GANG);
    MapData::update(1000, 1000);
    map->show();
    // The buildings are keyed by type, and a type that is present counts as built: 23 stands on
    // frame 2, the absent 34 on frame 1. The data is set before the big map opens, as its picture
    // is staged from it.
    LeagueBuildingData::leagueBuildingObj = {{23, std::make_shared<LeaguebuildingVO>()}};
    auto big = openBig();
    ASSERT_TRUE(big);
    auto picture = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(big->regPicture());
    ASSERT_TRUE(picture);
    // Right under the marks and on their origin, above the skin's panel.
    const auto& skin = *big->skinOf();
    EXPECT_EQ(skin.getChildIndex(picture.get()) + 1, skin.getChildIndex(markMc(*big)));
    EXPECT_EQ(picture->x(), markMc(*big)->x());
    EXPECT_EQ(picture->y(), markMc(*big)->y());
    EXPECT_EQ(picture->getChild<rt::MovieClip>("type_23_mc")->currentFrame(), 2);
    EXPECT_EQ(picture->getChild<rt::MovieClip>("type_34_mc")->currentFrame(), 1);

    // The right half of the guild map, once the view centre is there.
    LeagueBuildingData::leagueBuildingObj = {{35, std::make_shared<LeaguebuildingVO>()}};
    MapData::update(5000, 1000);
    EventManager::dispatchEvent(MapData::CENTER_CHANGE, true);
    // The picture is fetched again, since the right half has its own building clips and the
    // earlier pointer may belong to the left half.
    picture = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(big->regPicture());
    EXPECT_EQ(picture->getChild<rt::MovieClip>("type_29_mc")->currentFrame(), 1);
    EXPECT_EQ(picture->getChild<rt::MovieClip>("type_35_mc")->currentFrame(), 2);
}

// One frame per 20 building levels, frame 1 for none, for each building
// type listed for the owner's sect.
TEST_F(MarkBitmapTest, TheBigMapShowsTheRegionsBuildingsByTheirLevels) {
    auto region = std::make_shared<RegVO>();
    region->baseRoleVO = std::make_shared<BaseRoleVO>();
    RegData::setReg(region);
    auto big = openBig();
    ASSERT_TRUE(big);
    // Both ends of a step are covered: levels 1 and 20 give frame 2, 21 already gives 3, and 100
    // gives 6, which is the level divided by 20, rounded up, plus one.
    for (const auto& [lv, frame] : {std::pair{0, 1}, {1, 2}, {20, 2}, {21, 3}, {100, 6}}) {
        region->buildingLvList[14] = lv;
        // The big map stays open through the loop, so the changed level reaches the picture by
        // these two calls and not by a new opening.
        big->refreshBigMap();
        big->onRegChange();
        auto picture = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(big->regPicture());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->name(), "mapMc");
        EXPECT_EQ(picture->getChild<rt::MovieClip>("type_14_mc")->currentFrame(), frame) << "level " << lv;
    }
}

}  // namespace
