// The guild war window's protection panel, with its real skin: the bought
// protection counts down on the clock's ticks and ends on the tick where
// none of it is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../../ServerClock.h"
#include "../../ViewFixture.h"
#include "engine/ui/UiClasses.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/LeagueVO.h"
#include "game/server/pack/LeaguePack.h"
#include "game/view/league/LeagueWarFrame.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

// Server time in seconds. Protection ends are set relative to it, so the test never depends on the
// real date.
constexpr double NOW_S = 1'767'225'600;

// Builds the window over a real stage with skins copied into a temporary install folder, then
// feeds it an empty challenge list so that the panel gets drawn.
class LeagueWarPanelTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        const auto ui = dir.path() / "install" / Config::ASSET_UI_URL;
        std::filesystem::create_directories(ui);
        // The skins must be in place before the window is created, because it loads them from this
        // folder. overwrite_existing keeps copy_file from throwing when a skin is already there.
        for (const char* skin : {"login.skn", "leagueTask.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin, ui / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = worldStage();
        clock.at(0);
        LeagueFightData::fightState = 0;
        LeagueData::selfLeagueVO = std::make_shared<LeagueVO>();
        LeagueData::selfLeagueVO->leagueId = 3;
        // The protection is stored as an absolute end time, not a length: two seconds past the
        // clock's start gives the opening text 00:00:02.
        LeagueData::selfLeagueVO->avoidWarTime = static_cast<int>(NOW_S) + 2;
        host = std::make_shared<rt::Sprite>();
        stage->addChild(host);
        war = std::make_shared<LeagueWarFrame>(host);
        // Loading finishes on the run loop, so the loop has to run until the loader is idle before
        // the skin can be asked for.
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(1);
        // A failed assertion here ends SetUp and keeps the test body from running, which matters
        // because panel() dereferences the skin unchecked.
        ASSERT_TRUE(war->skin());
        // The challenge list comes back empty: the panel is drawn.
        EventManager::dispatchEvent(LeaguePack::eventOf(LeaguePack::GET_LEAGUE_LIST), rt::Value::array());
    }
    void TearDown() override {
        // The window is hidden while the stage and the guild data still exist. The statics below
        // outlive the test and would leak into the next one.
        war->hide();
        war.reset();
        LeagueData::selfLeagueVO.reset();
        LeagueData::leagueListData.clear();
        StageManager::stage.reset();
        ViewFixture::TearDown();
    }
    // Gives null when the list is missing. shown() doesn't check for that, so a test has to assert
    // panel() first.
    std::shared_ptr<rt::MovieClip> panel() const {
        auto list = war->skin()->getChild<rt::DisplayObjectContainer>("listMc");
        return list ? list->getChild<rt::MovieClip>("proMc") : nullptr;
    }
    std::string shown() const {
        auto txt = panel()->getChild<rt::TextField>("timeTxt");
        return txt ? txt->text() : std::string();
    }

    viewtest::ServerClock clock{NOW_S};
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> host;
    std::shared_ptr<LeagueWarFrame> war;
};

TEST_F(LeagueWarPanelTest, TheProtectionCountsDownAndEndsOnTheTickWithNoneLeft) {
    ASSERT_TRUE(panel());
    EXPECT_EQ(war->proState(), LeagueWarFrame::PRO_AVOID);
    EXPECT_EQ(panel()->currentFrame(), 2);
    EXPECT_EQ(shown(), "00:00:02");
    // Of 1.5 elapsed seconds only one counts, so 2 - 1 leaves one second and the protection still
    // stands.
    clock.tick(1.5);  // whole seconds of the clock
    EXPECT_EQ(shown(), "00:00:01");
    EXPECT_EQ(war->proState(), LeagueWarFrame::PRO_AVOID);
    clock.tick(2);
    EXPECT_EQ(war->proState(), LeagueWarFrame::PRO_NONE);
    EXPECT_EQ(panel()->currentFrame(), 1);
    // It listens no more: a later tick changes nothing.
    LeagueData::selfLeagueVO->avoidWarTime = static_cast<int>(NOW_S) + 100;
    // The end time is well ahead again, so a panel that still listened would go back to PRO_AVOID
    // and frame 2 on this tick.
    clock.tick(3);
    EXPECT_EQ(war->proState(), LeagueWarFrame::PRO_NONE);
    EXPECT_EQ(panel()->currentFrame(), 1);
}

}  // namespace
