/*
 * Runs the advice popup on its real skin: DeadInfo works out from the equipment, team and level
 * models which advice applies, and DeadFrame gives each piece of advice a tile. The tests fill the
 * models by hand, open the popup through showAdvice() and count the tiles on the skin. A tap on a
 * tile's button is followed through the ActiveLayer::OPEN event, whose classes are collected in
 * opened. The last test checks the line estimate by itself, without a popup.
 */
#include "game/view/ui/popup/dead/DeadFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../../../ViewFixture.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/EquData.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/EquTable.h"
#include "game/view/ui/active/smithy/SmithyMainFrame.h"
#include "game/view/ui/popup/dead/DeadFrameTile.h"
#include "game/view/ui/popup/dead/DeadInfo.h"
#include "runtime/text/TextField.h"

namespace {

// The advice popup with its real skin over the views of a world.
class DeadFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        const auto ui = dir.path() / "install" / Config::ASSET_UI_URL;
        std::filesystem::create_directories(ui);
        for (const char* skin : {"login.skn", "dead.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin, ui / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = worldStage();
        DeadInfo::init();
        // No pieces and no team members, so that the advice comes from what a test adds.
        EquData::dataAll.clear();
        FriendData::teamData.clear();
        PlayerData::setLv(30);
        // Records which screen a button asks for. The pointers do not own the classes and are
        // compared by address with FrameClass::of().
        EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([this](const rt::Value& cls) {
                                           opened.push_back(cls.native<FrameClass>().get());
                                       }));
    }
    void TearDown() override {
        PopupLayer::hideAll();
        EquData::dataAll.clear();
        EquTable::data.clear();
        StageManager::stage.reset();
        ViewFixture::TearDown();
    }
    // A piece far below the player's level: strengthening applies, and
    // gilding when its quality is low.
    void addPiece(int quality) {
        // The strengthening count keeps its default, which is too low for level 30; that is why
        // any piece added here brings the strengthening advice.
        auto piece = std::make_shared<EquVO>();
        piece->state = std::string(GoodsVO::NORMAL);
        piece->quality = quality;
        EquData::dataAll.push_back(piece);
    }
    // showDeadInfo() returns true when there is advice and starts the showing. The skin arrives
    // while the loop runs, and the closing show() fetches the popup object.
    std::shared_ptr<DeadFrame> showAdvice() {
        EXPECT_TRUE(DeadFrame::showDeadInfo());
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(1);
        return std::dynamic_pointer_cast<DeadFrame>(PopupLayer::show(FrameClass::of<DeadFrame>()));
    }
    // The skin has three places, tile_0 to tile_2. A place without advice may be missing or
    // detached from its parent, so both are left out of the count.
    int tilesShown(const DeadFrame& frame) {
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            auto tile = frame.skin()->getChildByName("tile_" + std::to_string(i));
            if (tile && tile->parent()) ++n;
        }
        return n;
    }
    std::shared_ptr<rt::Stage> stage;
    std::vector<const FrameClass*> opened;
};

TEST_F(DeadFrameTest, NoAdviceNoPopup) {
    // With a limit of one member there is no team to join, and without a piece there is nothing to
    // strengthen or gild.
    PlayerData::setTeamNumMax(1);
    EXPECT_FALSE(DeadFrame::showDeadInfo());
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<DeadFrame>()));
}

TEST_F(DeadFrameTest, EachShowingAsksAfreshAndAButtonJumpsToItsScreen) {
    PlayerData::setTeamNumMax(1);
    addPiece(6);                   // strengthening only
    PlayerData::setTeamNumMax(3);  // and joining a team
    auto frame = showAdvice();
    ASSERT_TRUE(frame && frame->skin());
    EXPECT_EQ(tilesShown(*frame), 2);
    // Ends the first showing, so that the next call has to work out the advice again: lowering the
    // quality of the same piece turns two tiles into three.
    PopupLayer::hide(FrameClass::of<DeadFrame>());
    EquData::dataAll.front()->quality = 1;  // gilding too
    frame = showAdvice();
    EXPECT_EQ(tilesShown(*frame), 3);
    auto tile = frame->skin()->getChild<rt::DisplayObjectContainer>("tile_0");
    EXPECT_EQ(tile->getChild<rt::TextField>("txt")->text(), DeadInfo::text(DeadInfo::STRENGTHEN));
    // The bounds are taken in stage coordinates, so the tap hits the middle of the button wherever
    // the popup is laid out.
    const auto box = tile->getChildByName("btn")->getBounds(stage.get());
    tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<DeadFrame>()));
    // Must come before back(), which is undefined on an empty vector.
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), FrameClass::of<SmithyMainFrame>().get());
}

TEST_F(DeadFrameTest, AdviceClosedWhileItsSkinLoadsStaysOffTheScreenUntilAskedAgain) {
    PlayerData::setTeamNumMax(1);
    addPiece(6);
    // Compared with the count after loading, so that the result does not depend on what the layer
    // already holds.
    const int before = PopupLayer::instance->numChildren();
    ASSERT_TRUE(DeadFrame::showDeadInfo());
    // Hidden before the loop gets to run, so the skin finishes loading for a popup that is no
    // longer wanted.
    PopupLayer::hide(FrameClass::of<DeadFrame>());
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    frames(1);
    EXPECT_EQ(PopupLayer::instance->numChildren(), before);
    auto frame = showAdvice();
    ASSERT_TRUE(frame && frame->skin());
    EXPECT_EQ(frame->skin()->parent(), PopupLayer::instance.get());
    EXPECT_EQ(tilesShown(*frame), 1);
}

TEST_F(DeadFrameTest, TheTextSitsLowerTheFewerLinesItTakes) {
    // The lengths lie on both sides of a full line: 280 / 20 = 14, so 14 characters take one line
    // and 15 take two, while 28 still fit in two and 29 need a third. A line filled exactly must
    // not count as one more.
    struct Case {
        size_t chars;
        int lines;
    };
    // A 280 px field at size 20 holds 14 characters a line.
    for (Case c : {Case{9, 1}, Case{14, 1}, Case{15, 2}, Case{28, 2}, Case{29, 3}})
        EXPECT_EQ(DeadFrameTile::estimateLines(c.chars, 20, 280), c.lines) << c.chars;
}

}  // namespace
