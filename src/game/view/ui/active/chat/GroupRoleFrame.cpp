/*
 * Fills the base's list from one of two static collections, chosen for good by isTeam_ at
 * construction, and turns a tapped tile back into the role the popup needs. draw builds a new
 * array on each call, leaving out null entries.
 */
#include "game/view/ui/active/chat/GroupRoleFrame.h"

#include "engine/touch/Touch.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/chat/GroupRoleFrameTile.h"
#include "game/view/ui/active/chat/SocialFrame.h"
#include "runtime/display/DisplayObjectContainer.h"

// Only the guild's list is long enough to be dragged.
GroupRoleFrame::GroupRoleFrame(std::shared_ptr<rt::DisplayObjectContainer> parent, bool isTeam)
    : ChatRoleListFrame(std::move(parent), {.skin = SKIN,
                                            .tileClass = TouchList::tileClass<GroupRoleFrameTile>(),
                                            .drags = !isTeam,
                                            .followed = FriendData::UPDATE}),
      isTeam_(isTeam) {}

// The guild list is filled each time the page draws; only the team list
// follows the friends model while shown.
void GroupRoleFrame::draw() {
    rt::Value members = rt::Value::array();
    if (isTeam_) {
        for (const auto& mate : FriendData::teamData)
            if (mate) members.push(rt::Value(mate));
    } else {
        for (const auto& member : LeagueData::memberList)
            if (member) members.push(rt::Value(member));
    }
    if (list()) list()->update(members);
}

void GroupRoleFrame::onFollowed(const rt::Value&) {
    // The base registers the event in both modes, so guild mode has to ignore it here.
    if (isTeam_) draw();
}

void GroupRoleFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !list()) return;
    const int index = tileIndex(object->name());
    if (index < 0 || static_cast<size_t>(index) >= list()->tileList.size()) return;
    // The role comes from the tile, not from teamData or memberList: draw skips null entries, so a
    // tile's index can differ from the position in those collections.
    auto tile = std::dynamic_pointer_cast<GroupRoleFrameTile>(list()->tileList[index]);
    if (!tile || !tile->baseRole()) return;
    // Dividing by the layer's scale turns stage coordinates into layer units: x 600 at scale 1.5
    // opens the popup at 400.
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    socialFrame()->show(tile->baseRole(), Touch::absStageX / scale, Touch::absStageY / scale);
}
