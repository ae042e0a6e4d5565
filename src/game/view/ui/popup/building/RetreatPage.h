#pragma once

#include "game/view/ui/popup/building/BaseMyBuildingPopupPage.h"

// The own retreat platform: retreat study and the qi circulation, each
// behind its own function.
class RetreatPage : public BaseMyBuildingPopupPage {
public:
    RetreatPage();
};
