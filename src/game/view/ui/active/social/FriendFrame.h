#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/player/FriendData.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FriendTile;
class RoleAttrFrame;
class DragList;
class TouchList;
// The list panel of the friends window: the team mates and friends, or a
// batch of suggestions after a search, with the friend counter against the
// VIP allowance and the role panel of the chosen row. While suggestions are
// shown "returnBtn" (and, for random ones, "changeBtn") stand where
// "addFriendBtn" stands over the friends list.
class FriendFrame : public rt::Object {
public:
    static constexpr EventName CHANGE_BTN = "friend_frame_change_btn";
    static constexpr EventName RETURN_BTN = "friend_frame_return_btn";
    static constexpr std::string_view RETURN_CLASS = "asset.ui.active.social.ReturnBtn";
    static constexpr std::string_view CHANGE_CLASS = "asset.ui.active.social.ChangeBtn";

    explicit FriendFrame(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~FriendFrame() override;

    void show();
    void hide();
    // Draws the friends list.
    void update();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    const std::shared_ptr<RoleAttrFrame>& roleFrame() const { return roleFrame_; }
    bool isSuggestions() const { return suggestions_.has_value(); }
    int rowCount() const;

private:
    void listen(bool on);
    void drawCounter();
    void showButtons(bool addFriend, bool returnBtn, bool changeBtn);
    void clearSelect();
    void onUpdate(const rt::Value&);
    void onRandom(const rt::Value& list);
    void onChangeBtn(const rt::Value& nameSearch);
    void onReturnBtn(const rt::Value&);
    void onVip(const rt::Value&);
    void onClick(const rt::Value& target);
    rt::Value shown() const;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> addFriendBtn_;
    std::shared_ptr<rt::DisplayObject> returnBtn_;
    std::shared_ptr<rt::DisplayObject> changeBtn_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<DragList> drag_;
    std::shared_ptr<RoleAttrFrame> roleFrame_;
    std::weak_ptr<FriendTile> selected_;
    std::optional<FriendData::Entries> suggestions_;
    int listIndex_ = -1;
    bool listening_ = false;
};
