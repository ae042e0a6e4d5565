/*
 * Sets up the page of building type 1, whose levyBtn leads to HouseFrame under function 21201.
 */
#include "game/view/ui/popup/building/MainPage.h"

#include "game/view/ui/active/house/HouseFrame.h"

MainPage::MainPage()
    : BaseMyBuildingPopupPage(1,
                              {
                                  {"levyBtn", 21201, FrameClass::of<HouseFrame>(), {}},
                              },
                              21201) {}
