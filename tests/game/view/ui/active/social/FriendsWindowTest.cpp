// The friends window's pieces: the row's frame, colours, mark and the
// highlight that follows the selected uid through a re-sort; the list kept
// in place after a delete from the panel, moved back only as far as the
// last rows need; the role panel's button sets by relation and camp; and
// the gift popup refusing without a rose and never showing slots 2 to 4.
#include <gtest/gtest.h>

#include "../../../ViewFixture.h"
#include "engine/ui/list/TouchList.h"
#include "game/LanguageConfig.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/FriendPointTable.h"
#include "game/data/table/tableVO/FriendPointTableVO.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/server/ReplyWait.h"
#include "game/view/ui/active/social/FriendFrame.h"
#include "game/view/ui/active/social/FriendIntimacy.h"
#include "game/view/ui/active/social/FriendTile.h"
#include "game/view/ui/active/social/Gift.h"
#include "game/view/ui/active/social/GiftFrame.h"
#include "game/view/ui/active/social/RoleAttrFrame.h"
#include "game/view/ui/active/social/SocialFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

// Even uids are online and odd ones offline, so the uid a test picks also decides whether the row
// is greyed. Camp 1 is the player's own, set in SetUp.
std::shared_ptr<FriendRoleVO> entryOf(int uid, int teamState, int friendState, int camp = 1) {
    auto entry = std::make_shared<FriendRoleVO>();
    entry->teamState = teamState;
    entry->friendState = friendState;
    entry->isOnline = uid % 2 == 0;
    entry->baseRole = std::make_shared<BaseRoleVO>();
    entry->baseRole->uid = uid;
    entry->baseRole->name = "甲" + std::to_string(uid);
    entry->baseRole->lv = 30;
    entry->baseRole->camp = camp;
    entry->baseRole->styleId = 1;
    return entry;
}

class FriendsWindowTest : public viewtest::ViewFixture {
protected:
    // The skins are written where the loader reads them before it starts, and the loop runs until
    // loading ends, so the tests can create skin classes at once.
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), readAsset("login.skn"));
        writeSkin(SocialFrame::skinUrl(), readAsset("friend.skn"));
        stage = worldStage();
        UiLoader::load(SocialFrame::skinUrl());
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        PlayerData::setUid(1);
        PlayerData::setCamp(1);
    }
    void TearDown() override {
        FriendData::teamAndFriendData.clear();
        FriendTile::selectUid = 0;
        FriendPointTable::data.clear();
        ViewFixture::TearDown();
    }
    // Rows are found by the uid they show at the moment, as a tile may show another entry after an
    // update. Tiles without an entry are passed over; null means no tile shows this uid.
    static std::shared_ptr<FriendTile> tileOf(const TouchList& list, int uid) {
        for (const auto& tile : list.tileList)
            if (auto row = std::dynamic_pointer_cast<FriendTile>(tile);
                row && row->entry() && row->entry()->baseRole->uid == uid)
                return row;
        return nullptr;
    }
    // panelSkin is kept in the fixture so that a test can put the panel on the stage. Only the
    // child goes into the panel, not the whole window skin.
    std::shared_ptr<FriendFrame> listPanel() {
        auto skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SocialFrame::SKIN_CLASS);
        panelSkin = skin ? skin->getChild<rt::DisplayObjectContainer>("firendMc") : nullptr;
        return std::make_shared<FriendFrame>(panelSkin);
    }
    std::string toast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::DisplayObjectContainer> panelSkin;
};

