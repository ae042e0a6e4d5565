#pragma once

#include <memory>

#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One team mate (a FriendRoleVO) or guild member (a LeagueMemberVO) beside
// the guild page: name, portrait greyed while offline, VIP mark. Its data
// is the role's summary, whichever kind of entry it shows.
class GroupRoleFrameTile : public RecordTile<BaseRoleVO, rt::DisplayObjectContainer> {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    const std::shared_ptr<BaseRoleVO>& baseRole() const { return vo_; }

private:
    std::shared_ptr<rt::TextField> nameTxt_;
    std::shared_ptr<rt::DisplayObject> iconMc_;
    std::shared_ptr<rt::DisplayObject> vipMc_;
};
