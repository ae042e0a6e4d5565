// The popups that close themselves, by a button of their own or at the end of
// their own cycle, with the real skins: the host's mark goes with them, or
// the host would go on counting them as showing (a screen that waits for the
// help to close would wait for good).
#include <functional>
#include <memory>
#include <string>

#include "game/data/player/PlayerData.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/login/LoginSkinFixture.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/SellFrame.h"
#include "game/view/ui/popup/bag/UseExpDrug.h"
#include "game/view/ui/popup/fightPowerPopup/FightPowerNumberPopup.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/MovieClip.h"

namespace {

class PopupsClosingThemselvesTest : public logintest::LoginSkinTest {
protected:
    void SetUp() override {
        LoginSkinTest::SetUp();
        PopupLayer::instance = std::make_shared<PopupLayer>();
        host->addChild(PopupLayer::instance);
    }
    void TearDown() override {
        ItemTips::reset();
        PopupLayer::reset();
        PlayerData::setScore(0);
        LoginSkinTest::TearDown();
    }
    // A tap at the centre of the skin's part, as the player makes it.
    void tap(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const std::string& part) {
        ASSERT_TRUE(skin);
        auto object = skin->getChildByName(part);
        ASSERT_TRUE(object) << part;
        const auto box = object->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    static bool onHost(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
        return skin && skin->parent() == PopupLayer::instance.get();
    }
};

template <typename T>
std::shared_ptr<T> as(const std::shared_ptr<IChildFrame>& popup) {
    return std::dynamic_pointer_cast<T>(popup);
}

TEST_F(PopupsClosingThemselvesTest, EachTakesTheHostsMarkWithIt) {
    using Skin =
        std::function<std::shared_ptr<rt::DisplayObjectContainer>(const std::shared_ptr<IChildFrame>&)>;
    const Skin help = [](const auto& p) { return as<UiHelpFrame>(p)->skin; };
    const Skin count = [](const auto& p) { return as<CountPopup>(p)->skin(); };
    const Skin rise = [](const auto& p) { return as<FightPowerNumberPopup>(p)->skin; };
    struct Case {
        const char* how;
        std::shared_ptr<FrameClass> cls;
        Skin skin;
        // The part tapped; none: the popup is left to run its course.
        std::string part;
    };
    const Case cases[] = {
        {"the help's close button", FrameClass::of<UiHelpFrame>(), help, "helpCloseBtn"},
        {"the help's OK button", FrameClass::of<UiHelpFrame>(), help, "helpTrueBtn"},
        {"the sale's no button", FrameClass::of<SellFrame>(), count, "noBtn"},
        {"the pills' no button", FrameClass::of<UseExpDrug>(), count, "noBtn"},
        {"a tap on the strength rise", FrameClass::of<FightPowerNumberPopup>(), rise, "bg"},
        {"the strength rise sliding out", FrameClass::of<FightPowerNumberPopup>(), rise, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        PlayerData::oldStrength = 1000;
        PlayerData::setScore(1200);
        auto skin = c.skin(PopupLayer::show(c.cls));
        ASSERT_TRUE(onHost(skin));
        ASSERT_TRUE(PopupLayer::isShowing(c.cls));
        // The strength rise slides in first.
        frames(20);
        if (c.part.empty()) {
            for (int i = 0; i < 600 && onHost(skin); ++i) frames(1);
        } else {
            tap(skin, c.part);
        }
        EXPECT_FALSE(onHost(skin));
        EXPECT_FALSE(PopupLayer::isShowing(c.cls));
    }
}

}  // namespace
