#pragma once

#include <memory>
#include <string_view>

#include "game/data/vo/FriendRoleVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One row of the friends window's list: a team mate (frame 1) or any other
// role (frame 2, name and level in white), the portrait greyed while the
// role is offline, and the highlight of its kind beneath the portrait for
// the selected role. The selection is by uid, so it follows the role when
// the list is re-sorted and the rows are handed other roles.
class FriendTile : public RecordTile<FriendRoleVO> {
public:
    static constexpr std::string_view TEAM_SELECT = "asset.ui.active.socialMc.TeamSelectMc";
    static constexpr std::string_view FRIEND_SELECT = "asset.ui.active.socialMc.FriendSelectMc";
    static constexpr int MSG_LEVEL = 99999;
    // Roles up to this uid carry the other mark of "typeMc".
    static constexpr int MARKED_UID_MAX = 162;

    // The uid of the selected role, 0 when none; the list clears it on hide.
    static inline int selectUid = 0;

    FriendTile() : RecordTile({.stopped = true}) {}

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    void addSelect();
    void removeSelect();

    const std::shared_ptr<FriendRoleVO>& entry() const { return vo_; }
    bool isSelectShown() const;

private:
    static bool isTeam(const FriendRoleVO& entry) { return entry.teamState >= 2; }
    void setText(std::string_view name, const std::string& text, bool white);

    std::shared_ptr<rt::DisplayObject> iconMc_;
    std::shared_ptr<rt::DisplayObject> teamSelect_;
    std::shared_ptr<rt::DisplayObject> friendSelect_;
    std::shared_ptr<rt::DisplayObject> shownSelect_;
};
