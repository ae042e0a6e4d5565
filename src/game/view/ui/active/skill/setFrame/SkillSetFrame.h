#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class SetPopFrame;
class SkillVO;
class Touch;
// The set tab of the skills window: the player's six dice seats (seat i is
// the skill a fighter uses when face i + 1 comes up) and five role buttons,
// the player and up to four team mates. A tap on one of the player's seats
// opens the seat popup (SetPopFrame) over the window; a team mate's seats
// are only shown. The player's seats redraw on every set change while shown;
// each showing starts on the player's own set.
class SkillSetFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKILL_TILE_NAME = "skill_";
    static constexpr std::string_view ROLE_TILE_NAME = "role_";
    static constexpr int SEATS = 6;
    static constexpr int ROLES = 5;

    SkillSetFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                  const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~SkillSetFrame() override;

    void show() override;
    void hide() override;
    void align() override {}

    int roleId() const { return roleId_; }
    bool isLook() const { return isLook_; }
    const std::shared_ptr<SetPopFrame>& popup() const { return popFrame_; }

private:
    void onClick(const rt::Value& target);
    void onSetUpdate(const rt::Value& = {});
    void drawSeat(int i, int tableId, int lv);
    void drawOwnSeats();
    void drawMateSeats(int mate);
    void fillRoles();
    void selectRole(int k);
    void openSeat(int i);
    void onPopClose(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<Touch> touch_;
    std::array<std::unique_ptr<BaseIcon>, SEATS> icons_;
    std::shared_ptr<rt::MovieClip> arrowMc_;
    std::shared_ptr<SetPopFrame> popFrame_;
    int roleId_ = 0;
    bool isLook_ = false;
    int index_ = -1;
};
