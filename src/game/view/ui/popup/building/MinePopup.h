#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The popup of a mine tapped on the map; it learns the mine's region from
// the "buildingView_click_vo" that follows the tap.
// stand-in: subsystem 15 (home economy)
class MinePopup : public StandInPopup {
public:
    explicit MinePopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "MinePopup") {}
};
