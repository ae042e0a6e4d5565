#pragma once

#include <memory>
#include <string>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class RankListTile;
class RankRows;
class TouchList;
namespace rank {
class RoleFrame;
}

// The player rank panel of the rank window: the own place line, the list of
// places and the player card of the selected row. After every redraw of a
// list that has rows, the first tile's row is selected.
class RankListFrame : public rt::Object {
public:
    static constexpr EventName ROLE_FRAME_UPDATE = "rank_frame_role_update";
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.SelfRankMc";
    static constexpr int MSG_MY_RANK = 947, MSG_NOT_RANKED = 670;

    explicit RankListFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~RankListFrame() override;

    // Draws the list of the tab button ("strengthTagBtn", "practiceTagBtn").
    void updateFrame(const std::string& tagBtn);
    void show();
    void hide();
    void clear();

    std::shared_ptr<rank::RoleFrame> roleFrame;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    std::shared_ptr<TouchList> list() const;

private:
    void drawSelf(int type);
    void select(int index);
    void onClick(const rt::Value& target);
    void onRole(const rt::Value& vo);

    std::shared_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    // Made with the skin: without one the panel shows nothing.
    std::unique_ptr<RankRows> rows_;
    std::shared_ptr<RankListTile> lastTile_;
    bool listening_ = false;
};
