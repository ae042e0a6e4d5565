/*
 * Shows a role's tip on a real layer and reads back what it parented, wrote and measured. A test
 * places a role with role(), gives it buffs with carry() and skills with learn(), and only then
 * calls show(), which lays the tip out from the role's state at that moment. The buff and skill
 * tables, the fight data and the shared pieces of BaseTips are static, so SetUp fills what a test
 * relies on and TearDown empties it again. The last test goes in through the event a tapped role
 * sends instead of calling show() itself.
 */
#include "game/view/fight/overlay/tips/RoleTips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FightOverlayFixture.h"
#include "../scene/FightStage.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/SkillTable.h"
#include "game/view/fight/buff/Buff.h"
#include "game/view/fight/overlay/tips/TipsBuffListTile.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using namespace fightstage;

// The tip over fight roles placed as in a fight, with the shared tip pieces
// of the public skins.
class RoleTipsTest : public fightoverlay::FightOverlayTest {
protected:
    // The tables are filled once here and looked up by id in the tests, so a new case needs its
    // row added here before carry() or learn() can name it. The four buff rows cover one of either
    // kind that is listed and two reasons for being left out.
    void SetUp() override {
        FightOverlayTest::SetUp();
        TipsManager::init(tipsLayer);
        ViewManager::ALL_LAYER->addChild(tipsLayer);
        FightData::fightInfo = std::make_shared<FightInfo>();
        buffRow(5001, 31, 0, false);     // a buff
        buffRow(5002, 32, 0, true);      // a debuff
        buffRow(5003, 33, 5001, false);  // part of 5001: not listed
        buffRow(5004, 0, 0, true);       // no icon: not listed
        skillRow(801, "降龙", 4);
        skillRow(802, "伏虎", 2);
        tips = std::make_shared<RoleTips>();
    }
    void TearDown() override {
        // The tip is taken off its layer while it still exists, and the base fixture goes last
        // because the steps before it still work on what it set up.
        TipsManager::hide();
        tips.reset();
        FightMain::reset();
        FightData::fightInfo.reset();
        BuffTable::data.clear();
        SkillTable::data.clear();
        FightOverlayTest::TearDown();
    }
    // A mainBuffId other than 0 makes the row a part of that buff. The name is built from the id,
    // so a test can tell from the text alone which row a tile shows: 5002 gives "状态5002".
    static void buffRow(int id, int icon, int mainBuffId, bool isDeBuff) {
        auto row = std::make_shared<BuffTableVO>();
        row->id = id;
        row->icon = icon;
        row->name = "状态" + std::to_string(id);
        row->mainBuffId = mainBuffId;
        row->isDeBuff = isDeBuff;
        BuffTable::data[id] = row;
    }
    static void skillRow(int id, const char* name, int quality) {
        auto row = std::make_shared<SkillTableVO>();
        row->name = name;
        row->quality = quality;
        SkillTable::data[id] = row;
    }
    // Places one role and returns it with known values for the title and the HP bar. The seat is
    // used directly as the index into the team's vector, and a team other than "a" is looked up on
    // side b. The name carries tags on purpose, to show that the title does not interpret them.
    static std::shared_ptr<FightRole> role(const char* team, int seat) {
        place(record(team, seat));
        auto& vec = std::string(team) == "a" ? FightMain::roleVecterA : FightMain::roleVecterB;
        auto r = vec[static_cast<size_t>(seat)];
        r->fightRoleBaseVo->baseRoleVO->name = "<b>林</b>";
        r->fightRoleBaseVo->baseRoleVO->lv = 42;
        r->fightRoleBaseVo->hp = 350;
        return r;
    }
    // Puts the buff straight into the role's list. The table row is fetched here, so the id must
    // be one that SetUp entered. The layer count belongs to the report, not to the row, which lets
    // two roles carry the same buff at different heights.
    static void carry(FightRole& r, int buffId, int layer = 1) {
        auto buff = std::make_shared<Buff>(r);
        buff->buffTableVO = BuffTable::data[buffId];
        buff->buffReportVO = std::make_shared<BuffReportVO>();
        buff->buffReportVO->buffTableId = buffId;
        buff->buffReportVO->layer = layer;
        r.buffList.buffList.push_back(buff);
    }
    // The seat here is the slot in the role's skill list, not its place in the formation; the
    // tip's row of the same index shows it.
    static void learn(FightRole& r, size_t seat, int skillId) {
        auto skill = std::make_shared<SkillVO>();
        skill->tableId = skillId;
        r.fightRoleBaseVo->skillList[seat] = skill;
    }
    // True only for a direct child of this tip. A piece that was never created counts as absent,
    // and so does a shared piece that exists but hangs elsewhere, which is why the parent is
    // compared and not just the pointer.
    bool has(const std::shared_ptr<rt::DisplayObject>& part) const {
        return part && part->parent() == tips.get();
    }
    std::string title() const { return BaseTips::txtList[0]->text(); }

