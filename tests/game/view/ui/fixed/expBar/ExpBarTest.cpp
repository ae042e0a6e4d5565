// The experience bar of the heads-up display with its own skin: along the
// bottom edge at the stage's width, showing the player's share of the
// level's need, sliding to each new share in half a second.
#include "game/view/ui/fixed/expBar/ExpBar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../../../ViewFixture.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/player/AttrTable.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/fixed/FixedLayer.h"

namespace {

std::string readAsset(const char* name) {
    std::ifstream in(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ExpBarTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(ExpBar::skinUrl(), readAsset("expBar.skn"));
        QvTween::reset();
        auto row = std::make_shared<AttrTableVO>();
        row->lv = 10;
        row->exp = 200;
        AttrTable::data[10] = row;
        stage = worldStage();
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        bar = ExpBar::instance.lock();
        ASSERT_TRUE(bar && bar->skin() && bar->barDisplayObject);
        advance(ExpBar::TWEEN_MS + 100);
        full = bar->barDisplayObject->x() + bar->barDisplayObject->width() * (1 - bar->getValue());
        PlayerData::setLv(10);
        PlayerData::setExp(50);
        advance(ExpBar::TWEEN_MS + 100);
    }
    void TearDown() override {
        AttrTable::data.clear();
        ViewFixture::TearDown();
    }
    static void advance(double ms) { rt::RunLoop::instance().advance(ms); }
    // Where the bar's part lies for a share: in place when full, one width
    // to the left when empty.
    double at(double share) const { return full - bar->barDisplayObject->width() * (1 - share); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<ExpBar> bar;
    double full = 0;
};

TEST_F(ExpBarTest, TheBarLiesAlongTheBottomEdgeAndShowsTheShareOfTheLevel) {
    const auto& skin = bar->skin();
    EXPECT_EQ(skin->parent(), UiLayer::instance->fixedLayer.get());
    const auto box = skin->getChildByName("track")->getBounds(stage.get());
    EXPECT_DOUBLE_EQ(box.x, 0);
    EXPECT_DOUBLE_EQ(box.width, 960);
    EXPECT_DOUBLE_EQ(box.y + box.height, 640);
    EXPECT_FALSE(skin->mouseEnabled());
    EXPECT_FALSE(skin->mouseChildren());
    EXPECT_DOUBLE_EQ(bar->getValue(), 0.25);
    EXPECT_NEAR(bar->barDisplayObject->x(), at(0.25), 1);
}

TEST_F(ExpBarTest, ANewShareSlidesInHalfASecondAndStaysWithinTheBar) {
    PlayerData::setExp(150);
    advance(ExpBar::TWEEN_MS / 2);
    const double halfway = bar->barDisplayObject->x();
    EXPECT_GT(halfway, at(0.25));
    EXPECT_LT(halfway, at(0.75));
    advance(ExpBar::TWEEN_MS / 2 + 50);
    EXPECT_NEAR(bar->barDisplayObject->x(), at(0.75), 1);

    struct Case {
        int lv, exp;
        double shown;
    } cases[] = {
        {10, 500, 1},  // more than the level needs: full
        {10, 0, 0},
        {11, 30, 0},  // a level without its row needs nothing: empty
    };
    for (const Case& c : cases) {
        PlayerData::setLv(c.lv);
        PlayerData::setExp(c.exp);
        advance(ExpBar::TWEEN_MS + 50);
        EXPECT_NEAR(bar->barDisplayObject->x(), at(c.shown), 1) << c.lv << " " << c.exp;
    }
}

}  // namespace
