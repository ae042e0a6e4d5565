#pragma once

#include <functional>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseRoleVO;
class PositiveRole;

namespace arena {

// One of the arena's four rival slots: the rival's level and name, rank and
// team strength, and its standing figure. Before a challenge it plays the
// versus clip and then hands the rival's team rank to the window.
class RoleFrame : public rt::Object {
public:
    using OnVs = std::function<void(int teamRank)>;

    explicit RoleFrame(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~RoleFrame() override;

    void update(const std::shared_ptr<BaseRoleVO>& vo);
    void clearRoleInfo();
    void playVs(OnVs done);
    void hide();

    std::shared_ptr<BaseRoleVO> baseRoleVO;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onFrame(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<PositiveRole> role_;
    std::shared_ptr<rt::MovieClip> vs_;
    OnVs done_;
};

}  // namespace arena
