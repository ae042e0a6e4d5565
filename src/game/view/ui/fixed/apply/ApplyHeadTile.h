#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"

class FriendRoleVO;
// One applicant's head in the application window's list: the name, the
// figure's clip at the frame of the role style, and the VIP badge at the
// frame of the VIP level (hidden at 0). The tile takes the taps of its parts.
class ApplyHeadTile : public BaseUiTile {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    std::shared_ptr<rt::TextField> nameTxt;
    std::shared_ptr<rt::MovieClip> roleMc;
    std::shared_ptr<rt::MovieClip> vipMc;

private:
};
