#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/value/Value.h"

class BaseRoleVO;
namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace rt

// One team mate (a FriendRoleVO) or guild member (a LeagueMemberVO) beside
// the guild page: name, portrait greyed while offline, VIP mark. Its data
// is the role's summary, whichever kind of entry it shows.
class GroupRoleFrameTile : public BaseUiTile {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    const std::shared_ptr<BaseRoleVO>& baseRole() const { return baseRole_; }

private:
    std::shared_ptr<BaseRoleVO> baseRole_;
    std::shared_ptr<rt::DisplayObjectContainer> box_;
    std::shared_ptr<rt::TextField> nameTxt_;
    std::shared_ptr<rt::DisplayObject> iconMc_;
    std::shared_ptr<rt::DisplayObject> vipMc_;
};
