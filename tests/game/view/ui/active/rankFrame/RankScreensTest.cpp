// The rank window's panels: the own place lines (not placed, a practice
// place past the first fifty, no guild), the place pictures and numbers of
// the rows, the player's own row in green, and an empty list that selects
// nothing and shows no card; a tab asked for while the skin loads.
#include <gtest/gtest.h>

#include "../../../ViewFixture.h"
#include "engine/ui/list/TouchList.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RankData.h"
#include "game/server/pack/LeaguePack.h"
#include "game/view/ui/active/rankFrame/RankFrame.h"
#include "game/view/ui/active/rankFrame/RankGuildListFrame.h"
#include "game/view/ui/active/rankFrame/RankListFrame.h"
#include "game/view/ui/active/rankFrame/RankListTile.h"
#include "game/view/ui/active/rankFrame/RoleFrame.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

// A file that cannot be read gives an empty string, so the failure shows up later, where a test
// asserts that its skin exists.
std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

// The uid goes into both the row and its role.
std::shared_ptr<RankVO> rowOf(int rank, int uid) {
    auto vo = std::make_shared<RankVO>();
    vo->rank = rank;
    vo->uid = uid;
    vo->value = 1000 - rank;
    vo->baseRoleVO = std::make_shared<BaseRoleVO>();
    vo->baseRoleVO->uid = uid;
    // The angle brackets test escaping: put raw into html text, the name would be read as a tag
    // and vanish.
    vo->baseRoleVO->name = "<侠" + std::to_string(rank) + ">";
    vo->baseRoleVO->lv = 20;
    vo->baseRoleVO->camp = 1;
    return vo;
}

class RankScreensTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), readAsset("login.skn"));
        writeSkin(RankFrame::skinUrl(), readAsset("rank.skn"));
        UiLoader::load(RankFrame::skinUrl());
        // The skin is fully loaded before a test starts, so a panel built there has its skin at
        // once. RankFrameLoadTest leaves this step out on purpose.
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        parent = std::make_shared<rt::Sprite>();
        // The row that carries this uid is the player's own.
        PlayerData::setUid(900041);
    }
    void TearDown() override {
        // Ranks, guild and selection are static, so they are put back to "nothing received" for
        // the next test.
        RankData::strengthRank.reset();
        RankData::practiceRank.reset();
        RankData::myStrengthRank = RankData::myPracticeRank = RankData::myGeRank = 0;
        LeagueData::selfLeagueVO.reset();
        RankListTile::selectRank = 0;
        ViewFixture::TearDown();
    }
    // "(none)" keeps a missing field apart from an empty one, which matters where a test expects
    // an empty text.
    static std::string text(rt::DisplayObjectContainer& skin, const char* name) {
        auto txt = skin.getChild<rt::TextField>(name);
        return txt ? txt->text() : "(none)";
    }
    std::shared_ptr<rt::Sprite> parent;
};

TEST_F(RankScreensTest, OwnLinesReadNotPlacedAndNoGuildByTheirMessages) {
    RankListFrame players(parent);
    ASSERT_TRUE(players.skin());
    players.show();
    const std::string mine = LanguageConfig::getMsg(947) + ":";
    struct Case {
        const char* tab;
        int strengthPlace, practicePlace;
        std::string line;
    };
    // Each tab must read its own place. The other value is there to catch a mix-up: strength 0
    // beside practice 7 still reads as not placed. Practice place 51 is shown as a number.
    const Case cases[] = {
        {"strengthTagBtn", 0, 7, mine + LanguageConfig::getMsg(670)},
        {"strengthTagBtn", 12, 0, mine + "12"},
        {"practiceTagBtn", 0, 51, mine + "51"},
        {"practiceTagBtn", 3, 0, mine + LanguageConfig::getMsg(670)},
    };
    for (const Case& c : cases) {
        RankData::myStrengthRank = c.strengthPlace;
        RankData::myPracticeRank = c.practicePlace;
        players.updateFrame(c.tab);
        EXPECT_EQ(text(*players.skin(), "myRankTxt"), c.line) << c.tab;
    }

    RankGuildListFrame guilds(parent);
    ASSERT_TRUE(guilds.skin());
    guilds.show();
    // No own guild is set yet, so the place line takes the no-guild message and the other fields
    // are blank.
    guilds.updateFrame("geTagBtn");
    EXPECT_EQ(text(*guilds.skin(), "myRankTxt"),
              LanguageConfig::getMsg(945) + ":" + LanguageConfig::getMsg(946));
    for (const char* empty : {"myStrengthTxt", "myLvTxt", "myAbilityTxt"})
        EXPECT_EQ(text(*guilds.skin(), empty), "") << empty;

    // A guild placed past the first fifty reads as none, but keeps its wealth.
    auto own = std::make_shared<LeagueVO>();
    own->leagueId = 9;
    own->leagueWealth = 321;
    own->leagueStrength = 55;
    LeagueData::selfLeagueVO = own;
    // myGeRank is still 0 here, so the strength of 55 is held back while the wealth of 321 shows.
    // Place 3 below brings the strength in.
    guilds.updateFrame("geTagBtn");
    EXPECT_EQ(text(*guilds.skin(), "myStrengthTxt"), "");
    EXPECT_EQ(text(*guilds.skin(), "myAbilityTxt"), "321");
    RankData::myGeRank = 3;
    guilds.updateFrame("geTagBtn");
    EXPECT_EQ(text(*guilds.skin(), "myRankTxt"), LanguageConfig::getMsg(945) + ":3");
    EXPECT_EQ(text(*guilds.skin(), "myStrengthTxt"), "55");
}

