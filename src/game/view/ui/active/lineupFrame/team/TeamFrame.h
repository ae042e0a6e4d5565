#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/ui/list/TouchList.h"

class FightRoleBaseVO;
class LineupVO;
class PartnerVO;
class TeamTile;
class TeamTips;
class Touch;

// The fighting party list of the lineup window. A tap on a member opens its
// tip beside the tile; a sideways drag carries the member towards the grid
// when the placement limits allow it (otherwise the limit's message, and the
// finger scrolls the list). During a drag the list tells the window what
// lies under the finger, which hands it to the grid.
//
// Owned by the lineup window through a shared_ptr (the list's snaps are
// tweens that hold it).
class TeamFrame : public TouchList {
public:
    static constexpr std::string_view SELECT_NAME = "asset.ui.active.lineupMc.SelectedMc";
    static constexpr std::string_view TILE_NAME = "tile_";
    static constexpr int MSG_IN_BATTLE = 837;

    TeamFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
              std::function<void(const std::shared_ptr<PartnerVO>&)> lookPartner);
    ~TeamFrame() override;

    void updateFrame(const std::shared_ptr<LineupVO>& lineupVo);
    void show();
    void hide();

    const std::shared_ptr<TeamTips>& tip() const { return tip_; }
    bool isDragRole = false;

private:
    std::shared_ptr<TeamTile> tileOf(const rt::DisplayObject* target) const;
    void onClick(const rt::Value& target);
    void onBegin(const rt::Value& target);
    void onMove(const rt::Value& target);
    void onMoveEnd(const rt::Value& target);
    bool startDrag(const FightRoleBaseVO& member);

    std::shared_ptr<rt::DisplayObject> selectMc_;
    std::shared_ptr<TeamTips> tip_;
    std::shared_ptr<TeamTile> beginTile_;
    bool scrolling_ = false;
    std::shared_ptr<Touch> touch_;
};
