// Role selection on the real skins: the pre-selected role, taps on the
// recycled tiles, entering and going back.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/ui/list/TouchList.h"
#include "game/view/ui/login/RoleSkinFixture.h"
#include "game/view/ui/login/selectRole/SelectRolesFrame.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// The level follows from the uid: uid 2 gives 10 + 2 % 10 = 12, the number the tile's level text
// is checked against.
std::shared_ptr<BaseRoleVO> role(int uid, std::string name, int styleId, int gangId, int camp) {
    auto vo = std::make_shared<BaseRoleVO>();
    vo->uid = uid;
    vo->name = std::move(name);
    vo->lv = 10 + uid % 10;
    vo->styleId = styleId;
    vo->gangId = gangId;
    vo->camp = camp;
    return vo;
}

class SelectRolesFrameTest : public roletest::RoleSkinTest {
protected:
    void SetUp() override {
        RoleSkinTest::SetUp();
        // The answer is in place before the frame is made, because the frame shows itself once its
        // skins are in. The current role is the second one, so picking it cannot be mistaken for
        // falling back to the first.
        LoginData::tmpSelectList = {role(1, "柳青", 7, 1, 1), role(2, "<b>韩风</b>", 5, 5, 2),
                                    role(3, "白露", 12, 6, 2)};
        LoginData::tmpCurrentSelectUID = 2;
        frame = std::make_shared<SelectRolesFrame>();
        loadSkins();
        ASSERT_TRUE(frame->skin);
    }
    // A part that is missing or is no movie clip gives -1, which equals none of the expected
    // frames, so the check fails without a null access.
    int shown(std::string_view part) const {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(find(*frame->skin, part));
        return clip ? clip->currentFrame() : -1;
    }
    std::shared_ptr<SelectRolesFrame> frame;
};

TEST_F(SelectRolesFrameTest, ShowsTheCurrentRoleAndEveryRoleEscaped) {
    EXPECT_EQ(frame->skin->parent(), ViewManager::ALL_LAYER.get());
    ASSERT_TRUE(frame->currSelectRole);
    EXPECT_EQ(frame->currSelectRole->uid, 2);
    // Role 2 has gang 5 and camp 2, and the clips stand on the frames of those numbers.
    EXPECT_EQ(shown("gangMc"), 5);
    EXPECT_EQ(shown("gangDescMc"), 5);
    EXPECT_EQ(shown("campMc"), 2);
    EXPECT_EQ(frame->roleImage->waitingUrl(), Config::ASSET_URL + "createRole/r_5.xml");
    // The role whose picture shows is the one whose tile is marked.
    ASSERT_TRUE(frame->prevRole);
    // Tiles count from 0, so the second role sits in tile_1; the marked figure is a direct child
    // of its tile.
    EXPECT_EQ(frame->prevRole->parent(), find(*frame->skin, "tile_1").get());

    auto tile = std::dynamic_pointer_cast<rt::MovieClip>(find(*frame->skin, "tile_1"));
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->currentFrame(), 5);
    EXPECT_EQ(tile->getChild<rt::TextField>("nameTxt")->text(), "<b>韩风</b>") << "a name is never markup";
    EXPECT_EQ(tile->getChild<rt::TextField>("levelTxt")->text(), "等级 12");
    // Three roles leave two of the five tiles over; index 3 is the first of them, and its skin is
    // off the display list.
    ASSERT_EQ(frame->list->tileList.size(), 5u);
    EXPECT_FALSE(frame->list->tileList[3]->skin->parent()) << "a place without a role is empty";
}

TEST_F(SelectRolesFrameTest, ATapSelectsTheTilesRoleAndMovesTheGlow) {
    tap(frame->touch, find(*frame->skin, "tile_2"));
    EXPECT_EQ(frame->currSelectRole->uid, 3);
    EXPECT_EQ(shown("gangMc"), 6);
    auto third = find(*frame->skin, "tile_2");
    // The figure's name ends in the role's style id, 12 for the third role.
    auto figure = std::dynamic_pointer_cast<rt::InteractiveObject>(
        std::static_pointer_cast<rt::DisplayObjectContainer>(third)->getChildByName("roleMc12"));
    ASSERT_TRUE(figure);
    EXPECT_EQ(frame->prevRole, figure);
    // The marked figure takes no mouse input and carries one filter, the glow. Both must be undone
    // when the mark moves on, which the second tap checks on this same object.
    EXPECT_FALSE(figure->mouseEnabled());
    EXPECT_EQ(figure->filters().size(), 1u);

    tap(frame->touch, find(*frame->skin, "tile_0"));
    EXPECT_EQ(frame->currSelectRole->uid, 1);
    EXPECT_TRUE(figure->filters().empty());
    EXPECT_TRUE(figure->mouseEnabled());
}

TEST_F(SelectRolesFrameTest, ReturningHidesAndAsksForTheLoginScreenAndAShowingAgainReadsTheNewAnswer) {
    int backs = 0;
    EventManager::addEventListener(SelectRolesFrame::BACK, rt::listener([&](const rt::Value&) { ++backs; }));
    // Role 1 is selected before leaving, so the next show has an old choice that the new answer
    // must replace.
    tap(frame->touch, find(*frame->skin, "tile_0"));
    tap(frame->touch, find(*frame->skin, "returnBtn"));
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(frame->skin->parent());
    // The background hangs on a layer of its own, apart from the skin, so hiding has to remove
    // both.
    EXPECT_FALSE(frame->bg->parent());

    LoginData::tmpSelectList = {role(8, "新人", 3, 3, 1), role(9, "旧人", 9, 3, 1)};
    LoginData::tmpCurrentSelectUID = 9;
    // No frame is run after show(): the new list and its current role are taken up within the
    // call.
    frame->show();
    EXPECT_EQ(frame->currSelectRole->uid, 9);
    ASSERT_TRUE(frame->prevRole);
    EXPECT_EQ(frame->prevRole->parent(), find(*frame->skin, "tile_1").get());
    EXPECT_EQ(frame->bg->parent(), GameLayer::getInstance()->middleLayer.get());
}

TEST_F(SelectRolesFrameTest, EnteringWithoutATapEntersWithTheCurrentRole) {
    int completes = 0;
    // Only an event with a null value is counted, so one carrying data would leave completes at 0.
    EventManager::addEventListener(LoginData::LOGIN_COMPLETE, rt::listener([&](const rt::Value& v) {
                                       if (v.isNull()) ++completes;
                                   }));
    tap(frame->touch, find(*frame->skin, "enterBtn"));
    // Nobody was tapped, so the uid entered with is that of the pre-selected role.
    EXPECT_EQ(LoginData::uid, 2u);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(frame->skin->parent());
}

TEST_F(SelectRolesFrameTest, AnAnswerWhoseCurrentRoleIsNotListedPreselectsTheFirst) {
    // The frame is hidden and shown again because the answer is read on showing. No role has uid
    // 77, so the choice falls to the first role and does not stay on role 2.
    frame->hide();
    LoginData::tmpCurrentSelectUID = 77;
    frame->show();
    EXPECT_EQ(frame->currSelectRole->uid, 1);
}

}  // namespace
