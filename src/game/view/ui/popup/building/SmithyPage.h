#pragma once

#include "game/view/ui/popup/building/BaseMyBuildingPopupPage.h"

// The own smithy: one button per forging work, each opening the smithy on
// that work's tab once its own function is open.
class SmithyPage : public BaseMyBuildingPopupPage {
public:
    SmithyPage();
};
