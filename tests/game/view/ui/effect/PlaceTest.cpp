// The region banner: one fade-in, hold and fade-out cycle, restarted by a
// new region.
#include "game/view/ui/effect/Place.h"

#include "engine/ui/tweenStyle/QvTween.h"
#include "game/view/ViewFixture.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace viewtest {
namespace {

class PlaceTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), R"(<skins>
<sprite class="asset.ui.TxtTips"><text name="txt"/></sprite>
<sprite class="asset.ui.PlaceTipsMc"><text name="txt" width="380" height="36"/></sprite>
</skins>
)");
        stage = worldStage();
    }
    static bool shown() {
        auto skin = Place::getInstance().skin();
        return skin && skin->parent() == ViewManager::ALL_LAYER.get();
    }
    static std::string text() { return Place::getInstance().skin()->getChild<rt::TextField>("txt")->text(); }
    static void advance(double ms) { rt::RunLoop::instance().advance(ms); }

    std::shared_ptr<rt::Stage> stage;
};

// At 30 frames a second a fade takes 1333 ms and the hold 40 frames, so a
// cycle lasts about four seconds.
TEST_F(PlaceTest, OneCycleFadesInHoldsAndFadesOutWithoutTakingTouches) {
    Place::getInstance().show("青石镇");
    ASSERT_TRUE(shown());
    auto skin = Place::getInstance().skin();
    EXPECT_EQ(text(), "青石镇的境内");
    EXPECT_DOUBLE_EQ(skin->alpha(), 0);
    EXPECT_DOUBLE_EQ(skin->x(), 480);
    EXPECT_DOUBLE_EQ(skin->y(), 128);
    EXPECT_FALSE(skin->mouseEnabled());
    EXPECT_FALSE(skin->mouseChildren());

    advance(1400);
    EXPECT_DOUBLE_EQ(skin->alpha(), 1);
    advance(1200);  // still in the hold
    EXPECT_TRUE(shown());
    EXPECT_DOUBLE_EQ(skin->alpha(), 1);
    advance(1500);
    EXPECT_FALSE(shown());
    EXPECT_DOUBLE_EQ(skin->alpha(), 0);
}

TEST_F(PlaceTest, ANewRegionDuringTheHoldGetsAFullCycleAndTheTownNameStandsAlone) {
    Place::getInstance().show("青石镇");
    advance(2000);
    Place::getInstance().show("蝴蝶谷");
    EXPECT_EQ(text(), "蝴蝶谷");
    EXPECT_DOUBLE_EQ(Place::getInstance().skin()->alpha(), 0);
    advance(3900);  // the first cycle would have ended two seconds ago
    EXPECT_TRUE(shown());
    advance(300);
    EXPECT_FALSE(shown());
}

TEST_F(PlaceTest, AnOwnersNameWithMarkupShowsAsText) {
    Place::getInstance().show("<FONT COLOR='#ff0000'>恶霸</FONT>&");
    EXPECT_EQ(text(), "<FONT COLOR='#ff0000'>恶霸</FONT>&的境内");
}

}  // namespace
}  // namespace viewtest
