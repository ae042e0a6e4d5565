// The direction pad over the world on a stage: the knob's offset and the
// direction for thumbs in each sector, the per-frame announcement while
// held, the release that keeps walking at the screen's left and bottom
// edges, presses elsewhere, and stop.
#include "game/view/ui/fixed/direction/Direction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../../../ViewFixture.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/move/MoveData.h"
#include "game/view/ui/fixed/FixedLayer.h"

namespace {

using rt::PointerPhase;

// The pad's skin origin is the stage's bottom-left corner (0, 640); the
// touch area's centre and the knob's home are 130 px right of it and 130 up,
// at stage (130, 510).
const char* const SKIN = R"(<skins>
<sprite class="asset.ui.fixed.Direction">
  <sprite name="touchMc" x="130" y="-130"><shape><rect x="-120" y="-120" width="240" height="240" fill="#333333"/></shape></sprite>
  <sprite name="dirMc" x="130" y="-130"><shape><rect x="-30" y="-30" width="60" height="60" fill="#CCCCCC"/></shape></sprite>
</sprite>
</skins>
)";

constexpr double CX = 130;
constexpr double CY = 510;

class DirectionTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(Direction::skinUrl(), SKIN);
        QvTween::reset();
        stage = worldStage();
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(1);
        pad = UiLayer::instance->fixedLayer->direction;
        ASSERT_TRUE(pad && pad->skin());
        MoveData::init();
        EventManager::addEventListener(Direction::CENTER_ACTION, rt::listener([this](const rt::Value& v) {
                                           heard.push_back(v.isNull() ? 0 : v.toInt());
                                       }));
    }
    void down(double x, double y) {
        stage->injectPointer(PointerPhase::Down, x, y);
        frames(1);
    }
    void move(double x, double y) {
        stage->injectPointer(PointerPhase::Move, x, y);
        frames(1);
    }
    void up(double x, double y) {
        stage->injectPointer(PointerPhase::Up, x, y);
        frames(1);
    }
    // What the last n frames announced, then forgets all.
    std::vector<int> lastAndClear(size_t n) {
        std::vector<int> out(heard.end() - std::min(n, heard.size()), heard.end());
        heard.clear();
        return out;
    }
    rt::Point knobOffset() const {
        auto knob = pad->skin()->getChildByName("dirMc");
        return {knob->x() - 130, knob->y() + 130};
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<Direction> pad;
    std::vector<int> heard;
};

TEST_F(DirectionTest, TheThumbsOffsetPicksTheDirectionAndTheKnobFollowsAtHalfWithin80) {
    struct Case {
        double dx, dy;
        int dir;
        double kx, ky;
    };
    const Case cases[] = {
        {300, 0, 6, 80, 0},      {100, 100, 3, 50, 50}, {0, -100, 8, 0, -50},  {-100, 0, 4, -50, 0},
        {-60, -60, 7, -30, -30}, {60, -60, 9, 30, -30}, {-60, 60, 1, -30, 30}, {0, 60, 2, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        down(CX, CY);
        move(CX + c.dx, CY + c.dy);
        frames(3);
        EXPECT_EQ(pad->dir(), c.dir);
        EXPECT_NEAR(knobOffset().x, c.kx, 0.01);
        EXPECT_NEAR(knobOffset().y, c.ky, 0.01);
        EXPECT_EQ(lastAndClear(3), std::vector<int>(3, c.dir));
        up(CX + c.dx, CY + c.dy);
        EXPECT_FALSE(pad->isHeld());
        EXPECT_EQ(lastAndClear(1), std::vector<int>{0});
        frames(10);
        EXPECT_TRUE(heard.empty());
        EXPECT_NEAR(knobOffset().x, 0, 0.01);
    }
}

TEST_F(DirectionTest, AFirstPressStandsAndALaterPressWithoutAMoveWalksTheOldWay) {
    down(CX, CY);
    frames(2);
    EXPECT_EQ(lastAndClear(2), (std::vector<int>{0, 0}));
    move(CX - 50, CY);
    up(CX - 50, CY);
    heard.clear();
    down(CX, CY);
    frames(2);
    EXPECT_EQ(lastAndClear(2), (std::vector<int>{4, 4}));
}

TEST_F(DirectionTest, ReleasingOffTheLeftOrBottomEdgeKeepsWalkingUntilTheNextPress) {
    // Steering left, the thumb leaves the screen's left edge.
    down(CX, CY);
    move(5, CY);
    up(5, CY);
    frames(3);
    EXPECT_TRUE(pad->isHeld());
    EXPECT_EQ(lastAndClear(3), std::vector<int>(3, 4));
    // A press elsewhere stops the role.
    down(600, 200);
    EXPECT_FALSE(pad->isHeld());
    up(600, 200);
    heard.clear();

    // Steering up, a release at the bottom edge lets go as usual.
    down(CX, CY);
    move(CX, CY - 60);
    up(CX, 636);
    EXPECT_FALSE(pad->isHeld());
    EXPECT_EQ(lastAndClear(1), std::vector<int>{0});
}

TEST_F(DirectionTest, StoppingTheLayerLetsGoAtOnce) {
    down(CX, CY);
    move(CX + 40, CY);
    heard.clear();
    UiLayer::instance->fixedLayer->stop();
    EXPECT_FALSE(pad->isHeld());
    EXPECT_EQ(lastAndClear(5), std::vector<int>{0});
    EXPECT_NEAR(knobOffset().x, 0, 0.01);
    frames(3);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
