#pragma once

#include "game/view/ui/popup/building/BaseMyBuildingPopupPage.h"

// The own herb garden: its one button leads to the garden window.
class GardenPage : public BaseMyBuildingPopupPage {
public:
    GardenPage();
};
