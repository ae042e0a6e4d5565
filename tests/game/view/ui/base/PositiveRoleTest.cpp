/*
 * Checks a figure made from a skin movie that arrives later: a body clip in the holder with a
 * weapon clip inside it, both playing on the same frame. setup() picks the movie by style and
 * starts the load, and settle() turns the loop until the loader is idle. Until then role is null
 * and loadingUrl names the movie, and a hide(), another style or the figure's destruction makes
 * the late answer count for nothing. Clips are told apart by the name of the one shape each
 * contains.
 */
#include "game/view/ui/base/PositiveRole.h"

#include "RoleFigureFixture.h"

namespace {

class PositiveRoleTest : public rolefigure::RoleFigureTest {
protected:
    // Style 3 comes with two weapons and style 4 with one, so the tests can ask for a weapon or a
    // whole movie that does not exist.
    void SetUp() override {
        RoleFigureTest::SetUp();
        movie("asset/ui/positiveSwf/3.skn", clip("asset.ui.positive.r3", "body3") +
                                                clip("asset.ui.positive.r3_a1", "sword") +
                                                clip("asset.ui.positive.r3_a2", "spear"));
        movie("asset/ui/positiveSwf/4.skn",
              clip("asset.ui.positive.r4", "body4") + clip("asset.ui.positive.r4_a1", "sword4"));
        figure = std::make_shared<PositiveRole>(holder);
    }

    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    void expectInStep() {
        ASSERT_TRUE(figure->role && figure->avatar);
        EXPECT_EQ(figure->avatar->parent(), figure->role.get());
        EXPECT_TRUE(figure->role->isPlaying());
        EXPECT_TRUE(figure->avatar->isPlaying());
        EXPECT_EQ(figure->avatar->currentFrame(), figure->role->currentFrame());
    }

    std::shared_ptr<PositiveRole> figure;
};

TEST_F(PositiveRoleTest, TheMovieArrivesAndTheBodyShowsWithItsWeaponInStep) {
    EXPECT_EQ(PositiveRole::movieUrl(3), "asset/ui/positiveSwf/3.skn");
    figure->setPoint(40, 50);
    figure->setup(3, 1);
    EXPECT_EQ(figure->loadingUrl, "asset/ui/positiveSwf/3.skn");
    EXPECT_EQ(figure->role, nullptr);

    settle();
    EXPECT_TRUE(figure->loadingUrl.empty());
    ASSERT_TRUE(madeFrom(figure->role, "body3"));
    EXPECT_TRUE(madeFrom(figure->avatar, "sword"));
    EXPECT_EQ(figure->role->parent(), holder.get());
    EXPECT_EQ(figure->role->x(), 40);
    EXPECT_EQ(figure->role->y(), 50);
    EXPECT_FALSE(figure->role->mouseEnabled());
    EXPECT_FALSE(figure->role->mouseChildren());
    EXPECT_EQ(figure->role->currentFrame(), 1);
    expectInStep();

    loop.runFrames(3);
    EXPECT_GT(figure->role->currentFrame(), 1);
    expectInStep();
    figure->setPoint(7, 9);
    EXPECT_EQ(figure->role->x(), 7);
}

TEST_F(PositiveRoleTest, OnlyTheLastStyleAskedForIsShown) {
    // A setup of the style still loading changes nothing, not even the weapon.
    auto other = std::make_shared<PositiveRole>(holder);
    other->setup(3, 1);
    other->setup(3, 2);

    figure->setup(3, 1);
    figure->setup(4, 1);
    settle();
    EXPECT_TRUE(madeFrom(figure->role, "body4"));
    EXPECT_TRUE(madeFrom(figure->avatar, "sword4"));
    EXPECT_TRUE(madeFrom(other->role, "body3"));
    EXPECT_TRUE(madeFrom(other->avatar, "sword"));
    // There is one body for each of the two figures; the weapons are children of the bodies and
    // are not counted.
    EXPECT_EQ(holder->numChildren(), 2);
}

TEST_F(PositiveRoleTest, HiddenWhileLoadingItLoadsAgainOnTheNextSetup) {
    figure->setup(3, 1);
    // hide() also forgets the style and the pending url. Otherwise the next setup(3, 1) would look
    // like a repeat of a load under way and show nothing.
    figure->hide();
    EXPECT_EQ(figure->roleStyle, 0);
    EXPECT_TRUE(figure->loadingUrl.empty());
    settle();
    EXPECT_EQ(figure->role, nullptr);
    EXPECT_EQ(holder->numChildren(), 0);

    // The movie is in by now, so the answer comes inside setup.
    figure->setup(3, 1);
    EXPECT_TRUE(madeFrom(figure->role, "body3"));
    EXPECT_EQ(figure->role->parent(), holder.get());
    expectInStep();
}

TEST_F(PositiveRoleTest, ShownAgainTheFigureCarriesOnAndANewWeaponJoinsInStep) {
    figure->setup(3, 1);
    settle();
    loop.runFrames(2);
    const auto body = figure->role;
    const auto sword = figure->avatar;
    const int frame = body->currentFrame();
    // The figure has to be past frame 1, or carrying on could not be told from starting over.
    ASSERT_GT(frame, 1);

    figure->hide();
    EXPECT_EQ(body->parent(), nullptr);
    EXPECT_EQ(sword->parent(), nullptr);
    EXPECT_FALSE(body->isPlaying());
    // Frames go by while the figure is hidden; both clips are off the stage, so the body must
    // still be on the saved frame when shown again.
    loop.runFrames(2);

    figure->setup(3, 1);
    EXPECT_TRUE(figure->loadingUrl.empty());
    EXPECT_EQ(figure->role, body);
    EXPECT_EQ(figure->avatar, sword);
    EXPECT_EQ(body->currentFrame(), frame);
    EXPECT_EQ(body->parent(), holder.get());
    expectInStep();

    loop.runFrames(1);
    // The body has moved on by now, so the new weapon must start at the body's current frame and
    // not at 1. The old weapon is taken off and stopped.
    figure->setup(3, 2);
    EXPECT_EQ(figure->weaponStyle, 2);
    EXPECT_EQ(sword->parent(), nullptr);
    EXPECT_FALSE(sword->isPlaying());
    EXPECT_TRUE(madeFrom(figure->avatar, "spear"));
    expectInStep();
    loop.runFrames(2);
    expectInStep();
}

TEST_F(PositiveRoleTest, AMovieThatFailsOrLacksClassesShowsNothing) {
    figure->setup(9, 1);  // no such movie
    settle();
    EXPECT_TRUE(figure->loadingUrl.empty());
    EXPECT_EQ(figure->role, nullptr);
    // After a failed load there is no body, so asking again, moving and hiding all have to cope
    // with a null role.
    figure->setup(9, 2);
    figure->setPoint(1, 1);
    figure->hide();

    // A weapon the movie lacks leaves the body alone.
    figure->setup(4, 5);
    settle();
    EXPECT_TRUE(madeFrom(figure->role, "body4"));
    EXPECT_EQ(figure->avatar, nullptr);
    EXPECT_EQ(holder->numChildren(), 1);
}

TEST_F(PositiveRoleTest, AFigureGoneBeforeItsMovieIsNotCalled) {
    figure->setup(3, 1);
    // This drops the test's reference while the load is pending, so the answer arrives with no
    // figure left to receive it.
    figure.reset();
    settle();
    EXPECT_EQ(holder->numChildren(), 0);
}

}  // namespace
