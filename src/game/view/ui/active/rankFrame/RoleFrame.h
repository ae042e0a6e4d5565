#pragma once

#include <memory>
#include <string_view>

#include "game/data/vo/RankVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class PositiveRole;
namespace rank {

// The player card of the rank window: the selected row's figure, level,
// name, guild, camp and VIP mark, with the look and friend buttons (which
// the window's recogniser handles). The friend button is grey on the
// player's own row but still answers, with Social's refusal.
class RoleFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.rankMc.RoleMc";

    explicit RoleFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~RoleFrame() override;

    void update(const std::shared_ptr<RankVO>& rankVO);
    void clear();
    void look();
    void addFriend();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<RankVO>& vo() const { return vo_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> vipMc_;
    std::shared_ptr<PositiveRole> figure_;
    std::shared_ptr<RankVO> vo_;
};

}  // namespace rank
