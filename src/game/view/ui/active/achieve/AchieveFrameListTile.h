#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayObjectContainer.h"

class AchieveTableVO;
class BaseIcon;

// One row of the achievement window: the goal with its progress, the level
// label, the prize, and the item the goal is about (its icon, with the item
// tip) or the way to the screen where it is worked on. The claim button is
// live while the goal is reached.
class AchieveFrameListTile : public BaseUiTile {
public:
    static constexpr int MSG_LEVEL = 272, MSG_GOAL = 565, MSG_PRIZE = 566;
    static constexpr const char* REACHED_COLOR = "#00ff00";
    static constexpr const char* PLAIN_COLOR = "#ffffff";
    static constexpr const char* MARKER_CLASS = "asset.ui.active.IconSelected85x85";

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    std::shared_ptr<AchieveTableVO> row;
    bool hasMarker() const;

private:
    void drawIcon();
    void drawPrize();
    void drawState();

    std::shared_ptr<rt::DisplayObjectContainer> cell_;
    std::shared_ptr<BaseIcon> icon_;
    std::shared_ptr<rt::DisplayObject> marker_;
};
