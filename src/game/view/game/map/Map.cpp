/*
 * Draws one square for whatever region it is told to show, and is reused for another as the map
 * moves. update() stores the coordinates, sets the ground, looks the region up in RegData and then
 * either draws building, name and portrait or falls back to clear(). Whether a building is shown
 * is not kept in a flag but read from its parent. The label is not a child of the square, so
 * update() has to give it the same position separately.
 */
#include "game/view/game/map/Map.h"

#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ui/fixed/map/MapMark.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

int32_t mod(int32_t v, int32_t n) {
    const int32_t r = v % n;
    return r < 0 ? r + n : r;
}

}  // namespace

int Map::groundOf(int32_t regX, int32_t regY) {
    // Numbers run along rows of four: (0,0) gives 1, (1,0) gives 2, (0,1) gives 5 and (-1,-1)
    // gives 4 * 3 + 3 + 1 = 16. A plain % would turn negative left of or above the centre.
    return 4 * mod(regY, 4) + mod(regX, 4) + 1;
}

std::string Map::groundUrl(int k) {
    return Config::ASSET_URL + std::string(URL) + std::to_string(k) + ".xml";
}

std::string Map::buildingUrl(int sect) {
    // GANG_STR is indexed 0 to 6; a sect outside that range takes the first picture instead of
    // reading past the array.
    if (sect < 0 || sect >= int(GANG_STR.size())) sect = 0;
    return Config::ASSET_URL + std::string(URL) + std::string(GANG_STR[size_t(sect)]) + ".xml";
}

Map::Map() {
    ground = std::make_shared<Sprite3D>();
    building = std::make_shared<Sprite3D>();
    building->mouseEnabled = true;
    addChild(ground);
    label = std::make_shared<rt::Sprite>();
    label->setMouseEnabled(false);
    nameTxt = std::make_shared<rt::TextField>();
    nameTxt->setWidth(MAP_WIDTH);
    nameTxt->setHeight(30);
    mark = std::make_shared<rt::Bitmap>();
}

std::string Map::nameColor(const RegVO& reg) {
    // The first match wins: the player's own region is green whatever else holds, and an owner of
    // another camp is red even with vip above 0.
    if (reg.uid != 0 && reg.uid == PlayerData::uid()) return "#21FF04";
    if (reg.regX == 0 && reg.regY == 0) return "#FFFFFF";
    const BaseRoleVO* owner = reg.baseRoleVO.get();
    if (owner && owner->camp != PlayerData::camp()) return "#FF0000";
    if (owner && owner->vip > 0) return "#FFC600";
    return "#FFFFFF";
}

std::string Map::nameHtml(const RegVO& reg) {
    // The name is put into markup below, so characters such as < in it must not be read as tags.
    const std::string name = StringUtil::escapeHtml(reg.baseRoleVO ? reg.baseRoleVO->name : "");
    const std::string coloured = "<FONT COLOR=\"" + nameColor(reg) + "\">" + name + "</FONT>";
    const std::string text = reg.regX == 0 && reg.regY == 0
                                 ? coloured
                                 : "<FONT COLOR=\"#FFFFFF\">LV." +
                                       std::to_string(reg.baseRoleVO ? reg.baseRoleVO->lv : 0) + "</FONT> " +
                                       coloured;
    return "<P ALIGN=\"center\"><FONT SIZE=\"18\" LETTERSPACING=\"2\">" + text + "</FONT></P>";
}

void Map::update(int32_t x, int32_t y) {
    regX = x;
    regY = y;
    building->name = (x == 1 && (y == 0 || y == -1)) ? "worldMapBuild" : "";
    ground->setupUrl(groundUrl(groundOf(x, y)));
    this->x = MAP_WIDTH * double(x);
    this->y = MAP_HEIGHT * double(y);
    label->setX(this->x);
    label->setY(this->y);
    regVO = RegData::getReg(x, y);
    const bool central = x == 0 && y == 0;
    // The owner record is read without a check below, and uid 0 counts as empty everywhere but at
    // the centre.
    if (!regVO || !regVO->baseRoleVO || (regVO->uid == 0 && !central)) {
        clear();
        return;
    }
    building->setupUrl(buildingUrl(regVO->baseRoleVO->gangId));
    if (building->parent() != this) addChild(building);
    nameTxt->setHtmlText(nameHtml(*regVO));
    if (nameTxt->parent() != label.get()) label->addChild(nameTxt);
    placeMark();
}

void Map::placeMark() {
    const auto here = RegData::getCurrentReg();
    if (!here || !regVO || regVO->uid != here->uid) {
        if (mark->parent() == label.get()) label->removeChild(mark.get());
        return;
    }
    // Anchored at its bottom centre on the square's centre.
    mark->setBitmapData(MapMark::getMyIcon());
    // The size is read only after the picture is set. A portrait of 60 by 80 goes to (98, 48),
    // which puts its foot at y 128.
    mark->setX(MAP_WIDTH / 2.0 - mark->width() / 2);
    mark->setY(MAP_HEIGHT / 2.0 - mark->height());
    if (mark->parent() != label.get()) label->addChild(mark);
}

// The coordinates and the ground stay, so an ownerless square still shows its piece of the map.
void Map::clear() {
    regVO.reset();
    if (building->parent() == this) removeChild(building.get());
    building->removeTextureData();
    if (nameTxt->parent() == label.get()) label->removeChild(nameTxt.get());
    if (mark->parent() == label.get()) label->removeChild(mark.get());
}