TEST_F(FriendsWindowTest, RowsShowTheirKindAndTheHighlightFollowsTheSelectedRole) {
    auto panel = listPanel();
    ASSERT_TRUE(panel->list());
    FriendData::teamAndFriendData = {entryOf(162, 2, 0), entryOf(163, 0, 2), entryOf(200, 0, 2)};
    panel->show();
    panel->update();
    struct Case {
        int uid, frame, typeFrame;
        bool white, grey;
    };
    // 162 is a team mate: row frame 1, mark 2, no white name. 163 and 200 are friends: frame 2,
    // mark 1, white name. 163 is odd and so offline, which puts a filter on its icon.
    const Case cases[] = {{162, 1, 2, false, false}, {163, 2, 1, true, true}, {200, 2, 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        auto row = tileOf(*panel->list(), c.uid);
        ASSERT_TRUE(row);
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(row->skin);
        EXPECT_EQ(clip->currentFrame(), c.frame);
        EXPECT_EQ(clip->getChild<rt::MovieClip>("typeMc")->currentFrame(), c.typeFrame);
        EXPECT_EQ(clip->getChild<rt::TextField>("nameTxt")->htmlText().find("#FFFFFF") != std::string::npos,
                  c.white);
        EXPECT_EQ(!clip->getChildByName("iconMc")->filters().empty(), c.grey);
    }

    tileOf(*panel->list(), 200)->addSelect();
    // The friend comes first after a re-sort: the highlight goes with him.
    FriendData::teamAndFriendData = {entryOf(200, 0, 2), entryOf(162, 2, 0), entryOf(163, 0, 2)};
    panel->update();
    int shown = 0;
    // The whole tile list is counted, not just the row of 200, because a highlight left on the
    // tile that showed him before the re-sort must be caught too.
    for (const auto& tile : panel->list()->tileList)
        if (auto row = std::dynamic_pointer_cast<FriendTile>(tile); row && row->isSelectShown()) {
            ++shown;
            EXPECT_EQ(row->entry()->baseRole->uid, 200);
        }
    EXPECT_EQ(shown, 1);
    panel->hide();
    // Hiding clears the static uid, so the next opening starts without a highlight.
    EXPECT_EQ(FriendTile::selectUid, 0);
}

TEST_F(FriendsWindowTest, ADeleteFromThePanelKeepsTheListWhereTheLastRowsAllow) {
    auto panel = listPanel();
    stage->addChild(panelSkin);
    panel->show();
    // Refills the model with uids 2 to 21 (1 is the player) and returns the same entries in the
    // form the list takes. Each case calls it again, as the one before has left 19.
    const auto twenty = [] {
        FriendData::teamAndFriendData.clear();
        for (int uid = 2; uid < 22; ++uid) FriendData::teamAndFriendData.push_back(entryOf(uid, 0, 2));
        rt::Value all = rt::Value::array();
        for (const auto& e : FriendData::teamAndFriendData) all.push(rt::Value(e));
        return all;
    };
    twenty();
    panel->update();
    const int tiles = panel->list()->tileListLength;
    // There must be more entries than tiles both before and after the delete, or the list would
    // have no place to keep.
    ASSERT_GT(tiles, 1);
    ASSERT_LT(tiles, 19);
    struct Case {
        int remembered, wantFirst;
    };
    // 19 rows after the delete: a place that still fills the rows stays, the
    // last place moves back by one.
    const Case cases[] = {{3, 3}, {20 - tiles, 19 - tiles}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remembered);
        panel->list()->update(twenty(), c.remembered);
        auto tile = panel->list()->dataIdToTile(c.remembered);
        ASSERT_TRUE(tile);
        const auto box = tile->skin->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
        ASSERT_TRUE(panel->roleFrame()->isShow());
        // The role panel's state is set by hand as a delete in progress: the flag, and the 20 rows
        // counted before it. The model then loses a row before the event goes out, so that the
        // handler finds 19.
        panel->roleFrame()->isDelFriend = true;
        panel->roleFrame()->friendDataLen = 20;
        FriendData::teamAndFriendData.pop_back();
        EventManager::dispatchEvent(FriendData::UPDATE, true);
        // The flag holds for one update: it is cleared, and the new count of 19 is remembered.
        EXPECT_FALSE(panel->roleFrame()->isDelFriend);
        EXPECT_EQ(panel->roleFrame()->friendDataLen, 19u);
        EXPECT_EQ(panel->list()->currentTileId, c.wantFirst);
    }
}

