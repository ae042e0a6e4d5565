// The help button's glow: once per frame skin and role, kept in the store.
#include "game/view/ui/active/HelpLight.h"

#include <gtest/gtest.h>

#include "../../ViewFixture.h"

namespace {

// What has glowed is kept per role, so the tests have to pose as a logged-in player before they
// ask for a glow.
class HelpLightTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Stored flags go to the test's own folder, which keeps them apart between tests.
        rt::Folders::setStorage(dir.path() / "storage");
        writeSkin("ui/glow.skn", "<skins>\n<sprite class=\"asset.ui.diaoPaiGuang\"/>\n</skins>\n");
        UiLoader::load("ui/glow.skn");
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        playAs(12, 45);
    }
    void TearDown() override {
        // The login data is static and would leak into later tests.
        LoginData::isLoginOver = false;
        LoginData::uid = 0;
        LoginData::currentServer.reset();
        ViewFixture::TearDown();
    }
    static void playAs(int server, uint32_t role) {
        LoginData::currentServer = std::make_shared<ServerVO>();
        LoginData::currentServer->serverId = server;
        LoginData::uid = role;
        LoginData::isLoginOver = true;
    }
    rt::Sprite button;
};

TEST_F(HelpLightTest, GlowsOnTheFirstOpeningOfEachRole) {
    EXPECT_TRUE(HelpLight::showOnce("asset.ui.active.ItemMc", button));
    EXPECT_EQ(button.numChildren(), 1);
    // The glow lies on the button and must not take the clicks meant for it.
    EXPECT_FALSE(std::dynamic_pointer_cast<rt::InteractiveObject>(button.getChildAt(0))->mouseEnabled());
    EXPECT_FALSE(HelpLight::showOnce("asset.ui.active.ItemMc", button));
    EXPECT_TRUE(HelpLight::showOnce("asset.ui.active.SkillMc", button));  // another frame
    playAs(12, 46);
    EXPECT_TRUE(HelpLight::showOnce("asset.ui.active.ItemMc", button));
    // Three glows for four distinct steps: item and skill for role 45, item again for role 46. The
    // repeated call added nothing.
    EXPECT_EQ(button.numChildren(), 3);
}

TEST_F(HelpLightTest, AStoredTrueStillGlows) {
    // The stored flag reads the other way round from "already shown": true still allows the glow,
    // and showing it writes false, which is what stops the next one.
    DataManager::writeSharedObj("asset.ui.active.ItemMc", true);
    EXPECT_TRUE(HelpLight::showOnce("asset.ui.active.ItemMc", button));
    EXPECT_TRUE(DataManager::readSharedObj("asset.ui.active.ItemMc").strictEquals(false));
}

}  // namespace
