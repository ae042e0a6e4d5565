#pragma once

#include "game/view/ui/popup/building/BaseMyBuildingPopupPage.h"

// The own inn: running it is always open, recruiting partners there once
// its function is.
class HotelPage : public BaseMyBuildingPopupPage {
public:
    HotelPage();
};
