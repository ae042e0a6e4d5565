// The level-up clip: held back while the task-finish light plays, one clip
// for several level-ups during it, and gone after its last frame.
#include "game/view/ui/effect/EffectManager.h"

#include "game/view/ViewFixture.h"
#include "runtime/display/MovieClip.h"

namespace viewtest {
namespace {

class EffectManagerTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), R"(<skins>
<sprite class="asset.ui.TxtTips"><text name="txt"/></sprite>
<clip class="asset.ui.RoleLvUp" totalFrames="4"><shape><rect width="8" height="8" fill="#FFFFFF"/></shape></clip>
</skins>
)");
        stage = worldStage();
    }
    static void lvUp() { EventManager::dispatchEvent("data_lv_up", true); }
    static void effect(int type) { EventManager::dispatchEvent(EffectManager::CURRENT_SHOW_EFFECT, type); }
    static int clipsOnLayer() {
        int n = 0;
        for (int i = 0; i < ViewManager::ALL_LAYER->numChildren(); ++i)
            if (std::dynamic_pointer_cast<rt::MovieClip>(ViewManager::ALL_LAYER->getChildAt(i))) ++n;
        return n;
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(EffectManagerTest, LevelUpPlaysOnceAtItsPlaceAndRemovesItselfAfterTheLastFrame) {
    lvUp();
    ASSERT_EQ(EffectManager::lvUpClips().size(), 1u);
    auto clip = EffectManager::lvUpClips().front();
    EXPECT_EQ(clip->parent(), ViewManager::ALL_LAYER.get());
    EXPECT_DOUBLE_EQ(clip->x(), 480);
    EXPECT_DOUBLE_EQ(clip->y(), 640 / 3.0);
    EXPECT_FALSE(clip->mouseEnabled());
    frames(10);
    EXPECT_TRUE(EffectManager::lvUpClips().empty());
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(EffectManagerTest, LevelUpsDuringTheTaskFinishLightGiveOneClipAtItsEnd) {
    effect(EffectManager::TASK_FINISH_EFFECT);
    lvUp();
    lvUp();
    frames(3);
    EXPECT_EQ(clipsOnLayer(), 0);
    effect(EffectManager::NO_EFFECT);
    EXPECT_EQ(EffectManager::curType, 0);
    EXPECT_EQ(clipsOnLayer(), 1);
    // The flag was cleared when the clip started: a second end shows nothing.
    effect(EffectManager::NO_EFFECT);
    EXPECT_EQ(clipsOnLayer(), 1);
    frames(10);
    EXPECT_EQ(clipsOnLayer(), 0);
}

TEST_F(EffectManagerTest, TwoLevelUpsOutsideTheLightPlayTwoClipsAndALightDuringOneStartsAnother) {
    lvUp();
    lvUp();
    EXPECT_EQ(clipsOnLayer(), 2);
    frames(10);
    EXPECT_EQ(clipsOnLayer(), 0);

    // The flag stays set while a clip plays, so a light that starts and
    // ends meanwhile starts a second clip at its end.
    lvUp();
    effect(EffectManager::TASK_FINISH_EFFECT);
    effect(EffectManager::NO_EFFECT);
    EXPECT_EQ(clipsOnLayer(), 2);
    frames(10);
    EXPECT_EQ(clipsOnLayer(), 0);
}

}  // namespace
}  // namespace viewtest
