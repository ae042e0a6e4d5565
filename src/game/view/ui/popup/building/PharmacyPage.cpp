/*
 * Sets up the page of building type 4, whose refineBtn opens PharmacyFrame through its own leadTo.
 */
#include "game/view/ui/popup/building/PharmacyPage.h"

#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/pharmacy/PharmacyFrame.h"
#include "game/view/ui/popup/building/BaseBuildingPopup.h"

PharmacyPage::PharmacyPage()
    : BaseMyBuildingPopupPage(4,
                              {
                                  {"refineBtn", 0, FrameClass::of<PharmacyFrame>(), {}},
                              },
                              0) {}

void PharmacyPage::leadTo(const Lead& lead) {
    // The building popup is taken down first, so it doesn't stay up with the screen opened next.
    BaseBuildingPopup::hideBuildingPopup();
    ScreenRoute::open(ScreenRoute::Route{lead.cls, ScreenRoute::Host::FRAME, lead.tab, 0});
}
