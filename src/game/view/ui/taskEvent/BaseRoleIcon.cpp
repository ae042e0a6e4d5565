/*
 * Shows a portrait chosen by id, waiting on the icon loader's event for the picture's address. A
 * change of id first drops the wait for the previous one, so a late answer cannot replace a newer
 * portrait.
 */
#include "game/view/ui/taskEvent/BaseRoleIcon.h"

#include "engine/event/EventManager.h"
#include "game/Config.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/BitmapData.h"

namespace {

// Halves red, green and blue and takes a little more off, leaving alpha.
const rt::ColorMatrixFilter DISABLE{{
    0.5, 0,   0,   0, -5.75,  //
    0,   0.5, 0,   0, -5.75,  //
    0,   0,   0.5, 0, -5.75,  //
    0,   0,   0,   1, 0,      //
}};

}  // namespace

std::string BaseRoleIcon::urlOf(int id) {
    return Config::ASSET_URL + std::string(UiConfig::ROLEIMG_FILE) + std::string(FOLDER) +
           std::to_string(id) + ".png";
}

void BaseRoleIcon::setup(int value) {
    if (value == id) return;
    id = value;
    clear();
    // Id 0 ends here with the old wait dropped, while url keeps the previous portrait's address.
    if (id == 0) return;
    url = urlOf(id);
    waiting_ = IconLoad::eventOf(url);
    // A cached picture answers inside loadData.
    EventManager::addEventListener(waiting_, rt::listener(this, &BaseRoleIcon::onIcon));
    IconLoad::loadData(url);
}

// The listener stays on after the picture has come; the next change of id or a clear() removes it.
void BaseRoleIcon::onIcon(const rt::Value& bitmap) {
    setBitmapData(bitmap.native<rt::BitmapData>());
    setSmoothing(true);
}

void BaseRoleIcon::setBlack(bool black) {
    if (black)
        setFilters({DISABLE});
    else
        setFilters({});
}

void BaseRoleIcon::clear() {
    if (waiting_.empty()) return;
    EventManager::removeEventListener(waiting_, rt::listener(this, &BaseRoleIcon::onIcon));
    waiting_.clear();
}
