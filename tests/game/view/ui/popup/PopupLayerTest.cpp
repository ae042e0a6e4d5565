// The popup host: one instance per popup class, marks of what is showing,
// and its place between the layers' content and the tips layer.
#include "game/view/ui/popup/PopupLayer.h"

#include <gtest/gtest.h>

#include "../../ViewFixture.h"
#include "game/view/ui/tips/TipsLayer.h"

namespace {

using viewtest::FrameA;
using viewtest::FrameB;

class PopupLayerTest : public viewtest::ViewFixture {};

TEST_F(PopupLayerTest, NothingBeforeTheFirstWorldEntry) {
    initViews();
    EXPECT_FALSE(PopupLayer::show(FrameA::cls()));
    EXPECT_TRUE(FrameA::made().empty());
    PopupLayer::hide(FrameA::cls());
    PopupLayer::hideAll();
}

TEST_F(PopupLayerTest, ShowMakesOnceMarksOnceAndSitsBelowTheTipsLayer) {
    initViews();
    enterWorld();
    auto popup = PopupLayer::show(FrameA::cls());
    ASSERT_EQ(FrameA::made().size(), 1u);
    EXPECT_EQ(popup.get(), static_cast<IChildFrame*>(FrameA::made()[0]));
    EXPECT_EQ(FrameA::made()[0]->parent.lock(), PopupLayer::instance);
    EXPECT_EQ(FrameA::made()[0]->shows, 0);  // it shows itself once its skin is in
    const auto& ui = UiLayer::instance;
    EXPECT_EQ(ui->getChildIndex(PopupLayer::instance.get()) + 1, ui->getChildIndex(ui->tipsLayer.get()));

    // A frame opened later goes under the popups.
    openFrame(FrameB::cls());
    EXPECT_EQ(PopupLayer::show(FrameA::cls()), popup);
    EXPECT_EQ(FrameA::made().size(), 1u);
    EXPECT_EQ(FrameA::made()[0]->shows, 1);
    EXPECT_EQ(ui->getChildAt(ui->numChildren() - 2), PopupLayer::instance);
    EXPECT_EQ(ui->getChildAt(ui->numChildren() - 1), ui->tipsLayer);

    PopupLayer::hide(FrameA::cls());
    EXPECT_FALSE(PopupLayer::isShowing(FrameA::cls()));
    EXPECT_EQ(FrameA::made()[0]->hides, 1);
    PopupLayer::hide(FrameB::cls());  // never shown as a popup: nothing
}

TEST_F(PopupLayerTest, HideAllHidesOnlyTheShowingOnes) {
    initViews();
    enterWorld();
    PopupLayer::show(FrameA::cls());
    PopupLayer::show(FrameB::cls());
    PopupLayer::hide(FrameB::cls());
    PopupLayer::hideAll();
    EXPECT_EQ(FrameA::made()[0]->hides, 1);
    EXPECT_EQ(FrameB::made()[0]->hides, 1);
    EXPECT_FALSE(PopupLayer::isShowing(FrameA::cls()));
}

TEST_F(PopupLayerTest, PausedPopupsKeepTheirMarks) {
    initViews();
    enterWorld();
    PopupLayer::show(FrameA::cls());
    PopupLayer::instance->pause();
    EXPECT_FALSE(PopupLayer::instance->visible());
    EXPECT_TRUE(PopupLayer::isShowing(FrameA::cls()));
    PopupLayer::instance->start();
    EXPECT_TRUE(PopupLayer::instance->visible());
    PopupLayer::instance->align();
    EXPECT_EQ(FrameA::made()[0]->aligns, 1);
}

}  // namespace
