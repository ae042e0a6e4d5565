/*
 * Sets up the page of building type 5, whose growBtn leads to HerbalGardenFrame without waiting
 * for a function.
 */
#include "game/view/ui/popup/building/GardenPage.h"

#include "game/view/ui/active/herbalGarden/HerbalGardenFrame.h"

GardenPage::GardenPage()
    : BaseMyBuildingPopupPage(5,
                              {
                                  {"growBtn", 0, FrameClass::of<HerbalGardenFrame>(), {}},
                              },
                              0) {}
