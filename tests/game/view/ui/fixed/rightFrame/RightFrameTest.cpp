// The notice list and its panel: raising and lowering buttons through the
// hub, the team application first, every event answered, the eight tiles,
// taps on a button, on an empty tile and beside the panel, and the list
// emptied on the way back to the login screens.
#include "game/view/ui/fixed/rightFrame/RightFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../ViewFixture.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "runtime/display/Sprite.h"

namespace {

// Panel centred at (480, 320); tile i at (-220 + 110 (i % 4), -100 + 120 (i / 4)), 100 x 100.
const char* const SKIN = R"(<skins>
<sprite class="asset.ui.fixed.RightFrameMc">
  <shape name="panel"><rect x="-250" y="-160" width="500" height="320" fill="#1C2330"/></shape>
  <sprite name="tile_0" x="-220" y="-100"/><sprite name="tile_1" x="-110" y="-100"/>
  <sprite name="tile_2" x="0" y="-100"/><sprite name="tile_3" x="110" y="-100"/>
  <sprite name="tile_4" x="-220" y="20"/><sprite name="tile_5" x="-110" y="20"/>
  <sprite name="tile_6" x="0" y="20"/><sprite name="tile_7" x="110" y="20"/>
  <sprite name="closeBtn" x="200" y="-155" mouseChildren="false"><shape><rect width="40" height="40" fill="#990000"/></shape></sprite>
</sprite>
</skins>
)";

std::shared_ptr<RightFrameBtnBase> button(const std::string& name) {
    auto face = std::make_shared<rt::Sprite>();
    face->setName(name);
    face->graphics().beginFill(0x336699);
    face->graphics().drawRect(0, 0, 100, 100);
    auto label = std::make_shared<rt::Sprite>();
    label->graphics().beginFill(0xFFFFFF);
    label->graphics().drawRect(10, 10, 20, 20);
    face->addChild(label);
    return std::make_shared<RightFrameBtnBase>(face);
}

std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& b : RightFrameManager::dataList) out.push_back(b->skin->name());
    return out;
}

void raise(const std::shared_ptr<RightFrameBtnBase>& b) {
    EventManager::dispatchEvent(RightFrameManager::ADD_TO_RIGHT_FRAME_EVENT, b);
}
void lower(const std::shared_ptr<RightFrameBtnBase>& b) {
    EventManager::dispatchEvent(RightFrameManager::REMOVE_FROM_RIGHT_FRAME_EVENT, b);
}

class RightFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(RightFrame::skinUrl(), SKIN);
        RightFrameManager::dataList.clear();
        EventManager::addEventListener(RightFrameManager::INFO_BTN_UPDATE,
                                       rt::listener([this](const rt::Value&) { ++updates; }));
    }
    void TearDown() override {
        RightFrameManager::dataList.clear();
        ViewFixture::TearDown();
    }
    std::shared_ptr<RightFrame> open() {
        auto panel = std::dynamic_pointer_cast<RightFrame>(PopupLayer::show(FrameClass::of<RightFrame>()));
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(1);
        return panel;
    }
    static std::string inTile(const RightFrame& panel, int i) {
        auto tile = panel.skin()->getChild<rt::DisplayObjectContainer>("tile_" + std::to_string(i));
        return tile && tile->numChildren() ? tile->getChildAt(0)->name() : "";
    }
    void tapTile(int i) { tapOn(*stage, 480 - 220 + 110 * (i % 4) + 50, 320 - 100 + 120 * (i / 4) + 50); }
    int updates = 0;
    std::shared_ptr<rt::Stage> stage;
};

TEST_F(RightFrameTest, TheListKeepsOneOfEachTeamApplicationsFirstAndAnswersEveryEvent) {
    RightFrameManager::init();
    auto mail = button("mailBtn"), team = button("teamApplyBtn"), pvp = button("pvpBtn");
    raise(mail);
    raise(mail);
    raise(team);
    raise(pvp);
    EXPECT_EQ(names(), (std::vector<std::string>{"teamApplyBtn", "mailBtn", "pvpBtn"}));
    lower(button("other"));
    EventManager::dispatchEvent(RightFrameManager::REMOVE_FROM_RIGHT_FRAME_EVENT, rt::Value::null());
    lower(mail);
    EXPECT_EQ(names(), (std::vector<std::string>{"teamApplyBtn", "pvpBtn"}));
    EXPECT_EQ(updates, 7);

    int cleared = 0;
    EventManager::addEventListener(RightFrameManager::CLEAR,
                                   rt::listener([&](const rt::Value&) { ++cleared; }));
    RightFrameManager::clear();
    EXPECT_TRUE(RightFrameManager::dataList.empty());
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(updates, 7);
}

TEST_F(RightFrameTest, ThePanelShowsTheFirstEightAndTapsReachTheirButtons) {
    stage = worldStage();  // the heads-up display starts the manager
    std::vector<std::shared_ptr<RightFrameBtnBase>> btns;
    for (int i = 0; i < 9; ++i) {
        btns.push_back(button("n" + std::to_string(i)));
        raise(btns.back());
    }
    auto panel = open();
    ASSERT_TRUE(panel && panel->skin());
    EXPECT_EQ(inTile(*panel, 0), "n0");
    EXPECT_EQ(inTile(*panel, 7), "n7");
    EXPECT_FALSE(btns[8]->skin->parent());

    // A source that lowers its own button when it is tapped.
    int clicks = 0;
    btns[2]->addEventListener(RightFrameBtnBase::CLICK, rt::listener([&](const rt::Value&) {
                                  ++clicks;
                                  lower(btns[2]);
                                  EXPECT_EQ(inTile(*panel, 7), "n8");  // redrawn before the source goes on
                              }));
    tapTile(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(inTile(*panel, 2), "n3");

    // Beside the panel and on an empty tile: nothing, and the panel stays.
    for (size_t i = 0; i < 6; ++i) lower(btns[i == 2 ? 8 : i]);
    EXPECT_EQ(inTile(*panel, 3), "");
    tapTile(3);
    tapOn(*stage, 20, 20);
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<RightFrame>()));

    // Closed, no button face is on the screen; opened again, it shows the
    // list as it is then.
    tapOn(*stage, 480 + 210, 320 - 145);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<RightFrame>()));
    EXPECT_FALSE(btns[6]->skin->parent());
    raise(btns[0]);
    PopupLayer::show(FrameClass::of<RightFrame>());
    EXPECT_EQ(inTile(*panel, 0), "n6");
    EXPECT_EQ(inTile(*panel, 2), "n0");
}

}  // namespace
