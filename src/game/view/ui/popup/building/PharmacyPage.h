#pragma once

#include "game/view/ui/popup/building/BaseMyBuildingPopupPage.h"

// The own pharmacy: its one button leads to the refining window, which
// opens only once the popup is gone.
class PharmacyPage : public BaseMyBuildingPopupPage {
public:
    PharmacyPage();

protected:
    void leadTo(const Lead& lead) override;
};
