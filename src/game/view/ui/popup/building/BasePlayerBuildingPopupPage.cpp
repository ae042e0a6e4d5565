/*
 * Turns the skin to the building's frame, then lets the subclass draw.
 */
#include "game/view/ui/popup/building/BasePlayerBuildingPopupPage.h"

#include "runtime/display/MovieClip.h"

void BasePlayerBuildingPopupPage::setup(const std::shared_ptr<rt::MovieClip>& s) {
    skin = s;
    skin->gotoAndStop(type);
    update();
}
