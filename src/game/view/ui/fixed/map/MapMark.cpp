#include "game/view/ui/fixed/map/MapMark.h"

#include "game/data/player/PlayerData.h"
#include "runtime/display/Bitmap.h"
#include "runtime/skin/ClassRegistry.h"

std::shared_ptr<rt::BitmapData> MapMark::picture(std::string_view className) {
    auto bitmap =
        rt::ClassRegistry::instance().create<rt::Bitmap>(std::string(PREFIX) + std::string(className));
    return bitmap ? bitmap->bitmapData() : nullptr;
}

void MapMark::init() {
    chest = picture("ChestMark");
    mob = picture("MobMark");
    ally = picture("AllyMark");
    task = picture("TaskMark");
    my = picture("MyMark");
    smallMapList.clear();
    for (int key = 0; key <= 6; ++key)
        smallMapList[std::to_string(key)] = picture("SmallReg_" + std::to_string(key) + "_mc");
    for (const char* key : {"11_1", "11_2"})
        smallMapList[key] = picture(std::string("SmallReg_") + key + "_mc");
}

std::shared_ptr<rt::BitmapData> MapMark::getMyIcon() {
    myIcon = picture("SmallRole_" + std::to_string(PlayerData::styleId()));
    return myIcon;
}
