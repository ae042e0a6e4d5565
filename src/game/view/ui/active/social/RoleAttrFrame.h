#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "game/data/vo/FriendRoleVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PositiveRole;
class Touch;
// The role panel of the friends window: the chosen team mate, friend or
// suggested role with the intimacy, the public summary, the online state and
// the figure, and the button set for what the player may do with them (the
// set is the frame of "btnListMc"). Every action is one of Social's.
class RoleAttrFrame : public rt::Object {
public:
    static constexpr int TEAM = 1, FRIEND = 2, OTHER = 3, HOSTILITY_CAMP_FRIEND = 4, HOSTILITY_CAMP_OTHER = 5;
    static constexpr EventName SHOW_GIFT_FRAME = "socialShowGiftFrame";
    static constexpr int MSG_TEAM_MATE = 994, MSG_FRIEND = 995;
    static constexpr int MSG_STRANGER = 996, MSG_ONLINE = 458, MSG_OFFLINE = 997;
    static constexpr int MSG_VISIT_LOCKED = 1248, MSG_COMPLETE_TASK = 1252, MSG_NOT_OPEN_YET = 99996;

    RoleAttrFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
                  std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~RoleAttrFrame() override;

    void update(const std::shared_ptr<FriendRoleVO>& entry);
    void hide();
    bool isShow() const;
    int buttonSet() const;

    std::shared_ptr<FriendRoleVO> friendRoleVO;
    // A delete was started here and its removal not seen yet, with the list's
    // length at that time.
    bool isDelFriend = false;
    size_t friendDataLen = 0;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void draw();
    void drawButtons();
    void setText(std::string_view name, const std::string& text, bool html = false);
    void onClick(const rt::Value& target);
    void visit();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<PositiveRole> figure_;
    std::shared_ptr<rt::DisplayObject> vipMc_;
    BaseProgressBar bar_;
};