TEST_F(FriendsWindowTest, TheButtonSetFollowsTheRelationAndTheCamp) {
    auto panel = listPanel();
    struct Case {
        int teamState, friendState, camp, set;
    };
    // The player is of camp 1. For a team mate camp 2 makes no difference. For friends and others
    // camp 2 picks the hostile set, and friend states 0 and -1 both count as others.
    const Case cases[] = {
        {2, 0, 2, RoleAttrFrame::TEAM},
        {0, 2, 1, RoleAttrFrame::FRIEND},
        {0, 2, 2, RoleAttrFrame::HOSTILITY_CAMP_FRIEND},
        {0, 0, 1, RoleAttrFrame::OTHER},
        {0, -1, 2, RoleAttrFrame::HOSTILITY_CAMP_OTHER},
    };
    for (const Case& c : cases) {
        panel->roleFrame()->update(entryOf(9, c.teamState, c.friendState, c.camp));
        EXPECT_EQ(panel->roleFrame()->buttonSet(), c.set)
            << c.teamState << "/" << c.friendState << "/" << c.camp;
    }
}

TEST_F(FriendsWindowTest, IntimacyIsMeasuredAgainstTheNextLevelOrTheOwnAtTheTop) {
    for (auto [lv, point] : {std::pair{1, 100}, std::pair{2, 200}}) {
        auto row = std::make_shared<FriendPointTableVO>();
        row->lv = lv;
        row->point = point;
        FriendPointTable::data[lv] = row;
    }
    auto mc = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(GiftFrame::SKIN);
    ASSERT_TRUE(mc);
    auto intimate = mc->getChild<rt::DisplayObjectContainer>("intimateMc");
    BaseProgressBar bar;
    bar.setup(intimate->getChildByName("bar"));
    struct Case {
        int lv, intimacy;
        std::string text;
        double ratio;
    };
    // Level 1 has a next row, so 50 is set against 200 (0.25). Level 2 is the top and takes its
    // own 200 (0.5). Level 7 has no row at all: the goal is 0, and the ratio must come out as 0
    // with no division by it.
    const Case cases[] = {{1, 50, "50/200", 0.25}, {2, 100, "100/200", 0.5}, {7, 30, "30/0", 0}};
    for (const Case& c : cases) {
        auto entry = entryOf(9, 0, 2);
        entry->intimacyLv = c.lv;
        entry->intimacy = c.intimacy;
        FriendIntimacy::draw(*intimate, bar, *entry);
        EXPECT_EQ(intimate->getChild<rt::TextField>("txt")->text(), c.text);
        EXPECT_DOUBLE_EQ(bar.getValue(), c.ratio);
    }
}

TEST_F(FriendsWindowTest, WithoutARoseTheGiftIsRefusedAndOnlyTheFirstSlotShows) {
    auto parent = std::make_shared<rt::Sprite>();
    stage->addChild(parent);
    auto gift = std::make_shared<GiftFrame>(parent, std::make_shared<rt::Sprite>());
    gift->show(entryOf(9, 0, 2));
    ASSERT_TRUE(gift->isShow());
    // Slots are numbered from 1, so the loop begins with the second.
    for (int i = 2; i <= GiftFrame::SLOTS; ++i) EXPECT_FALSE(gift->slot(i)->skin()->visible()) << i;
    const size_t waits = ReplyWait::openCount();
    auto give = gift->skin()->getChildByName("giveBtn");
    const auto box = give->getBounds(stage.get());
    tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    // The refusal comes before any request: the toast tells it, the loading sign stays away and no
    // reply is waited for.
    EXPECT_EQ(toast(), LanguageConfig::getMsg(GiftFrame::MSG_NOT_ENOUGH));
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(ReplyWait::openCount(), waits);
}

}  // namespace
