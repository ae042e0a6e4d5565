#pragma once

#include "game/view/ui/popup/building/BaseMyBuildingPopupPage.h"

// The own main hall: its level caps every other building's, and its levy
// button leads to the mines the player holds once that function opens.
class MainPage : public BaseMyBuildingPopupPage {
public:
    MainPage();
};
