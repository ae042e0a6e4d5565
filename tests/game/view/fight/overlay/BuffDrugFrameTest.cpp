// The fight overlay's row of buff drugs with the fight skins: an icon for
// each of the first five drugs in effect, what is left of each, and the
// tooltip a tap on an icon asks for below it.
#include "game/view/fight/overlay/BuffDrugFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FightOverlayFixture.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/BuffDrugData.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/tips/BaseTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

// Stage, panel and tip layer are real, so taps travel the display tree and the tip can be
// recognised by its parent. The drug list and both tables are static and outlive a test, which is
// why TearDown empties them.
class BuffDrugFrameTest : public fightoverlay::FightOverlayTest {
protected:
    void SetUp() override {
        FightOverlayTest::SetUp();
        ASSERT_TRUE(rt::ClassRegistry::instance().load(TOVAN_SOURCE_DIR "/assets/ui/fight.skn"));
        // The layer is a member of this fixture, so a tip whose parent is this layer is known to
        // be the one on display.
        TipsManager::init(tipsLayer);
        ViewManager::ALL_LAYER->addChild(tipsLayer);
        // The overlay's panel has its origin at the stage centre.
        panel->setX(480);
        panel->setY(320);
        stage->addChild(panel);
        // The server clock takes milliseconds while a drug's end time is in seconds: 1000 * 1000
        // ms is second 1000, so an UNTIL time of 1000 + 90 leaves 90 seconds.
        TimeUtils::setServerTime(1000 * 1000);
        // Drug 601 lasts until a time, the others some fights.
        for (int id : {101, 201, 301, 401, 501, 601}) {
            auto item = std::make_shared<ItemTableVO>();
            item->id = id;
            item->id_1 = id;
            item->name = "药" + std::to_string(id);
            item->mainType = 2;
            item->quality = 2;
            ItemTable::data[id] = item;
            auto buff = std::make_shared<BuffTableVO>();
            buff->id = id;
            buff->attr = 3;
            // Gives each drug its own bonus by integer division, 601 / 10 = 60 and 101 / 10 = 10,
            // so the "+60" and "+10" in the tip texts show whose row was read.
            buff->num = id / 10;
            BuffTable::data[id] = buff;
        }
        frame = std::make_shared<BuffDrugFrame>(panel);
    }
    void TearDown() override {
        // The tip and the frame go before the lists and tables they were built from are emptied.
        TipsManager::hide();
        frame.reset();
        BuffDrugData::data.clear();
        ItemTable::data.clear();
        BuffTable::data.clear();
        FightOverlayTest::TearDown();
    }
    static void drugs(std::initializer_list<std::tuple<int, int, double>> list) {
        // Replaces the whole list. The frame is not called here, so a test follows with show() or
        // align(); list order decides which icon a drug gets.
        BuffDrugData::data.clear();
        for (const auto& [id, type, time] : list) {
            auto vo = std::make_shared<BuffDrugVO>();
            vo->itemId = id;
            vo->type = type;
            vo->time = time;
            BuffDrugData::data.push_back(vo);
        }
    }
    void tapOn(const std::shared_ptr<rt::DisplayObject>& part) {
        // The bounds are taken in stage coordinates because the pointer is injected there. Press
        // and release fall on separate frames, and two more frames run before the caller looks for
        // a tip.
        const auto box = part->getBounds(stage.get());
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        stage->injectPointer(rt::PointerPhase::Down, x, y);
        frames(1);
        stage->injectPointer(rt::PointerPhase::Up, x, y);
        frames(2);
    }
    static std::string numText(const fight::BuffDrugIcon& icon) {
        return icon.skin()->getChild<rt::TextField>("numTxt")->text();
    }
    // The tooltip's row texts, top to bottom.
    std::vector<std::string> tipRows() const {
        // txtList is shared by the tips, so a field counts only when its parent is a tip lying on
        // this test's layer. Fields without a parent are passed over.
        std::vector<std::string> rows;
        for (const auto& field : BaseTips::txtList)
            if (field->parent() && field->parent()->parent() == tipsLayer.get())
                rows.push_back(field->text());
        return rows;
    }

