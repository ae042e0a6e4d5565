#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class ApplyBtn;
class FriendRoleVO;
class PositiveRole;
class Touch;
class TouchList;
// Friend and team applications on the heads-up display: each waiting list
// of the social model keeps a notice raised (the team one first in the
// notice panel), and a tap on a notice opens the application window over
// that list itself: a row of heads and, for the chosen applicant, a figure
// and the details, with agree and refuse. The window follows the list live
// and closes when it is empty; while open it takes every tap on the stage.
//
// The fixed layer makes it once, before the notice manager starts; the
// movie "apply" with both notices and the window is loaded when the first
// list fills. Names and guild names are the players' own texts and go into
// the window as text, never as markup.
class ApplyFrame : public rt::Object {
public:
    static constexpr std::string_view TEAM_BTN_NAME = "teamApplyBtn";
    static constexpr std::string_view FRIEND_BTN_NAME = "friendApplyBtn";
    static constexpr std::string_view CLASS_NAME = "asset.ui.fixed.ApplyMc";
    static constexpr std::string_view FRIEND_BTN_CLASS_NAME = "asset.ui.fixed.apply.ApplyBtn";
    static constexpr std::string_view TEAM_BTN_CLASS_NAME = "asset.ui.fixed.apply.TeamApplyBtn";
    static constexpr std::string_view SELECTED_CLASS_NAME = "asset.ui.fixed.apply.SelectedMc";
    static constexpr std::string_view TILE_NAME = "tile_";
    static constexpr int TEAM_BTN_TASK_EVENT_ID = 1;
    static constexpr int TEAM_FULL = 15;
    static constexpr int ADD_FRIEND_MSG = 1078;
    static constexpr std::string_view GUILD_COLOR = "#66B3FF";

    // The parent is the heads-up display layer, which outlives it.
    explicit ApplyFrame(rt::DisplayObjectContainer& parent);
    ~ApplyFrame() override;

    static std::string skinUrl();

    void align();
    void setSkinInfo(const std::shared_ptr<FriendRoleVO>& vo);
    void show();
    void hide();
    // The answer to the offer of friendship when the own team is full.
    void addFreindCanotTeam(bool b);

    bool isLoadComplete = false;
    std::shared_ptr<ApplyBtn> friendApplyBtn;
    std::shared_ptr<ApplyBtn> teamApplyBtn;
    bool isFriendApplyBtnShow = false;
    bool isTeamApplyBtnShow = false;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<TouchList> list;
    // The social model's list the window shows; null while it is closed.
    const std::vector<std::shared_ptr<FriendRoleVO>>* currentApplyData = nullptr;
    std::shared_ptr<FriendRoleVO> currentVO;

private:
    void init();
    // The friend update, or with team the team update.
    void update(bool team);
    void onClear(const rt::Value&);
    void onFriendUpdate(const rt::Value& = rt::Value());
    void onTeamUpdate(const rt::Value& = rt::Value());
    void onSkin(const rt::Value& ok);
    void onFriendClick(const rt::Value&);
    void onTeamClick(const rt::Value&);
    void open(const std::vector<std::shared_ptr<FriendRoleVO>>& data);
    void makeWindow();
    void refresh();
    void select(int tile);
    void onClick(const rt::Value& target);
    void onListClick(const rt::Value& target);
    void onListMove(const rt::Value&);
    void onListMoveEnd(const rt::Value&);
    void onAddAnswer(const rt::Value& code);
    bool showing() const;

    rt::DisplayObjectContainer* parent_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<Touch> listTouch_;
    std::shared_ptr<rt::DisplayObjectContainer> selectedMc_;
    std::shared_ptr<rt::DisplayObjectContainer> listMc_;
    std::shared_ptr<PositiveRole> positiveRole_;
    bool waitingSkin_ = false;
    bool waitingAnswer_ = false;
};
