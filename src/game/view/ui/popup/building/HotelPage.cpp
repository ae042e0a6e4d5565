/*
 * Sets up the page of building type 3 with two buttons: runBtn has function id 0, while recruitBtn
 * is tied to function 20302.
 */
#include "game/view/ui/popup/building/HotelPage.h"

#include "game/view/ui/active/hotel/HotelFrame.h"
#include "game/view/ui/active/hotel/HotelRecruitFrame.h"

HotelPage::HotelPage()
    : BaseMyBuildingPopupPage(3,
                              {
                                  {"runBtn", 0, FrameClass::of<HotelFrame>(), {}},
                                  {"recruitBtn", 20302, FrameClass::of<HotelRecruitFrame>(), {}},
                              },
                              20302) {}