TEST_F(RankScreensTest, RowsShowPicturesForTheFirstThreeAndTheOwnRowInGreen) {
    RankListFrame players(parent);
    players.show();
    // The list is optional: an engaged one has been received, even if empty, while a reset one has
    // not come yet.
    RankData::strengthRank.emplace();
    // Place 4 gets the player's uid, which puts the green row outside the first three.
    for (int place = 1; place <= 5; ++place)
        RankData::strengthRank->push_back(rowOf(place, place == 4 ? 900041 : place));
    players.updateFrame("strengthTagBtn");
    const auto& tiles = players.list()->tileList;
    // Fatal, because the loop below indexes the first five tiles.
    ASSERT_GE(tiles.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        auto tile = std::dynamic_pointer_cast<RankListTile>(tiles[static_cast<size_t>(i)]);
        ASSERT_TRUE(tile && tile->vo());
        auto row = std::dynamic_pointer_cast<rt::MovieClip>(tile->skin);
        auto place = row->getChild<rt::MovieClip>("rankMc");
        ASSERT_TRUE(place);
        // Frames 1 to 3 are the pictures; places 4 and 5 share frame 4, which carries the number
        // as text.
        EXPECT_EQ(place->currentFrame(), i < 3 ? i + 1 : 4) << i;
        if (i >= 3) {
            EXPECT_EQ(text(*place, "rankTxt"), std::to_string(i + 1));
        }
        auto name = row->getChild<rt::TextField>("nameTxt");
        EXPECT_EQ(name->text(), "<侠" + std::to_string(i + 1) + ">");
        // The colour is only in the html text; text() returns the name without markup.
        const bool green = name->htmlText().find("#1EFF00") != std::string::npos;
        EXPECT_EQ(green, i == 3) << i;
        // The first place is selected after the redraw.
        EXPECT_EQ(row->currentFrame(), i == 0 ? 2 : 1) << i;
    }
    // selectRank holds a place, counted from 1, so 0 is free to mean no selection.
    EXPECT_EQ(RankListTile::selectRank, 1);
    ASSERT_TRUE(players.roleFrame->skin());
    EXPECT_TRUE(players.roleFrame->skin()->parent());

    // A list not received yet: nothing selected and no card.
    players.hide();
    players.show();
    // The five strength rows are still there, so this also shows that a missing practice list does
    // not leave the former tab's rows on the tiles.
    RankData::practiceRank.reset();
    players.updateFrame("practiceTagBtn");
    EXPECT_EQ(RankListTile::selectRank, 0);
    EXPECT_FALSE(players.roleFrame->skin()->parent());
    // The tiles stay in the list for reuse and only lose their data.
    for (const auto& tile : players.list()->tileList) EXPECT_TRUE(tile->data().isNull());
}

// The guild tab asked for while the window's skin still loads, as the
// housekeeper asks for it: opened once the skin and the guild list are in,
// and dropped by a hide in between.
class RankFrameLoadTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The skins are only written here, not loaded, so the window starts out without one.
        writeSkin(UiLayer::publicAssetUrl(), readAsset("login.skn"));
        writeSkin(RankFrame::skinUrl(), readAsset("rank.skn"));
    }
    std::shared_ptr<RankFrame> openOnGuilds() {
        auto frame = std::make_shared<RankFrame>(parent);
        // Asked for before the run loop turns, so the load is still pending. After the wait and
        // one more frame the skin is in, but the window is on type 1 and the guild tab waits for
        // its list.
        frame->showType(3);
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        rt::RunLoop::instance().runFrames(1);
        return frame;
    }
    static void guildListIn() {
        // The list is empty: its arrival opens the waiting tab, not its contents.
        EventManager::dispatchEvent(LeaguePack::eventOf(LeaguePack::GET_LEAGUE_LIST), rt::Value::array());
    }
    std::shared_ptr<rt::Sprite> parent = std::make_shared<rt::Sprite>();
};

TEST_F(RankFrameLoadTest, ATabAskedForWhileTheSkinLoadsOpensOnceTheGuildListIsIn) {
    auto frame = openOnGuilds();
    ASSERT_TRUE(frame->skin());
    EXPECT_EQ(frame->skin()->parent(), parent.get());
    EXPECT_EQ(frame->iType, 1);
    guildListIn();
    EXPECT_EQ(frame->iType, 3);
}

TEST_F(RankFrameLoadTest, AHideBeforeTheGuildListDropsTheTabAskedFor) {
    auto frame = openOnGuilds();
    // The window is shown again before the list arrives, so a request that outlived the hide would
    // switch it to type 3.
    frame->hide();
    frame->show();
    guildListIn();
    EXPECT_EQ(frame->iType, 1);
}

}  // namespace
