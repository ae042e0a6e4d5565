// The team share popup: one filled row per share in the order of the
// sharers' uids and the rest empty, a sharer no longer in the lists shown
// by his amounts alone, and a new share list redrawing the open popup.
#include "game/view/ui/popup/team/TeamSharePopup.h"

#include <gtest/gtest.h>

#include "../../../ViewFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/player/FriendData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/data/vo/TeamShareVO.h"
#include "runtime/display/MovieClip.h"

namespace {

// A file that can't be read gives an empty string and no failure here; it would show later as a
// skin without its parts.
std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

class TeamSharePopupTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), readAsset("login.skn"));
        // Both skins are written first, then the popup's own is loaded ahead of the test. That is
        // why the test can expect a skin as soon as show() returns, without running the loop.
        writeSkin(Config::ASSET_UI_URL + "friendshare.skn", readAsset("friendshare.skn"));
        stage = worldStage();
        UiLoader::load(Config::ASSET_UI_URL + "friendshare.skn");
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    }
    void TearDown() override {
        // Shares and friends are static maps, so a row left here would turn up in the next test's
        // popup.
        FriendData::shareData.clear();
        FriendData::dataUidKey.clear();
        ViewFixture::TearDown();
    }
    // Fills in only the uid and the amount. Name and level come from the entry mate() makes under
    // the same uid.
    static void share(int uid, int exp) {
        auto vo = std::make_shared<TeamShareVO>();
        vo->uid = uid;
        vo->exp = exp;
        FriendData::shareData[uid] = vo;
    }
    // The name is built from the uid, so mate(9, 45) is called 乙9 and a row's text tells whose it
    // is.
    static void mate(int uid, int lv) {
        auto entry = std::make_shared<FriendRoleVO>();
        entry->baseRole = std::make_shared<BaseRoleVO>();
        entry->baseRole->uid = uid;
        entry->baseRole->name = "乙" + std::to_string(uid);
        entry->baseRole->lv = lv;
        entry->baseRole->styleId = 2;
        FriendData::dataUidKey[uid] = entry;
    }
    static std::shared_ptr<rt::MovieClip> row(const TeamSharePopup& popup, int i) {
        return popup.skin()->getChild<rt::MovieClip>("tile_" + std::to_string(i));
    }
    // A missing field reads "(none)" and an empty one "", so expecting "" for a name also proves
    // that the field exists.
    static std::string text(const TeamSharePopup& popup, int i, std::string_view part) {
        auto field = row(popup, i)->getChild<rt::TextField>(part);
        return field ? field->text() : "(none)";
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(TeamSharePopupTest, SharesFillRowsInUidOrderAndANewListRedrawsThem) {
    // The share of 9 goes in before that of 5, yet 5 must come first in the popup.
    mate(9, 45);
    share(9, 300);
    share(5, 100);  // no longer a friend or team mate
    auto popup =
        std::dynamic_pointer_cast<TeamSharePopup>(PopupLayer::show(FrameClass::of<TeamSharePopup>()));
    ASSERT_TRUE(popup && popup->skin());
    // Frame 2 is a filled row and frame 1 an empty one: two shares, then two blanks. The list has
    // four entries, so it has to grow if ROWS does.
    const int frames[] = {2, 2, 1, 1};
    for (int i = 0; i < TeamSharePopup::ROWS; ++i) EXPECT_EQ(row(*popup, i)->currentFrame(), frames[i]) << i;
    EXPECT_EQ(text(*popup, 0, "expTxt"), "100");
    // Sharer 5 has no entry among the friends, so his row shows 100 and leaves the name blank.
    EXPECT_EQ(text(*popup, 0, "nameTxt"), "");
    EXPECT_EQ(text(*popup, 1, "nameTxt"), "乙9");
    EXPECT_EQ(text(*popup, 1, "lvTxt"), "45" + LanguageConfig::getMsg(TeamSharePopup::MSG_LEVEL));
    EXPECT_EQ(text(*popup, 1, "expTxt"), "300");

    // Emptying the map draws nothing by itself; the event makes the open popup go back to four
    // empty rows.
    FriendData::shareData.clear();
    EventManager::dispatchEvent(FriendData::UPDATE_SHARE_EVENT, true);
    for (int i = 0; i < TeamSharePopup::ROWS; ++i) EXPECT_EQ(row(*popup, i)->currentFrame(), 1) << i;
}

}  // namespace