    std::shared_ptr<rt::Sprite> tipsLayer = std::make_shared<rt::Sprite>();
    std::shared_ptr<RoleTips> tips;
};

TEST_F(RoleTipsTest, ASideARoleShowsItsBarsSkillsAndListedBuffs) {
    auto a2 = role("a", 2);
    // Slots 1 and 4 leave gaps between them, so the checks below show that a skill keeps the row
    // of its slot instead of moving up to the first free one.
    learn(*a2, 1, 801);
    learn(*a2, 4, 802);
    for (int id : {5001, 5002, 5003, 5004}) carry(*a2, id);
    tips->show(a2, 100, 100);

    EXPECT_EQ(tips->parent(), tipsLayer.get());
    EXPECT_EQ(title(), "Lv.42 <b>林</b>") << "the name is shown as text, not markup";
    EXPECT_EQ(tips->hpBar.skin->getChild<rt::TextField>("txt")->text(), "350/500");
    // 350 of 500 HP is a fill of 0.7.
    EXPECT_DOUBLE_EQ(tips->hpBar.getValue(), 0.7);
    EXPECT_EQ(tips->mpBar.skin->getChild<rt::TextField>("txt")->text(), "50/100");
    EXPECT_TRUE(has(BaseTips::line1));
    EXPECT_TRUE(has(tips->skillRows[1]));
    EXPECT_TRUE(has(tips->skillRows[4]));
    EXPECT_FALSE(has(tips->skillRows[0]));
    EXPECT_EQ(tips->skillRows[1]->getChild<rt::TextField>("txt")->text(), "降龙");
    // The dice frame follows the slot, not the quality of the skill: frames count from 1, so slot
    // 1 shows frame 2 and slot 4 shows frame 5.
    EXPECT_EQ(tips->skillRows[1]->getChild<rt::MovieClip>("diceMc")->currentFrame(), 2);
    EXPECT_EQ(tips->skillRows[4]->getChild<rt::MovieClip>("diceMc")->currentFrame(), 5);
    ASSERT_EQ(tips->buffs.size(), 1u);
    EXPECT_EQ(tips->buffs[0]->buffTableId, 5001);
    ASSERT_EQ(tips->deBuffs.size(), 1u);
    EXPECT_EQ(tips->deBuffs[0]->buffTableId, 5002);
    EXPECT_TRUE(has(tips->buffList->skin));
    EXPECT_TRUE(has(tips->deBuffList->skin));
    EXPECT_TRUE(has(BaseTips::line2));
    EXPECT_TRUE(has(BaseTips::line3));
    // The lists sit one above the other, each its fixed height apart.
    EXPECT_GE(tips->deBuffList->skin->y(), tips->buffList->skin->y() + tips->buffList->height);
    // The debuff list is the lowest piece here, so it sets the height. Its bottom edge is cut to a
    // whole number before the margin of 10 is added: a bottom at 300.6 would give 310.
    EXPECT_EQ(tips->tipsHeight,
              static_cast<int>(tips->deBuffList->skin->y() + tips->deBuffList->height) + 10);
}

TEST_F(RoleTipsTest, ASideBRoleHasNoSkillRowsAndUnlistedBuffsGiveNoRows) {
    auto b3 = role("b", 3);
    b3->fightRoleBaseVo->baseRoleVO->name = "林";
    // The role does have a skill, so the missing rows below come from its side and not from an
    // empty skill list.
    learn(*b3, 0, 801);
    carry(*b3, 5003);
    carry(*b3, 5004);
    tips->show(b3, 100, 100);
    EXPECT_FALSE(has(BaseTips::line1));
    for (const auto& row : tips->skillRows) EXPECT_FALSE(has(row));
    EXPECT_TRUE(tips->buffs.empty() && tips->deBuffs.empty());
    EXPECT_FALSE(has(BaseTips::line2));
    EXPECT_FALSE(has(tips->buffList->skin));
    EXPECT_EQ(tips->tipsWidth, 262) << "narrow content still gives the narrowest tip";

    // Shown again for another role, nothing of the first layout is left.
    auto a1 = role("a", 1);
    // With a buff but no debuff, one list has to appear while the other stays off, so the two are
    // laid out independently.
    carry(*a1, 5001);
    tips->show(a1, 100, 100);
    EXPECT_TRUE(has(tips->buffList->skin));
    EXPECT_FALSE(has(tips->deBuffList->skin));
    tips->hide();
    EXPECT_EQ(tips->numChildren(), 0);
    EXPECT_FALSE(tips->buffList->skin->parent());
}