    std::shared_ptr<rt::Sprite> tipsLayer = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> panel = std::make_shared<rt::Sprite>();
    std::shared_ptr<BuffDrugFrame> frame;
};

// Six drugs compete for five icons, so 501, the last in the list, gets none. Drug 601 ends at
// second 4725 with the clock at 1000, hence 3725 seconds left.
TEST_F(BuffDrugFrameTest, TheFirstFiveDrugsStandInARowWithWhatIsLeftOfEach) {
    drugs({{601, BuffDrugVO::UNTIL, 1000 + 3725},
           {101, BuffDrugVO::FIGHTS, 3},
           {201, BuffDrugVO::FIGHTS, 1500},
           {301, BuffDrugVO::FIGHTS, 1},
           {401, BuffDrugVO::FIGHTS, 1},
           {501, BuffDrugVO::FIGHTS, 1}});
    frame->show();
    const double width = frame->icon(0).skinWidth;
    // A zero width would still satisfy the position formula below with the icons nearly on top of
    // each other.
    ASSERT_GT(width, 0);
    for (size_t i = 0; i < BuffDrugFrame::ICON_NUM; ++i) {
        const auto& skin = frame->icon(i).skin();
        ASSERT_EQ(skin->parent(), panel.get()) << i;
        // The panel's origin is the stage centre.
        EXPECT_DOUBLE_EQ(skin->x(), -480 + BuffDrugFrame::ICON_X + i * (width + BuffDrugFrame::GAP_X)) << i;
        EXPECT_DOUBLE_EQ(skin->y(), -320 + BuffDrugFrame::ICON_Y) << i;
    }
    EXPECT_EQ(numText(frame->icon(0)), TimeUtils::getTimeStr(3725, 1));
    EXPECT_EQ(numText(frame->icon(1)), "3" + LanguageConfig::getMsg(99990));
    EXPECT_EQ(numText(frame->icon(2)), "999" + LanguageConfig::getMsg(99990));  // at most 999

    // Fewer drugs at the next fight's set-up take the spare icons away; the
    // fight's close takes them all.
    drugs({{101, BuffDrugVO::FIGHTS, 2}});
    frame->align();
    EXPECT_TRUE(frame->icon(0).skin()->parent());
    EXPECT_FALSE(frame->icon(1).skin()->parent());
    frame->hide();
    EXPECT_FALSE(frame->icon(0).skin()->parent());
}

TEST_F(BuffDrugFrameTest, ATapShowsTheDrugsTipBelowItsIconUntilTheFightCloses) {
    drugs({{101, BuffDrugVO::FIGHTS, 3}, {601, BuffDrugVO::UNTIL, 1000 + 90}});
    frame->show();
    // Icon 1 belongs to 601, the second drug listed. The reference is used again after hide(),
    // when the skin has left the panel.
    const auto& icon = frame->icon(1).skin();
    tapOn(icon);
    const auto& tips = TipsManager::currentTips();
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->parent(), tipsLayer.get());
    // The icon's place is local to the panel, whose origin is at (480, 320), while the tip's place
    // is compared in stage coordinates, cut to whole pixels.
    const rt::Point below = panel->localToGlobal({icon->x(), icon->y() + icon->height()});
    EXPECT_DOUBLE_EQ(tips->x(), static_cast<int>(below.x));
    EXPECT_DOUBLE_EQ(tips->y(), static_cast<int>(below.y));
    const std::vector<std::string> rows = tipRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "药601");
    EXPECT_EQ(rows[2],
              DataIdTo::toString(3) + "+60," + LanguageConfig::getMsg(383) + TimeUtils::getTimeStr(90, 1));
    // The fights wording is checked straight from the text function, without a second tap: 3
    // fights left instead of a time.
    EXPECT_EQ(
        fight::BuffDrugTips::effectText(*BuffDrugData::data[0]),
        DataIdTo::toString(3) + "+10," + LanguageConfig::getMsg(383) + "3" + LanguageConfig::getMsg(384));

    // The open tip is taken away first, so a tip found after the next tap could only come from
    // that tap.
    TipsManager::hide();
    frame->hide();
    tapOn(icon);
    EXPECT_FALSE(TipsManager::currentTips());
}

}  // namespace
