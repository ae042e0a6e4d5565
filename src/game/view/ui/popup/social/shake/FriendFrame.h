#pragma once

#include <memory>
#include <string_view>

#include "game/data/vo/FriendRoleVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PositiveRole;
class Touch;
class TouchList;
namespace shake {

class FriendTile;

// The shake popup's result view: the suggested roles in a scrolling list,
// and the details of the chosen one (name, level, strength, team, sect,
// guild, camp, online state, VIP mark, figure) with the actions look, chat,
// add friend, add team mate and duel, each done by Social. The popup shows
// it with every non-empty list and hides it when a new shake starts.
class FriendFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.FriendMc";
    static constexpr int MSG_CAMP_ONE = 370, MSG_CAMP_TWO = 371, MSG_ONLINE = 458, MSG_OFFLINE = 997;

    explicit FriendFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~FriendFrame() override;

    void show();
    void hide();
    // The suggestions, never empty: the first is chosen.
    void update(const rt::Value& data);

    bool isShown() const;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    std::shared_ptr<FriendRoleVO> currentFriendRoleVO;

private:
    void choose(const std::shared_ptr<FriendTile>& tile);
    void drawDetails();
    void setText(std::string_view name, const std::string& text, bool html = false);
    void onClick(const rt::Value& target);
    void onListClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void close();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<Touch> listTouch_;
    std::shared_ptr<PositiveRole> figure_;
    std::weak_ptr<FriendTile> selected_;
};

}  // namespace shake
