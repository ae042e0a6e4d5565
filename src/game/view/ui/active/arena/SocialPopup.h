#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseRoleVO;
class Touch;

namespace arena {

// The small popup on a player of the arena's top 20: befriend, chat, team
// up, look at them or ask for a friendly duel. It sits on the tips layer at
// the tap, kept inside the stage, and any press outside it closes it.
class SocialPopup : public rt::Object {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.arenaMc.SocialMc";

    SocialPopup();
    ~SocialPopup() override;

    void show(const std::shared_ptr<BaseRoleVO>& vo, int x, int y);
    void hide();

    bool isShowing() const;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onClick(const rt::Value& target);
    void onStagePress(const rt::Value& target);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<BaseRoleVO> vo_;
};

}  // namespace arena
