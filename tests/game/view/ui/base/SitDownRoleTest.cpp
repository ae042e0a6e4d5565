#include "game/view/ui/base/SitDownRole.h"

#include "RoleFigureFixture.h"

namespace {

class SitDownRoleTest : public rolefigure::RoleFigureTest {
protected:
    void SetUp() override {
        RoleFigureTest::SetUp();
        movie("asset/ui/sitDownSwf/2.skn", clip("asset.ui.sitDown.R2", "seat2"));
        movie("asset/ui/sitDownSwf/8.skn", clip("asset.ui.sitDown.R8", "seat8"));
        movie("asset/ui/sitDownSwf/11.skn", clip("asset.ui.sitDown.R11", "seat11"));
        figure = std::make_shared<SitDownRole>(holder);
    }

    std::shared_ptr<SitDownRole> figure;
};

TEST_F(SitDownRoleTest, TheSeatedFigureShowsWhereItWasPlacedAndRestartsWhenShownAgain) {
    EXPECT_EQ(SitDownRole::movieUrl(2), "asset/ui/sitDownSwf/2.skn");
    figure->setPoint(30, 60);
    figure->setup(2);
    EXPECT_EQ(figure->loadingUrl, SitDownRole::movieUrl(2));
    settle();
    ASSERT_TRUE(madeFrom(figure->role, "seat2"));
    // Kept apart from figure->role, so that the checks after hide() can tell the same clip
    // restarted from a new one.
    const auto seat = figure->role;
    EXPECT_EQ(seat->parent(), holder.get());
    EXPECT_EQ(seat->x(), 30);
    EXPECT_EQ(seat->y(), 60);
    EXPECT_FALSE(seat->mouseEnabled());
    EXPECT_FALSE(seat->mouseChildren());
    EXPECT_TRUE(seat->isPlaying());
    loop.runFrames(3);
    EXPECT_GT(seat->currentFrame(), 1);

    figure->hide();
    EXPECT_EQ(seat->parent(), nullptr);
    EXPECT_FALSE(seat->isPlaying());
    figure->setup(2);
    EXPECT_EQ(figure->role, seat);
    EXPECT_EQ(seat->currentFrame(), 1);
    EXPECT_TRUE(seat->isPlaying());
    EXPECT_EQ(seat->parent(), holder.get());
}

TEST_F(SitDownRoleTest, OnlyTheLastStyleShowsAndAHiddenLoadLoadsAgain) {
    figure->setup(2);
    figure->setup(8);
    settle();
    EXPECT_EQ(holder->numChildren(), 1);
    EXPECT_TRUE(madeFrom(figure->role, "seat8"));

    auto other = std::make_shared<SitDownRole>(holder);
    other->setup(11);
    // Hidden before settle(), the request is forgotten: when the load ends, no clip may appear.
    other->hide();
    EXPECT_TRUE(other->loadingUrl.empty());
    EXPECT_EQ(other->roleStyle, 0);
    settle();
    EXPECT_EQ(other->role, nullptr);
    other->setup(11);
    // Checked without settle(): the clip must be there as soon as setup() returns.
    EXPECT_TRUE(madeFrom(other->role, "seat11"));
    EXPECT_EQ(holder->numChildren(), 2);

    // A style without a movie shows nothing and takes the old clip away.
    other->setup(5);
    settle();
    EXPECT_EQ(other->role, nullptr);
    EXPECT_EQ(holder->numChildren(), 1);
}

}  // namespace