TEST_F(RoleTipsTest, TheTipIsMovedUpOrLeftToStayOnTheStage) {
    auto b1 = role("b", 1);
    struct Case {
        double x, y;
        bool movedX, movedY;
    };
    // The axes are judged separately: the last case is too far right but not too low, so only x
    // changes. A moved tip ends flush with the stage edge.
    for (const Case& c : {Case{5, 5, false, false}, Case{900, 600, true, true}, Case{900, 10, true, false}}) {
        tips->show(b1, c.x, c.y);
        EXPECT_EQ(tips->x(), c.movedX ? StageManager::width - tips->tipsWidth : c.x) << c.x << "," << c.y;
        EXPECT_EQ(tips->y(), c.movedY ? StageManager::height - tips->tipsHeight : c.y) << c.x << "," << c.y;
    }
}

TEST_F(RoleTipsTest, TheBarShowsItsNumbersAsTheyAreAndClampsItsFill) {
    TipsBar bar;
    // The bar is set up on its own skin without a tip around it, so its values can be chosen
    // freely.
    bar.setup(rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(RoleTips::HP_BAR_SKIN));
    EXPECT_GT(bar.skinWidth, 0);
    struct Case {
        int value, maximum;
        const char* text;
        double fill;
    };
    // The text repeats both numbers even when they make no sensible ratio. The fill stays within 0
    // and 1, and a maximum of 0 gives an empty bar instead of a division by zero.
    for (const Case& c :
         {Case{0, 0, "0/0", 0}, Case{700, 500, "700/500", 1}, Case{250, 1000, "250/1000", 0.25}}) {
        bar.setValue(c.value, c.maximum);
        EXPECT_EQ(bar.skin->getChild<rt::TextField>("txt")->text(), c.text);
        // The fill is shown by sliding the bar left from its resting place, not by scaling it. At
        // 0.25 a bar 100 wide would sit 75 to the left; a full one rests at initLocation. One
        // pixel of rounding is allowed.
        EXPECT_NEAR(bar.barDisplayObject->x() - bar.initLocation,
                    -(1 - c.fill) * bar.barDisplayObject->width(), 1)
            << c.text;
    }
}

TEST_F(RoleTipsTest, ARowShowsTheLayerCountOfAStackedBuff) {
    auto b1 = role("b", 1);
    carry(*b1, 5001, 3);
    carry(*b1, 5002, 1);
    tips->show(b1, 0, 0);
    // 5001 is a buff and 5002 a debuff, so both are the first tile, but of different lists.
    auto stacked = std::dynamic_pointer_cast<TipsBuffListTile>(tips->buffList->list->getTile(0));
    auto single = std::dynamic_pointer_cast<TipsBuffListTile>(tips->deBuffList->list->getTile(0));
    ASSERT_TRUE(stacked && single);
    auto numOf = [](const TipsBuffListTile& tile) {
        auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(tile.skin);
        return skin->getChild<rt::DisplayObjectContainer>("mc")->getChild<rt::TextField>("numTxt")->text();
    };
    EXPECT_EQ(numOf(*stacked), "3");
    // A single layer leaves the number empty instead of showing 1.
    EXPECT_EQ(numOf(*single), "");
    auto nameOf = [](const TipsBuffListTile& tile) {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(tile.skin)->getChild<rt::TextField>(
            "nameTxt");
    };
    EXPECT_EQ(nameOf(*single)->text(), "状态5002");
    // Debuff names are red and buff names white.
    EXPECT_EQ(nameOf(*single)->textColor(), 0xFF0000u);
    EXPECT_EQ(nameOf(*stacked)->textColor(), 0xFFFFFFu);
}

// A tapped role opens its tip at the finger while the overlay shows.
TEST_F(RoleTipsTest, ATapOnARoleOpensItsTipFromTheOverlay) {
    auto b2 = role("b", 2);
    FightMain::fight2D->show();
    // The event carries just the role; the place comes from the last touch, so it has to be set
    // before the event is sent.
    Touch::absStageX = 40;
    Touch::absStageY = 60;
    EventManager::dispatchEvent(FightRole::SHOW_TIPS, rt::Value(b2));
    ASSERT_TRUE(FightMain::fight2D->roleTips);
    EXPECT_EQ(FightMain::fight2D->roleTips->parent(), tipsLayer.get());
    EXPECT_EQ(FightMain::fight2D->roleTips->x(), 40);
    EXPECT_EQ(FightMain::fight2D->roleTips->fightRoleBaseVo, b2->fightRoleBaseVo);
    FightMain::fight2D->hideTips();
    // hideTips() empties the tip but keeps the object, which is why it can still be asked for its
    // children here.
    EXPECT_EQ(FightMain::fight2D->roleTips->numChildren(), 0);
    FightMain::fight2D->hide();
}

}  // namespace
