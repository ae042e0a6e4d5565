/*
 * Turns a building type into the page that draws it. The base class gets the skin and class name,
 * and setType hands it a new page for types 1 to 6.
 */
#include "game/view/ui/popup/building/BuildingPopup.h"

#include "game/view/ui/popup/building/GardenPage.h"
#include "game/view/ui/popup/building/HotelPage.h"
#include "game/view/ui/popup/building/MainPage.h"
#include "game/view/ui/popup/building/PharmacyPage.h"
#include "game/view/ui/popup/building/RetreatPage.h"
#include "game/view/ui/popup/building/SmithyPage.h"
#include "runtime/io/Log.h"

BuildingPopup::BuildingPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : BaseBuildingPopup(parent, skinUrl(), std::string(CLASS_NAME)) {}

// A fresh page is made on each call, even for the type already shown, so a page keeps no state
// from an earlier call. Types outside 1 to 6 are logged and hide the popup.
void BuildingPopup::setType(int type) {
    std::shared_ptr<IBuildPopupPage> page;
    switch (type) {
        case 1:
            page = std::make_shared<MainPage>();
            break;
        case 2:
            page = std::make_shared<SmithyPage>();
            break;
        case 3:
            page = std::make_shared<HotelPage>();
            break;
        case 4:
            page = std::make_shared<PharmacyPage>();
            break;
        case 5:
            page = std::make_shared<GardenPage>();
            break;
        case 6:
            page = std::make_shared<RetreatPage>();
            break;
        default:
            // Nothing to draw for it: the popup is not left up without a page.
            rt::log("building", "BuildingPopup has no page for building type " + std::to_string(type));
            hideSelf();
            // Returning here keeps an empty page pointer from reaching setPage.
            return;
    }
    setPage(std::move(page));
}
